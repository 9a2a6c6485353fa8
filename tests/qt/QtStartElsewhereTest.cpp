// The program started from another folder: the real entry, its current folder an empty one
// elsewhere, looks up its samples and help from the built program's file, beside which the build
// links the project's folders. The editor shows the sample of the window's language, and the
// help's contents open from the project's Help_html/, in both languages. Installed, with its
// samples in a folder the learner cannot write, it writes the learner's files in the learner's
// own folder.
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "support/TempFolder.h"

#include "platform/DataFolder.h"
#include "platform/PageHelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/ShellService.h"
#include "platform/UserFolder.h"
#include "platform/qt/QtConvert.h"
#include "ui/SupportLinks.h"

#include <QAction>
#include <QPlainTextEdit>

#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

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

/// The names and bytes of the files in `folder`.
std::map<std::string, std::string> FilesIn(const fs::path &folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
    return files;
}

// An installed tree: bin/orvanta, and the samples in share/orvanta/SRC, which the learner cannot
// write (a test run as root still could: what the folder holds afterwards is compared instead).
// The first start makes the learner's folder under XDG_DATA_HOME with copies of the samples and
// opens the copy; F4 and F5 save it there, the template and New + Save write there too, and no
// box is shown.
TEST(QtStartElsewhere, AnInstalledProgramKeepsTheLearnersFilesInTheUsersOwnFolder) {
    const fs::path project = fs::canonical(ORVANTA_PROJECT_DIR);
    const test::TempFolder tree;
    const fs::path root = fs::canonical(tree.Path());
    const fs::path program = root / "prefix" / "bin" / "orvanta";
    const fs::path samples = root / "prefix" / "share" / "orvanta" / "SRC";
    fs::create_directories(program.parent_path());
    fs::create_directories(samples);
    for (const char *name : {"CopyOrvantaENU.txt", "CopyOrvantaJPN.txt"})
        fs::copy_file(project / "SRC" / name, samples / name);
    const std::map<std::string, std::string> installed = FilesIn(samples);
    fs::permissions(samples,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const fs::path data = ChooseDataFolder(program, fs::current_path());
    ASSERT_EQ(data, samples.parent_path());
    // As the program decides at its first start, with XDG_DATA_HOME set.
    const fs::path user = ChooseUserFolder(
        program, data, {(root / "data").string(), "/nonexistent"},
        [](const fs::path &folder) { return ::access(folder.c_str(), W_OK) == 0; });
    const fs::path mine = root / "data" / "Orvanta" / "SRC";
    ASSERT_EQ(user / "SRC", mine);
    TMForm::CurrentDirSource = [&data] { return Utf8ToU16(data.string()); };
    // Made at the first call and kept, as the process keeps its own.
    std::optional<UserFolderMade> made;
    TMForm::UserFolderSource = [&] {
        if (!made)
            made = MakeUserFolder(user, data);
        return *made;
    };
    MemorySettingsStore store;
    store.WriteString(u"MForm", u"Lang", u"ENU");
    store.WriteInteger(u"SpeedTrackBar", u"Position", 0); // the run's clock never ticks
    MemorySettingsFile file(store);
    ScopedService<SettingsFile> fileSlot(file);
    ScriptedFileDialogs dialogs;
    dialogs.ScriptAnswer(Utf8ToU16((mine / "Mine.txt").string()));
    ScopedService<FileDialogs> dialogSlot(dialogs);
    TMForm::FirstPaintKazu = 0;

    (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
        for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
            QApplication::processEvents();
        const fs::path sample = mine / "CopyOrvantaENU.txt";
        EXPECT_EQ(FilesIn(mine), installed);
        ASSERT_EQ(form.GetFileNameAtPresent(), Utf8ToU16(sample.string()));

        std::vector<std::u16string> lines = form.Memo.Lines();
        lines.insert(lines.begin(), u"; F4");
        form.Memo.SetLines(lines);
        ASSERT_TRUE(form.AssembleAction.Execute());
        EXPECT_EQ(test::ReadBytes(sample.string()).substr(0, 5), "; F4\n");

        lines.insert(lines.begin(), u"; F5");
        form.Memo.SetLines(lines);
        ASSERT_TRUE(form.RunAutoStepAction.Execute());
        EXPECT_EQ(test::ReadBytes(sample.string()).substr(0, 10), "; F5\n; F4\n");
        ASSERT_TRUE(form.KExitAction.Execute());

        window.findChild<QAction *>(QStringLiteral("FileNewTemplateMenuItem"))->trigger();
        EXPECT_EQ(form.GetFileNameAtPresent(), Utf8ToU16((mine / "NewProgram.txt").string()));
        EXPECT_TRUE(fs::exists(mine / "NewProgram.txt"));

        ASSERT_TRUE(form.FileNew1Action.Execute());
        form.Memo.SetLines({u"; mine"});
        ASSERT_TRUE(form.FileSaveAction.Execute());
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].request.folder, Utf8ToU16(mine.string()));
        EXPECT_EQ(test::ReadBytes((mine / "Mine.txt").string()), "; mine\n");
    });
    TMForm::CurrentDirSource = nullptr;
    TMForm::UserFolderSource = nullptr;
    EXPECT_EQ(FilesIn(samples), installed);
}

} // namespace
} // namespace orvanta
