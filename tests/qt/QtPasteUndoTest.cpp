// Every paste is one Undo step of its own, whichever way it comes, in the window's editor and in
// every one-line box: the learner types "abc", pastes "XYZ" and types "def", and each Undo takes
// back one of the three, the latest first. In the editor by Ctrl+U, Ctrl+Z and the Undo menu
// item; in a box (the find box, the file name box of Qt's file dialog) by Ctrl+Z and the box's
// menu, after the learner cleared what the box held; and a paste into a box the learner has just
// emptied is taken back apart from the emptying.
//
// A middle click pastes the X selection, which the offscreen platform does not have: its rows
// run where the platform has one (the QtPasteWithSelection test runs this file's tests on a
// virtual X server).

#include "support/FakeMainFormHost.h"
#include "support/TempFolder.h"
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtLineEditMenu.h"
#include "ui/TFindReplaceForm.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <functional>
#include <memory>

namespace orvanta {
namespace {

/// One way of doing a thing to the area under test.
struct Way {
    const char *name;
    std::function<void()> run;
    bool fromSelection = false; ///< a paste of the X selection
};

/// Puts `text` on the clipboard and, where the desktop has one, on the X selection.
void Offer(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto plain = [&text] {
        auto *data = new QMimeData;
        data->setText(text);
        return data;
    };
    clipboard->setMimeData(plain());
    if (clipboard->supportsSelection())
        clipboard->setMimeData(plain(), QClipboard::Selection);
    QApplication::processEvents();
}

void ClearOffers() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
}

/// Chooses the entry named `name` (by its object name, else by the start of its text) of the
/// menu that a right click on `target` opens as a child of `owner`.
void ChooseFromMenu(QWidget *target, QWidget *owner, const QString &menuName, const QString &name) {
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    std::unique_ptr<QMenu> menu(owner->findChild<QMenu *>(menuName, Qt::FindDirectChildrenOnly));
    ASSERT_NE(menu, nullptr);
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name || action->text().startsWith(name)) {
            ASSERT_TRUE(action->isEnabled()) << name.toStdString();
            // As a click on it: the menu goes, the desktop gives the window back the keyboard
            // (the offscreen platform does not), then the entry runs.
            menu->hide();
            owner->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(owner->window()));
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no entry " << name.toStdString();
}

/// Types "abc", pastes "XYZ" one way and types "def" into `area` (which shows `text`), then
/// takes the steps back one by one another way.
void TypePasteTypeAndUndo(QWidget *area, const std::function<std::u16string()> &text,
                          const Way &paste, const Way &undo) {
    QTest::keyClicks(area, QStringLiteral("abc"));
    Offer(QStringLiteral("XYZ"));
    paste.run();
    QApplication::processEvents();
    EXPECT_EQ(text(), u"abcXYZ");
    QTest::keyClicks(area, QStringLiteral("def"));
    EXPECT_EQ(text(), u"abcXYZdef");
    undo.run();
    QApplication::processEvents();
    EXPECT_EQ(text(), u"abcXYZ");
    undo.run();
    QApplication::processEvents();
    EXPECT_EQ(text(), u"abc");
}

/// Types "abc" into the empty `box`, empties it by Ctrl+A and BackSpace, pastes "XYZ" one way,
/// then takes the steps back one by one another way: the paste first, then the emptying.
void TypeEmptyPasteAndUndo(QLineEdit *box, const Way &paste, const Way &undo) {
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_TRUE(box->text().isEmpty());
    Offer(QStringLiteral("XYZ"));
    paste.run();
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral("XYZ"));
    undo.run();
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QString());
    undo.run();
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
}

