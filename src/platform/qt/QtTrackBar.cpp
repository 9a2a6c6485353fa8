/*
 * Paints a translucent band over a horizontal slider once the slider has drawn itself.
 */
#include "platform/qt/QtTrackBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace orvanta {

QtTrackBar::QtTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void QtTrackBar::SetSelection(int start, int end) {
    if (start == selStart_ && end == selEnd_)
        return;
    selStart_ = start;
    selEnd_ = end;
    update();
}

void QtTrackBar::paintEvent(QPaintEvent *event) {
    QSlider::paintEvent(event);
    // The range is clipped for painting only, the stored one stays as set. The initial 0 to -1, or
    // a range wholly outside the limits, gives start > end and draws nothing.
    const int start = std::max(selStart_, minimum());
    const int end = std::min(selEnd_, maximum());
    if (start > end)
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels the groove less one handle width: a groove of 200 and a handle
    // of 20 give a span of 180, beginning 10 pixels in.
    const int span = groove.width() - handle.width();
    const int offset = groove.x() + handle.width() / 2;
    const int left = offset + QStyle::sliderPositionFromValue(minimum(), maximum(), start, span);
    const int right = offset + QStyle::sliderPositionFromValue(minimum(), maximum(), end, span);
    QPainter painter(this);
    QColor band = palette().color(QPalette::Highlight);
    band.setAlpha(110);
    // At least 2 pixels wide, so that a range of one position still shows.
    painter.fillRect(QRect(left, groove.center().y() - 3, std::max(right - left, 2), 6), band);
}

} // namespace orvanta
