// The editor's keys on the real window: the comment toggle's keys toggle once and type nothing,
// a closed edit command leaves its key to the focused control, and the toolkit's own texts (a
// box's buttons) follow the window's language.

#include "support/TestSupport.h"

#include "QtBoxButtons.h"
#include "QtWindowFixture.h"

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::WithWindow;

QPlainTextEdit *Editor(QtMainWindow &window) {
    return window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
}

/// The window painted once, the editor focused and holding three lines.
void Prepare(TMForm &form, QtMainWindow &window) {
    for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
        QApplication::processEvents();
    form.Memo.SetLines({u"L1", u"L2", u"L3"});
    window.activateWindow();
    Editor(window)->setFocus();
    QApplication::processEvents();
}

TEST(QtEditorKeys, EachCommentKeyTogglesTheSelectedLineOnceAndTypesNothing) {
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case kCases[] = {
        {"Ctrl+Alt+M", Qt::Key_M, Qt::ControlModifier | Qt::AltModifier},
        {"Ctrl+;", Qt::Key_Semicolon, Qt::ControlModifier},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier},
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
    };
    (void)WithWindow([&kCases](TMForm &form, QtMainWindow &window) {
        Prepare(form, window);
        QPlainTextEdit *editor = Editor(window);
        const qreal pointSize = editor->font().pointSizeF();
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.name);
            form.Memo.SetLines({u"L1", u"L2", u"L3"});
            form.Memo.SetSelection(form.Memo.LineStartIndex(1), 1);
            QApplication::processEvents();
            QTest::keyClick(editor, c.key, c.modifiers);
            QApplication::processEvents();
            EXPECT_EQ(editor->toPlainText(), QStringLiteral("L1\n;L2\nL3"));
            EXPECT_EQ(form.Memo.Lines(), (std::vector<std::u16string>{u"L1", u";L2", u"L3"}));
            // One undo takes the toggle back.
            QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(editor->toPlainText(), QStringLiteral("L1\nL2\nL3"));
        }
        // The editor did not zoom at Ctrl+= or Ctrl++.
        EXPECT_EQ(editor->font().pointSizeF(), pointSize);
    });
}

TEST(QtEditorKeys, AClosedEditCommandLeavesItsKeyToTheFocusedControl) {
    (void)WithWindow([](TMForm &form, QtMainWindow &window) {
        Prepare(form, window);
        QPlainTextEdit *editor = Editor(window);
        // Del without a selection: the editor deletes one character.
        form.Memo.SetSelection(0, 0);
        QApplication::processEvents();
        ASSERT_FALSE(form.EditDelete1.Enabled());
        QTest::keyClick(editor, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(form.Memo.Lines()[0], u"1");
        // With a selection Delete is the command's: the selection goes.
        form.Memo.SetSelection(form.Memo.LineStartIndex(1), 2);
        QApplication::processEvents();
        ASSERT_TRUE(form.EditDelete1.Enabled());
        QTest::keyClick(editor, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(form.Memo.Lines()[1], u"");

        // Ctrl+C in a grid takes nothing from the editor.
        form.Memo.SetLines({u"SECRET"});
        form.Memo.SetSelection(0, 6);
        auto *grid = window.findChild<QTableView *>(QStringLiteral("MsgStrGrid"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(form.EditCopy1.Enabled());
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_NE(Current<Clipboard>().Text(), u"SECRET");
    });
}

TEST(QtEditorKeys, TheEditCommandsStayOpenWhileTheMenuBarTakesTheKeyboard) {
    (void)WithWindow([](TMForm &form, QtMainWindow &window) {
        Prepare(form, window);
        form.Memo.SetSelection(0, 2);
        QApplication::processEvents();
        ASSERT_TRUE(form.EditCopy1.Enabled());
        // Alt opens the menus from the keyboard: the menu bar takes the focus for that time.
        QFocusEvent out(QEvent::FocusOut, Qt::MenuBarFocusReason);
        QApplication::sendEvent(Editor(window), &out);
        EXPECT_TRUE(form.EditCopy1.Enabled());
        EXPECT_TRUE(form.EditSelectAll1.Enabled());
        // A click in a grid does take it.
        QFocusEvent click(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(Editor(window), &click);
        EXPECT_FALSE(form.EditCopy1.Enabled());
    });
}

/// The texts of the buttons of the Yes/No box shown while the language is `lang`.
std::vector<QString> YesNoButtonTexts(QtPlatformTexts &texts, Language lang) {
    MsgBoxAnswer answer = MsgBoxAnswer::Ok;
    return test::QuestionBoxButtonTexts(texts, lang, MsgBoxButtons::YesNo, QMessageBox::No, answer);
}

TEST(QtPlatformTexts, ABoxsButtonsSpeakTheWindowsLanguage) {
    (void)test::QtApp();
    QtPlatformTexts texts;
    const std::vector<QString> japanese = YesNoButtonTexts(texts, Language::Japanese);
    ASSERT_EQ(japanese.size(), 2u);
    for (const QString &text : japanese)
        EXPECT_FALSE(text.contains(QStringLiteral("Yes")) || text.contains(QStringLiteral("No")))
            << text.toStdString();
    EXPECT_EQ(YesNoButtonTexts(texts, Language::English),
              (std::vector<QString>{QStringLiteral("&No"), QStringLiteral("&Yes")}));
}

} // namespace
} // namespace orvanta
