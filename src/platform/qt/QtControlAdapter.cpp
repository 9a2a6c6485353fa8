/*
 * Ties a widget to its model in both directions. A change notice runs Mirror, which writes the
 * model's state into the widget, and the event filter reports the widget's moves and resizes back
 * to the model. The mirroring_ flag separates the two: geometry events delivered while Mirror
 * writes are not reported back.
 */
#include "platform/qt/QtControlAdapter.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtHintRoute.h"

#include <QEvent>

namespace orvanta {

QtControlAdapter::QtControlAdapter(TComponent &component, QWidget *widget,
                                   std::function<void()> mirror)
    : QObject(widget), component_(component), widget_(widget), mirror_(std::move(mirror)) {
    widget_->setObjectName(ToQString(component.Name()));
    widget_->installEventFilter(this);
    component_.OnChanged = [this](TComponent &) { Mirror(); };
    Mirror();
}

QtControlAdapter::~QtControlAdapter() {
    component_.OnChanged = nullptr;
}

void QtControlAdapter::Mirror() {
    mirroring_ = true;
    widget_->setEnabled(component_.Enabled());
    MirrorHint(widget_, component_.Hint());
    QtAlignLayout::SetPlacement(widget_, component_);
    if (mirror_)
        mirror_();
    // Set after the kind's own properties, so a widget being shown already carries them.
    widget_->setVisible(component_.Visible());
    mirroring_ = false;
}

bool QtControlAdapter::eventFilter(QObject *watched, QEvent *event) {
    if (watched == widget_ && !mirroring_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        const QRect r = widget_->geometry();
        // The height comes from ModelHeight, not from the rectangle.
        component_.ReportBounds(r.x(), r.y(), r.width(), QtAlignLayout::ModelHeight(widget_));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvanta
