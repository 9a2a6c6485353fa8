#include "platform/qt/QtGroupBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace orvanta {

bool QtGroupBox::Shows(const QStyleOptionGroupBox &option, qreal ratio) const {
    return !picture_.isNull() && picture_.devicePixelRatio() == ratio &&
           option.rect == shown_.rect && option.state == shown_.state &&
           option.direction == shown_.direction && option.palette == shown_.palette &&
           font() == shownFont_ && option.text == shown_.text &&
           option.textAlignment == shown_.textAlignment && option.textColor == shown_.textColor &&
           option.subControls == shown_.subControls &&
           option.activeSubControls == shown_.activeSubControls &&
           option.features == shown_.features && option.lineWidth == shown_.lineWidth &&
           option.midLineWidth == shown_.midLineWidth;
}

void QtGroupBox::paintEvent(QPaintEvent *event) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    if (!Shows(option, ratio)) {
        picture_ = QImage(size() * ratio, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        // On the colour the box stands on (its own, or the one it takes from the panel below it),
        // so that its title is smoothed against that colour as when drawn in place.
        picture_.fill(palette().color(QPalette::Window));
        QPainter on(&picture_);
        // A painter on a picture starts with the application's font, not the box's: the title
        // is measured in the box's font, so it is drawn in it too (a smaller dialog font would
        // otherwise cut the title's last letters).
        on.setFont(font());
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &on, this);
        shown_ = option;
        shownFont_ = font();
        ++pictureSerial_;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, picture_);
}

} // namespace orvanta
