// The find and replace dialog over the real window, offscreen, as a learner uses it with the
// keyboard: Ctrl+F opens it with the text looked for last selected, so typing replaces it; after a
// box of the dialog ("Cannot find", the count of Replace All) the keyboard is back in the dialog,
// so Ctrl+A and typing never reach the program in the editor; Esc after replacing in a text
// without a file asks for no name.
#include "support/TempFolder.h"
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "platform/FileDialogs.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/TFindReplaceForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <string_view>

namespace orvanta {
namespace {

const std::vector<std::u16string> kProgram{u"MAIN\tSTART", u"\tLAD\tGR1,3", u"\tLD\tGR2,A",
                                           u"\tRET",       u"A\tDC\t1",     u"\tEND"};

QString EditorText(QtMainWindow &window) {
    return window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->toPlainText();
}

/// The window holding the program, the keyboard in its editor with the caret at the start.
void Prepare(TMForm &form, QtMainWindow &window) {
    for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
        QApplication::processEvents();
    form.Memo.SetLines(kProgram);
    form.Memo.SetSelection(0, 0);
    window.activateWindow();
    window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->setFocus();
    QApplication::processEvents();
}

/// Lets the window system hand the keyboard on, as it does after a box has gone.
void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

/// Keys as the learner presses them: to whatever has the keyboard now.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    Settle();
}
void TypeText(const char *text) {
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, QString::fromUtf8(text));
    Settle();
}

class QtFindDialogTest : public testing::Test {
protected:
    QtFormHost forms;
    ScopedService<FormHost> formSlot{forms};
    QtMessageBox boxes;
    ScopedService<MessageBox> boxSlot{boxes};
};

TEST_F(QtFindDialogTest, CtrlFSelectsTheTextLookedForLastSoTypingReplacesIt) {
    (void)test::WithWindow(
        [this](TMForm &form, QtMainWindow &window) {
            boxes.SetOwner(&window);
            Prepare(form, window);
            Press(Qt::Key_F, Qt::ControlModifier);
            QtFormView *view = forms.FindView(form.FindReplaceDialog());
            ASSERT_NE(view, nullptr);
            auto *find = view->findChild<QLineEdit *>(QStringLiteral("FindEdit"));
            ASSERT_NE(find, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), find);
            TypeText("GR2");
            Press(Qt::Key_Return); // found: the editor selects it, the dialog keeps the keyboard
            EXPECT_EQ(form.Memo.SelText(), u"GR2");
            EXPECT_EQ(QApplication::focusWidget(), find);
            Press(Qt::Key_Escape);
            EXPECT_FALSE(view->isVisible());

            // Back in the editor with nothing selected, the next Ctrl+F offers the last text.
            window.activateWindow();
            window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->setFocus();
            form.Memo.SetSelection(0, 0);
            Settle();
            Press(Qt::Key_F, Qt::ControlModifier);
            ASSERT_TRUE(view->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), find);
            EXPECT_EQ(find->selectedText(), QStringLiteral("GR2"));
            TypeText("LAD");
            EXPECT_EQ(find->text(), QStringLiteral("LAD"));
            EXPECT_EQ(form.FindReplaceDialog().FindEdit.Text(), u"LAD");
            // Pressed again while it is open, with the keyboard in the editor: the same.
            window.activateWindow();
            window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->setFocus();
            Settle();
            Press(Qt::Key_F, Qt::ControlModifier);
            EXPECT_EQ(QApplication::focusWidget(), find);
            EXPECT_EQ(find->selectedText(), QStringLiteral("LAD"));
        },
        &forms);
}

