/*
 * Answers a menu's tooltip requests: the status tip of the entry under the pointer is shown,
 * wrapped, when the status bar would have to shorten it, and otherwise a tooltip still showing is
 * hidden. Requests end here; other events pass on to QObject.
 */
#include "platform/qt/QtMenuHintTips.h"

#include "platform/qt/QtStatusBar.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace orvanta {

QtMenuHintTips::QtMenuHintTips(QMenu *menu, QWidget *window, QString barName)
    : QObject(menu), menu_(menu), window_(window), barName_(std::move(barName)) {
    menu_->installEventFilter(this);
}

bool QtMenuHintTips::eventFilter(QObject *watched, QEvent *event) {
    if (watched != menu_ || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QAction *entry = menu_->actionAt(help->pos());
    const auto *bar = window_->findChild<const QtStatusBar *>(barName_);
    // No entry under the pointer gives an empty hint, which takes the hiding branch below.
    const QString hint = entry != nullptr ? entry->statusTip() : QString();
    if (bar != nullptr && !hint.isEmpty() && bar->Shortens(hint))
        QToolTip::showText(help->globalPos(), WrappedToolTip(hint), menu_,
                           menu_->actionGeometry(entry));
    else
        QToolTip::hideText();
    // The menu's own tooltips (the entry's short part) stay off, as before.
    return true;
}

} // namespace orvanta
