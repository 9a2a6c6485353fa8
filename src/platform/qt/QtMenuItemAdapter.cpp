/*
 * Keeps a QAction in step with a menu item and passes the action's clicks to the item. Mirror
 * rewrites the whole action from the model; it runs once at construction, after each click, and
 * whenever the item or its command reports a change. Caption, short-cut and hint come from the
 * item where it has its own, else from its command.
 */
#include "platform/qt/QtMenuItemAdapter.h"

#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"

#include <QKeySequence>
#include <QMenu>

namespace orvanta {

QtMenuItemAdapter::QtMenuItemAdapter(TMenuItem &item, QAction *action, QtCommandAdapter *command,
                                     bool captionAsText)
    : QObject(action), item_(item), action_(action), command_(command),
      captionAsText_(captionAsText) {
    action_->setObjectName(ToQString(item.Name()));
    if (action_->menu() == nullptr) {
        QObject::connect(action_, &QAction::triggered, this, [this] {
            Dispatch([this] { item_.Click(); });
            // Qt has toggled a checkable entry by itself: the model decides.
            Mirror();
        });
    }
    item_.OnChanged = [this](TComponent &) { Mirror(); };
    if (command_ != nullptr)
        command_->AddFollower([this] { Mirror(); });
    Mirror();
}

QtMenuItemAdapter::~QtMenuItemAdapter() {
    // The handler captures this adapter, so a later change of the item would call a destroyed
    // object.
    item_.OnChanged = nullptr;
}

void QtMenuItemAdapter::Mirror() {
    TCommand *command = item_.Action();
    // Without a command the item's own caption counts even when empty, so the null command is not
    // read.
    const bool ownText = !item_.Caption().empty() || command == nullptr;
    const std::u16string &caption = ownText ? item_.Caption() : command->Caption();
    const std::u16string &keys =
        !item_.ShortCut().empty() || command == nullptr ? item_.ShortCut() : command->ShortCut();
    const std::u16string &hint =
        !item_.Hint().empty() || command == nullptr ? item_.Hint() : command->Hint();

    action_->setSeparator(item_.IsSeparator());
    QString text = ToQString(caption);
    if (captionAsText_)
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (command != nullptr && !keys.empty() && action_->menu() == nullptr) {
        // The command's own action takes the short-cut; the item only shows it.
        text += QLatin1Char('\t') +
                QKeySequence::fromString(ShortCutText(keys), QKeySequence::PortableText)
                    .toString(QKeySequence::NativeText);
        // Two actions of a window with the same keys would be ambiguous to Qt, which then triggers
        // neither.
        action_->setShortcut({});
    } else if (command == nullptr && action_->menu() == nullptr) {
        action_->setShortcut(
            QKeySequence::fromString(ShortCutText(keys), QKeySequence::PortableText));
        action_->setShortcutContext(Qt::WindowShortcut);
    }
    action_->setText(text);
    action_->setToolTip(HintShortPart(hint));
    action_->setStatusTip(HintLongPart(hint));
    action_->setEnabled(item_.Enabled());
    action_->setVisible(item_.Visible());
    const bool checked = item_.Checked() || (command != nullptr && command->Checked());
    // Qt ignores setChecked(true) on an action that is not checkable, so this comes first. An
    // entry becomes checkable at its first check and stays so: unchecked, checked, unchecked ends
    // as a checkable entry without its mark.
    action_->setCheckable(checked || action_->isCheckable());
    action_->setChecked(checked);
}

} // namespace orvanta