TEST_F(QtFindDialogTest, AfterEveryBoxOfTheDialogTheKeyboardIsBackInIt) {
    struct Case {
        const char *name;
        bool replace;
        const char *sought;
        Qt::Key key;       ///< Enter finds; Space presses the button that has the keyboard
        const char *focus; ///< what has the keyboard when the box comes
        const char *boxText;
    };
    const Case kCases[] = {
        {"CannotFind", false, "XYZ", Qt::Key_Return, "FindEdit", "Cannot find \"XYZ\"."},
        {"CannotFindToReplace", true, "XYZ", Qt::Key_Return, "FindEdit", "Cannot find \"XYZ\"."},
        {"ReplacedAll", true, "GR", Qt::Key_Space, "ReplaceAllButton", "Replaced 2 occurrence(s)."},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow(
            [this, &c](TMForm &form, QtMainWindow &window) {
                boxes.SetOwner(&window);
                Prepare(form, window);
                form.OnMenuItemENUClick();
                Press(c.replace ? Qt::Key_R : Qt::Key_F, Qt::ControlModifier);
                QtFormView *view = forms.FindView(form.FindReplaceDialog());
                ASSERT_NE(view, nullptr);
                auto *find = view->findChild<QLineEdit *>(QStringLiteral("FindEdit"));
                TypeText(c.sought);
                const QString before = EditorText(window);
                if (std::string_view(c.focus) != "FindEdit")
                    view->findChild<QWidget *>(QString::fromUtf8(c.focus))
                        ->setFocus(Qt::TabFocusReason);
                const std::vector<test::SeenBox> seen = test::AnswerBoxes([&c] { Press(c.key); });
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_EQ(seen[0].text, QString::fromUtf8(c.boxText));
                EXPECT_EQ(QApplication::activeWindow(), view);
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(c.focus));
                // What the learner does next stays in the dialog and never reaches the program.
                const QString after = EditorText(window);
                Press(Qt::Key_A, Qt::ControlModifier);
                TypeText("LD");
                EXPECT_EQ(EditorText(window), after);
                if (QApplication::focusWidget() == find) {
                    EXPECT_EQ(find->text(), QStringLiteral("LD"));
                }
                if (!c.replace) {
                    EXPECT_EQ(after, before);
                }
                form.Memo.SetModified(false);
            },
            &forms);
    }
}

// Ctrl+N, a line typed, Ctrl+R, Replace All and its box, Esc: the text has no file yet, so the
// close saves nothing and no dialog asks for a name; the editor keeps the replaced text, modified.
TEST_F(QtFindDialogTest, EscAfterReplacingInATextWithoutAFileAsksForNoName) {
    test::TempFolder folder;
    TMForm::CurrentDirSource = [&folder] { return Utf8ToU16(folder.Path().string()); };
    ScriptedFileDialogs fileDialogs;
    ScopedService<FileDialogs> fileDialogSlot(fileDialogs);
    (void)test::WithWindow(
        [this, &fileDialogs](TMForm &form, QtMainWindow &window) {
            boxes.SetOwner(&window);
            for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                QApplication::processEvents();
            window.activateWindow();
            window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->setFocus();
            Settle();
            form.OnMenuItemENUClick();
            Press(Qt::Key_N, Qt::ControlModifier);
            ASSERT_TRUE(EditorText(window).isEmpty());
            TypeText("LAD GR1,3");
            Press(Qt::Key_R, Qt::ControlModifier);
            QtFormView *view = forms.FindView(form.FindReplaceDialog());
            ASSERT_NE(view, nullptr);
            TypeText("GR1");
            Press(Qt::Key_Tab);
            TypeText("GR2");
            view->findChild<QWidget *>(QStringLiteral("ReplaceAllButton"))
                ->setFocus(Qt::TabFocusReason);
            const std::vector<test::SeenBox> replaced =
                test::AnswerBoxes([] { Press(Qt::Key_Space); });
            ASSERT_EQ(replaced.size(), 1u);
            EXPECT_EQ(replaced[0].text, QStringLiteral("Replaced 1 occurrence(s)."));

            EXPECT_TRUE(test::AnswerBoxes([] { Press(Qt::Key_Escape); }).empty());
            EXPECT_FALSE(view->isVisible());
            EXPECT_TRUE(fileDialogs.Calls().empty());
            EXPECT_EQ(EditorText(window), QStringLiteral("LAD GR2,3"));
            EXPECT_TRUE(form.Memo.Modified());
            form.Memo.SetModified(false);
        },
        &forms);
    TMForm::CurrentDirSource = nullptr;
}

} // namespace
} // namespace orvanta
