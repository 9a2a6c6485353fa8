// A text loaded into the real window's editor starts with no step to take back, also when it is
// the very text the editor already holds (the file shown, reopened after an edit and a save; a
// New over an empty editor; the template over the template): Undo is closed, its item, its key
// and the editor's own key change nothing, the text is not modified and Save writes it as is.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "support/TempFolder.h"

#include "platform/FileDialogs.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtConvert.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <string>

namespace orvanta {
namespace {

struct Load {
    const char *name;
    const char *item; ///< the menu item that loads the editor
    /// The edit is taken back by the keys before the save, so that the load brings the same text
    /// (New and the template load no file the save could change).
    bool backspaces;
    const char *file; ///< below the folder: the file saved and loaded; null for none
    bool tipsFirst;   ///< the template
};

// clang-format off
const Load kLoads[] = {
    {"Open",     "FileOpenMenuItem",        false, "SRC/a.txt",          false},
    {"Recent",   "DropDownMenuItem0",       false, "SRC/a.txt",          false},
    {"New",      "FileNewMenuItem",         true,  nullptr,              false},
    {"Template", "FileNewTemplateMenuItem", true,  "SRC/NewProgram.txt", true},
};
// clang-format on

QAction *Item(QtMainWindow &window, const char *name) {
    auto *action = window.findChild<QAction *>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

void Trigger(QtMainWindow &window, const char *name) {
    if (QAction *action = Item(window, name))
        action->trigger();
    QApplication::processEvents();
}

TEST(QtLoadedTextUndo, ALoadOfTheTextShownLeavesNoStepToTakeBack) {
    const test::TempFolder folder;
    const auto at = [&folder](const char *below) { return Utf8ToU16(folder / below); };
    TMForm::CurrentDirSource = [&folder] { return Utf8ToU16(folder.Path().string()); };
    for (const Load &load : kLoads) {
        SCOPED_TRACE(load.name);
        std::filesystem::create_directories(folder.Path() / "SRC");
        test::WriteBytes(folder / "SRC/a.txt", "; old\n");
        MemorySettingsStore store;
        store.WriteString(u"MForm", u"Lang", u"ENU");
        store.WriteString(u"Last", u"FileName", at("SRC/a.txt"));
        store.WriteString(u"File", u"FilenameAtPresent", at("SRC/a.txt"));
        store.WriteString(u"OpenMenuItems", u"0", at("SRC/a.txt"));
        MemorySettingsFile file(store);
        ScopedService<SettingsFile> fileSlot(file);
        ScriptedFileDialogs dialogs;
        dialogs.ScriptAnswer(at("SRC/a.txt"));
        dialogs.ScriptAnswer(at("SRC/a.txt"));
        ScopedService<FileDialogs> dialogSlot(dialogs);
        TMForm::FirstPaintKazu = 0;

        (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
            for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                QApplication::processEvents();
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            ASSERT_NE(editor, nullptr);
            window.activateWindow();
            // The template brings its tips at every third request of the process: the requests
            // start after one with the tips, so that the load edited and the reload are alike.
            const QString tip = QStringLiteral("Ctrl+Shift+O");
            for (int i = 0; load.tipsFirst && i < 3 && !editor->toPlainText().contains(tip); ++i)
                Trigger(window, load.item);
            Trigger(window, load.item);
            ASSERT_FALSE(load.tipsFirst && editor->toPlainText().contains(tip));
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral(" ;Z"));
            for (int i = 0; load.backspaces && i < 3; ++i)
                QTest::keyClick(editor, Qt::Key_Backspace);
            Trigger(window, "FileSaveMenuItem");
            const QString shown = editor->toPlainText();
            ASSERT_EQ(shown.endsWith(QStringLiteral(" ;Z")), !load.backspaces);
            const std::string saved =
                load.file != nullptr ? test::ReadBytes(folder / load.file) : std::string();
            ASSERT_TRUE(Item(window, "UndoMenuItem")->isEnabled());

            Trigger(window, load.item);
            EXPECT_EQ(editor->toPlainText(), shown);
            EXPECT_FALSE(Item(window, "UndoMenuItem")->isEnabled());
            EXPECT_FALSE(form.EditUndo1.Enabled());
            Trigger(window, "UndoMenuItem");
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(editor->toPlainText(), shown);
            EXPECT_FALSE(form.TextNeedsSaving());
            EXPECT_FALSE(form.Memo.Modified());
            Trigger(window, "FileSaveMenuItem");
            if (load.file != nullptr) {
                EXPECT_EQ(test::ReadBytes(folder / load.file), saved);
            }
        });
    }
    TMForm::CurrentDirSource = nullptr;
}

} // namespace
} // namespace orvanta
