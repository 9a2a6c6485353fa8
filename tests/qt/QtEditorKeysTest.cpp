// The editor's keys on the real window: the comment toggle's keys toggle once and type nothing,
// a closed edit command leaves its key to the focused control, the editor's own Undo and Redo
// keys and its menu are those the help names, and the toolkit's own texts (a box's buttons)
// follow the window's language.

#include "support/TestSupport.h"

#include "QtBoxButtons.h"
#include "QtWindowFixture.h"

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/HelpTables.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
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

// Beside the window's Undo (Ctrl+U) the editor keeps its own keys: Ctrl+Z undoes and
// Ctrl+Shift+Z redoes. The short-cut table of the main window's page names both in each
// language, and the editor's right-click menu holds the commands the page lists for it.
TEST(QtEditorKeys, TheEditorsOwnUndoRedoKeysAndMenuAreTheOnesItsPageNames) {
    struct Key {
        const char *name;
        const char *cell; ///< the keys' cell of the page's table, as shown
        Qt::KeyboardModifiers modifiers;
        const char16_t *after;
    };
    const Key kKeys[] = {
        {"Ctrl+Z", "Ctrl+Z", Qt::ControlModifier, u"L1"},
        {"Ctrl+Shift+Z", "Ctrl+Shift+Z", Qt::ControlModifier | Qt::ShiftModifier, u"L1abc"},
    };
    (void)WithWindow([&kKeys](TMForm &form, QtMainWindow &window) {
        Prepare(form, window);
        QPlainTextEdit *editor = Editor(window);
        form.Memo.SetSelection(2, 0);
        QApplication::processEvents();
        QTest::keyClicks(editor, QStringLiteral("abc"));
        ASSERT_EQ(form.Memo.Lines()[0], u"L1abc");
        for (const Key &k : kKeys) {
            SCOPED_TRACE(k.name);
            QTest::keyClick(editor, Qt::Key_Z, k.modifiers);
            QApplication::processEvents();
            EXPECT_EQ(form.Memo.Lines()[0], k.after);
        }

        const QPoint at = editor->viewport()->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at,
                                  editor->viewport()->mapToGlobal(at));
        QApplication::sendEvent(editor->viewport(), &request);
        std::unique_ptr<QMenu> menu(
            window.findChild<QMenu *>(QStringLiteral("EditorMenu"), Qt::FindDirectChildrenOnly));
        ASSERT_NE(menu, nullptr);
        std::vector<std::string> entries;
        for (const QAction *entry : menu->actions()) {
            if (!entry->isSeparator())
                entries.push_back(
                    test::Quoted(entry->text().section(QLatin1Char('\t'), 0, 0).toStdString()));
        }
        menu->hide();
        const char *shown = form.GetLang() == Language::English ? "en" : "ja";
        const std::string page = test::Shown(
            test::PartWithId(test::HelpPage(shown, "main-window.html"), "editor-menu", "</p>"));
        for (const std::string &entry : entries)
            EXPECT_NE(page.find(entry), std::string::npos) << entry << " in: " << page;

        for (const char *language : {"en", "ja"}) {
            SCOPED_TRACE(language);
            const auto rows = test::TableRows(
                test::PartWithId(test::HelpPage(language, "main-window.html"), "keys", "</table>"));
            for (const Key &k : kKeys) {
                EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&k](const auto &row) {
                    return !row.empty() && row[0] == k.cell;
                })) << k.name;
            }
        }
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
