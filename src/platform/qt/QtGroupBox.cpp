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
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter on(&picture_);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &on, this);
        shown_ = option;
        shownFont_ = font();
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, picture_);
}

} // namespace orvanta
