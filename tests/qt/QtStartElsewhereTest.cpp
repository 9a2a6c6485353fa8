// The program started from another folder: the real entry, its current folder an empty one
// elsewhere, looks up its samples and help from the built program's file, beside which the build
// links the project's folders. The editor shows the sample of the window's language, and the
// help's contents open from the project's Help_html/, in both languages.
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "support/TempFolder.h"

#include "platform/DataFolder.h"
#include "platform/PageHelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/ShellService.h"
#include "platform/qt/QtConvert.h"
#include "ui/SupportLinks.h"

#include <QAction>
#include <QPlainTextEdit>

#include <filesystem>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// Makes `folder` the current folder of the process until the end of the scope.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const fs::path &folder) : old_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~ScopedCurrentFolder() { fs::current_path(old_); }
    ScopedCurrentFolder(const ScopedCurrentFolder &) = delete;
    ScopedCurrentFolder &operator=(const ScopedCurrentFolder &) = delete;

private:
    fs::path old_;
};

TEST(QtStartElsewhere, TheSampleAndTheHelpAreFoundBesideTheProgram) {
    struct Case {
        const char *name;
        const char16_t *lang;
        const char *sample;
        const char *contents;
    };
    const Case kCases[] = {
        {"English", u"ENU", "SRC/CopyOrvantaENU.txt", "Help_html/en/index.html"},
        {"Japanese", u"JPN", "SRC/CopyOrvantaJPN.txt", "Help_html/ja/index.html"},
    };
    const fs::path project = fs::canonical(ORVANTA_PROJECT_DIR);
    const test::TempFolder elsewhere;
    const ScopedCurrentFolder current(elsewhere.Path());
    // As the program's own lookup does, from the program's file instead of the test's.
    TMForm::CurrentDirSource = [] {
        return Utf8ToU16(ChooseDataFolder(ORVANTA_PROGRAM, fs::current_path()).string());
    };
    RecordingShellService shell;
    ScopedService<ShellService> shellSlot(shell);
    PageHelpService pages = WindowHelpPages();
    ScopedService<HelpService> helpSlot(pages);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        store.WriteString(u"MForm", u"Lang", c.lang);
        MemorySettingsFile file(store);
        ScopedService<SettingsFile> fileSlot(file);
        shell.calls.clear();
        // Each case a first start, which opens the current file at the first paint.
        TMForm::FirstPaintKazu = 0;

        (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
            for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                QApplication::processEvents();
            const std::string sample = test::ReadBytes((project / c.sample).string());
            ASSERT_FALSE(sample.empty());
            const QString shown =
                window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->toPlainText();
            EXPECT_EQ(shown.section(u'\n', 0, 0).toStdString(),
                      sample.substr(0, sample.find('\n')));
            EXPECT_EQ(form.GetFileNameAtPresent(), Utf8ToU16((project / c.sample).string()));

            window.findChild<QAction *>(QStringLiteral("MenuItemHelpGenereal"))->trigger();
            ASSERT_EQ(shell.calls.size(), 1u);
            EXPECT_EQ(U16ToUtf8(shell.calls[0].address),
                      "file://" + (project / c.contents).string());
        });
    }
    TMForm::CurrentDirSource = nullptr;
}

} // namespace
} // namespace orvanta
