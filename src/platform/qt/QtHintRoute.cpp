
#include "platform/components/TApplication.h"
#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"

#include "platform/qt/QtHintRoute.h"

#include <QAction>
#include <QApplication>
#include <QStatusTipEvent>
#include <QWidget>

namespace orvanta {

void MirrorHint(QWidget *widget, const std::u16string &hint) {
    // A control rewritten at every clock keeps its hint: an equal tool tip is not set again.
    const QString toolTip = HintShortPart(hint);
    if (widget->toolTip() != toolTip)
        widget->setToolTip(toolTip);
    const QString tip = HintLongPart(hint);
    if (widget->statusTip() == tip)
        return;
    widget->setStatusTip(tip);
    // Qt sends a status tip only when the mouse enters: the one under the mouse changed now.
    if (widget->underMouse()) {
        QStatusTipEvent event(tip);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void MirrorHint(QAction *action, const std::u16string &hint) {
    action->setToolTip(HintShortPart(hint));
    action->setStatusTip(HintLongPart(hint));
}

QtHintRoute::QtHintRoute(QObject *parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

QtHintRoute::~QtHintRoute() {
    qApp->removeEventFilter(this);
}

bool QtHintRoute::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        // The widget layer knows only the long part: a hint without a tooltip part.
        const std::u16string hint =
            u"|" + FromQString(static_cast<QStatusTipEvent *>(event)->tip());
        if (hint != Application().Hint())
            Dispatch([&hint] { Application().SetHint(hint); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvanta
