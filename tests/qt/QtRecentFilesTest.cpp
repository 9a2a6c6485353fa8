// The open button's drop-down in the real window: the recent paths as they are written, "&"
// included, and a click that opens the file into the editor, which takes the focus.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "support/TempFolder.h"

#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtConvert.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

#include <filesystem>

namespace orvanta {
namespace {

// Seeds the settings with three recent paths before the window starts, then reads the drop-down's
// visible entries and triggers the second one. The third path, c.asm, is never written to disk, so
// the listing has to come from the settings and not from the folder.
TEST(QtRecentFiles, TheDropDownShowsThePathsAsWrittenAndAClickOpensTheFile) {
    const test::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "SRC");
    const std::vector<std::string> paths = {folder / "SRC/R&D notes.txt", folder / "SRC/b.txt",
                                            folder / "c.asm"};
    test::WriteBytes(paths[0], "; R&D\n");
    test::WriteBytes(paths[1], "MAIN\tSTART  \n\tRET\n\tEND\n");
    MemorySettingsStore store;
    store.WriteString(u"MForm", u"Lang", u"ENU");
    // The keys are the positions "0", "1" and "2", and the drop-down is expected in that same
    // order.
    for (std::size_t i = 0; i < paths.size(); ++i)
        store.WriteString(u"OpenMenuItems", IntToU16(static_cast<int>(i)), Utf8ToU16(paths[i]));
    store.WriteString(u"Last", u"FileName", Utf8ToU16(paths[0]));
    store.WriteString(u"File", u"FilenameAtPresent", Utf8ToU16(folder / "none.txt"));
    MemorySettingsFile file(store);
    ScopedService<SettingsFile> fileSlot(file);
    // This source is static and holds a reference to the local folder, so it is cleared at the end
    // of the test, before the folder is destroyed.
    TMForm::CurrentDirSource = [&folder] { return Utf8ToU16(folder.Path().string()); };

    (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
        // Waits for the first paint, but gives up after five rounds of events so that a window
        // that never paints cannot hang the test.
        for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
            QApplication::processEvents();
        auto *menu = window.findChild<QMenu *>(QStringLiteral("PopupMenu2"));
        ASSERT_NE(menu, nullptr);
        std::vector<std::u16string> shown;
        for (QAction *a : menu->actions()) {
            // iconText drops single "&" marks and turns "&&" into "&", so an unescaped "R&D" would
            // come back as "RD" and fail the comparison.
            if (a->isVisible())
                shown.push_back(FromQString(a->iconText())); // without hot-key marks, as drawn
        }
        EXPECT_EQ(shown, (std::vector<std::u16string>{Utf8ToU16(paths[0]), Utf8ToU16(paths[1]),
                                                      Utf8ToU16(paths[2])}));

        // The focus is put on the message grid first; otherwise the later focus check could pass
        // without the click having moved anything.
        window.activateWindow();
        window.findChild<QTableView *>(QStringLiteral("MsgStrGrid"))->setFocus();
        QApplication::processEvents();
        window.findChild<QAction *>(QStringLiteral("DropDownMenuItem1"))->trigger();
        QApplication::processEvents();
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        // The two spaces after START and the final line break, both present in the file's bytes,
        // are expected to be gone from the editor.
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("MAIN\tSTART\n\tRET\n\tEND"));
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(editor->textCursor().position(), 0);
        EXPECT_EQ(form.GetFileNameAtPresent(), Utf8ToU16(paths[1]));
        // Opening the file moves its path from second place to the top of the list.
        EXPECT_EQ(FromQString(menu->actions().first()->iconText()), Utf8ToU16(paths[1]));
    });
    TMForm::CurrentDirSource = nullptr;
}

} // namespace
} // namespace orvanta
