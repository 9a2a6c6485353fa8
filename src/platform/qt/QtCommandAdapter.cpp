/*
 * Keeps one QAction in step with one command in both directions. A trigger runs the command
 * through Dispatch; a change notice makes Mirror copy the command's state onto the action and then
 * run the followers. The adapter holds the command's OnChanged slot from construction to
 * destruction, so the command has to outlive it.
 */
#include "platform/qt/QtCommandAdapter.h"

#include "platform/components/TApplication.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtHintRoute.h"

#include <QKeySequence>
#include <QWidget>

namespace orvanta {

QString HintShortPart(const std::u16string &hint) {
    return ToQString(GetShortHint(hint));
}

QString HintLongPart(const std::u16string &hint) {
    return ToQString(GetLongHint(hint));
}

QtCommandAdapter::QtCommandAdapter(TCommand &command, QWidget *window)
    : QObject(window), command_(command), action_(new QAction(window)) {
    action_->setObjectName(ToQString(command.Name()));
    action_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action_);
    QObject::connect(action_, &QAction::triggered, this, [this] {
        Dispatch([this] { (void)command_.Execute(); });
        // Qt has toggled a checkable action by itself: the model decides.
        Mirror();
    });
    command_.OnChanged = [this](TComponent &) { Mirror(); };
    Mirror();
}

QtCommandAdapter::~QtCommandAdapter() {
    // The notice captures this, so it is cleared before the adapter goes; a later change would
    // otherwise call into a destroyed object.
    command_.OnChanged = nullptr;
}

void QtCommandAdapter::Mirror() {
    action_->setText(ToQString(command_.Caption()));
    MirrorHint(action_, command_.Hint());
    // A command without a handler leaves its keys to the focused control (Ctrl+C in the editor).
    action_->setShortcut(command_.OnExecute
                             ? QKeySequence::fromString(ShortCutText(command_.ShortCut()),
                                                        QKeySequence::PortableText)
                             : QKeySequence());
    action_->setEnabled(command_.Enabled());
    action_->setVisible(command_.Visible());
    // An unchecked command leaves its action not checkable. This comes before setChecked because
    // only a checkable action can be checked.
    action_->setCheckable(command_.Checked());
    action_->setChecked(command_.Checked());
    // Followers run last, so they read an action that already has its new state.
    for (const auto &follower : followers_)
        follower();
}

} // namespace orvanta