TEST(QtPasteUndo, EveryPasteIntoTheEditorIsAStepOfItsOwn) {
    (void)test::QtApp();
    QtClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    (void)test::WithWindow([](TMForm &form, QtMainWindow &window) {
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        ASSERT_NE(editor, nullptr);
        const auto trigger = [&window](const char *name) {
            auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
            ASSERT_NE(action, nullptr) << name;
            ASSERT_TRUE(action->isEnabled()) << name;
            action->trigger();
        };
        const auto key = [editor](Qt::Key k, Qt::KeyboardModifiers modifiers) {
            return [editor, k, modifiers] { QTest::keyClick(editor, k, modifiers); };
        };
        const Way kPastes[] = {
            {"Ctrl+V", key(Qt::Key_V, Qt::ControlModifier)},
            {"Shift+Insert", key(Qt::Key_Insert, Qt::ShiftModifier)},
            {"PasteMenuItem", [&trigger] { trigger("PasteMenuItem"); }},
            {"EditorMenu",
             [editor, &window] {
                 ChooseFromMenu(editor->viewport(), &window, QStringLiteral("EditorMenu"),
                                QStringLiteral("EditPaste1"));
             }},
            {"MiddleClick",
             [editor] {
                 QTextCursor end(editor->document());
                 end.movePosition(QTextCursor::End);
                 QTest::mouseClick(editor->viewport(), Qt::MiddleButton, Qt::NoModifier,
                                   editor->cursorRect(end).center());
             },
             true},
        };
        const Way kUndos[] = {
            {"Ctrl+U", key(Qt::Key_U, Qt::ControlModifier)},
            {"Ctrl+Z", key(Qt::Key_Z, Qt::ControlModifier)},
            {"UndoMenuItem", [&trigger] { trigger("UndoMenuItem"); }},
        };
        const bool selection = QGuiApplication::clipboard()->supportsSelection();
        for (const Way &paste : kPastes) {
            if (paste.fromSelection && !selection)
                continue;
            SCOPED_TRACE(paste.name);
            for (const Way &undo : kUndos) {
                SCOPED_TRACE(undo.name);
                // The window's keys reach its commands once the desktop has made it active.
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                editor->setFocus();
                form.Memo.SetLines({u""});
                QApplication::processEvents();
                TypePasteTypeAndUndo(
                    editor, [editor] { return FromQString(editor->toPlainText()); }, paste, undo);
            }
        }
        // A read-only editor takes no paste and gains no step, also from the widget's own paste.
        form.Memo.SetLines({u"abc"});
        form.Memo.SetReadOnly(true);
        QApplication::processEvents();
        Offer(QStringLiteral("XYZ"));
        editor->paste();
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("abc"));
        EXPECT_FALSE(editor->document()->isUndoAvailable());
        form.Memo.SetReadOnly(false);
    });
    ClearOffers();
}

TEST(QtPasteUndo, EveryPasteIntoABoxIsAStepOfItsOwn) {
    (void)test::QtApp();
    QtLineEditMenus boxes;
    QtFormHost host;
    ScopedService<FormHost> hostSlot(host);
    FakeMainFormHost mainForm;
    ScopedService<MainFormHost> mainSlot(mainForm);
    TFindReplaceForm find;
    find.ShowFor(false, Language::English, true);
    const test::TempFolder folder;
    QFileDialog dialog(nullptr, QStringLiteral("Open"), QString::fromStdString(folder.Path()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QApplication::processEvents();
    QtFormView *findView = host.FindView(find);
    ASSERT_NE(findView, nullptr);
    const std::pair<const char *, QLineEdit *> kBoxes[] = {
        {"FindEdit", findView->findChild<QLineEdit *>(ToQString(find.FindEdit.Name()))},
        {"FileName", dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))},
    };
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const auto &[boxName, box] : kBoxes) {
        SCOPED_TRACE(boxName);
        ASSERT_NE(box, nullptr);
        const auto key = [box](Qt::Key k, Qt::KeyboardModifiers modifiers) {
            return [box, k, modifiers] { QTest::keyClick(box, k, modifiers); };
        };
        const auto menu = [box](const QString &entry) {
            return
                [box, entry] { ChooseFromMenu(box, box, QStringLiteral("qt_edit_menu"), entry); };
        };
        const Way kPastes[] = {
            {"Ctrl+V", key(Qt::Key_V, Qt::ControlModifier)},
            {"Shift+Insert", key(Qt::Key_Insert, Qt::ShiftModifier)},
            {"MenuPaste", menu(QLineEdit::tr("&Paste"))},
            // Beyond the end of the text, where the caret stands.
            {"MiddleClick",
             [box] {
                 QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier,
                                   QPoint(box->width() - 4, box->height() / 2));
             },
             true},
        };
        const Way kUndos[] = {
            {"Ctrl+Z", key(Qt::Key_Z, Qt::ControlModifier)},
            {"MenuUndo", menu(QLineEdit::tr("&Undo"))},
        };
        for (const Way &paste : kPastes) {
            if (paste.fromSelection && !selection)
                continue;
            SCOPED_TRACE(paste.name);
            for (const Way &undo : kUndos) {
                SCOPED_TRACE(undo.name);
                // What the box held before, cleared by the learner.
                box->setText(QStringLiteral("earlier"));
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Backspace);
                ASSERT_TRUE(box->text().isEmpty());
                TypePasteTypeAndUndo(
                    box, [box] { return FromQString(box->text()); }, paste, undo);
                // A paste into the box the learner has just emptied.
                box->clear();
                TypeEmptyPasteAndUndo(box, paste, undo);
            }
        }
    }
    find.Hide();
    ClearOffers();
}

} // namespace
} // namespace orvanta
