#include "platform/qt/QtLineEditMenu.h"

#include "platform/qt/QtLineEdit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

#include <functional>

namespace orvanta {

namespace {

/// An entry as Qt's own menu of a box has it: its key after a tab where the desktop shows keys
/// in menus, and the theme's icon where there is one.
void AddEntry(QMenu &menu, const QString &text, QKeySequence::StandardKey key, const char *icon,
              bool enabled, const std::function<void()> &run) {
    QString shown = text;
    if (key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        shown += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    QAction *action = menu.addAction(shown);
    if (const QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
        action->setIcon(themed);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu, run);
}

/// The box within `watched` when it is a spin box or an editable list, which take the keys of
/// their box and hand them on to it directly, past every filter (the print dialog's copies and
/// pages); null for anything else.
QLineEdit *BoxTakingKeysFor(QObject *watched) {
    if (auto *list = qobject_cast<QComboBox *>(watched))
        return list->lineEdit();
    if (qobject_cast<QAbstractSpinBox *>(watched) != nullptr)
        return watched->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

} // namespace

QMenu *MakeLineEditMenu(QLineEdit &edit) {
    auto *menu = new QMenu(&edit);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool writable = !edit.isReadOnly();
    const bool selected = edit.hasSelectedText();
    // A password's characters are not shown, nor copied.
    const bool shown = edit.echoMode() == QLineEdit::Normal;
    const bool empty = edit.text().isEmpty();
    const bool allSelected =
        !empty && edit.selectionStart() == 0 && edit.selectionLength() == edit.text().size();
    if (writable) {
        AddEntry(*menu, QLineEdit::tr("&Undo"), QKeySequence::Undo, "edit-undo",
                 edit.isUndoAvailable(), [&edit] { edit.undo(); });
        AddEntry(*menu, QLineEdit::tr("&Redo"), QKeySequence::Redo, "edit-redo",
                 edit.isRedoAvailable(), [&edit] { edit.redo(); });
        menu->addSeparator();
        AddEntry(*menu, QLineEdit::tr("Cu&t"), QKeySequence::Cut, "edit-cut", selected && shown,
                 [&edit] { edit.cut(); });
    }
    AddEntry(*menu, QLineEdit::tr("&Copy"), QKeySequence::Copy, "edit-copy", selected && shown,
             [&edit] { edit.copy(); });
    if (writable) {
        // Whether there is text to paste is learnt when it is chosen.
        AddEntry(*menu, QLineEdit::tr("&Paste"), QKeySequence::Paste, "edit-paste", true,
                 [&edit] { PasteInto(edit, QClipboard::Clipboard); });
        AddEntry(*menu, QLineEdit::tr("Delete"), QKeySequence::UnknownKey, "edit-delete",
                 selected && !empty, [&edit] { edit.del(); });
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    AddEntry(*menu, QLineEdit::tr("Select All"), QKeySequence::SelectAll, "edit-select-all",
             !empty && !allSelected, [&edit] { edit.selectAll(); });
    return menu;
}

QtLineEditMenus::QtLineEditMenus() {
    qApp->installEventFilter(this);
}

QtLineEditMenus::~QtLineEditMenus() {
    qApp->removeEventFilter(this);
}

bool QtLineEditMenus::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit == nullptr && event->type() == QEvent::KeyPress)
        edit = BoxTakingKeysFor(watched);
    if (edit == nullptr)
        return QObject::eventFilter(watched, event);
    if (event->type() != QEvent::ContextMenu) {
        // The program's own boxes take their pastes themselves, by the same rule: a middle press
        // let through to one would read the X selection a second time.
        if (dynamic_cast<QtLineEdit *>(edit) == nullptr && paste_.Take(*edit, *event))
            return true;
        return QObject::eventFilter(watched, event);
    }
    // A box whose owner shows a menu of its own (a spin box's) or none is left alone.
    if (edit->contextMenuPolicy() != Qt::DefaultContextMenu)
        return QObject::eventFilter(watched, event);
    QMenu *menu = MakeLineEditMenu(*edit);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
}

} // namespace orvanta
