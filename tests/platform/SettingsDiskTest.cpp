// The settings file on the real disk: whole at once or not at all, links kept, folders made.
#include "support/TemporarySettingsFile.h"
#include "support/TestSupport.h"

#include "platform/IniSettingsFile.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsDisk.h"

#include <sys/stat.h>

namespace orvanta {

/// A reason as a failed assertion shows it.
void PrintTo(const DiskReason &reason, std::ostream *out) {
    *out << "{" << U16ToUtf8(reason.ja) << " | " << U16ToUtf8(reason.en) << "}";
}

namespace {

namespace fs = std::filesystem;

/// The names in a folder, to see that no temporary file stays behind.
std::vector<std::string> Names(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order; sorting lets callers compare with
    // a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

/// A disk whose last step, the rename, fails.
class FailingRenameDisk : public LocalSettingsDisk {
protected:
    // Just this step is replaced, so Replace still does its earlier work on the real disk and has
    // something to clean up when the error comes back.
    std::error_code Rename(const fs::path &, const fs::path &) override {
        return std::make_error_code(std::errc::io_error);
    }
};

TEST(LocalSettingsDisk, WritesAWholeFileInFoldersItMakesAndReadsItBack) {
    test::TemporaryFolder tmp;
    LocalSettingsDisk disk;
    // Neither "cfg" nor "Orvanta" exists yet, so Replace has to make both folders. Loading before
    // that reports Missing, a state apart from Unreadable.
    const fs::path path = tmp.Path() / "cfg" / "Orvanta" / "orvanta.ini";
    EXPECT_EQ(disk.Load(path).state, DiskRead::State::Missing);

    EXPECT_EQ(disk.Replace(path, "[MForm]\nLang=ENU\n"), DiskReason{});
    // The first call created the file; this one takes the path over an existing file. An empty
    // DiskReason stands for success.
    EXPECT_EQ(disk.Replace(path, "[MForm]\nLang=JPN\n"), DiskReason{});

    const DiskRead read = disk.Load(path);
    EXPECT_EQ(read.state, DiskRead::State::Read);
    EXPECT_EQ(read.bytes, "[MForm]\nLang=JPN\n");
    EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"orvanta.ini"});
}

TEST(LocalSettingsDisk, AFailedRenameLeavesTheOldBytesAndNoTemporaryFile) {
    test::TemporaryFolder tmp;
    const fs::path path = tmp.Path() / "orvanta.ini";
    test::WriteBytes(path, "[MForm]\nLang=JPN\n");
    FailingRenameDisk disk;

    // The error code from Rename comes back as a reason in both languages, so the caller can
    // choose one later.
    EXPECT_EQ(disk.Replace(path, "[MForm]\nLang=ENU\n"),
              (DiskReason{test::U("入出力エラーです"), u"Input/output error"}));

    // The old bytes survive since the new ones were not written into this file but were to arrive
    // by the rename. The folder listing then shows that the temporary file was removed.
    EXPECT_EQ(test::ReadBytes(path), "[MForm]\nLang=JPN\n");
    EXPECT_EQ(Names(tmp.Path()), std::vector<std::string>{"orvanta.ini"});
}

TEST(LocalSettingsDisk, ASymbolicLinkStaysALinkAndItsTargetGetsTheBytes) {
    struct Case {
        const char *name;
        fs::path target; ///< as the link names it
        bool targetExists;
    };
    // An empty target stands for the full path of the real file, which is known only once the loop
    // has made its folder. The relative one is resolved from the folder of the link and not from
    // the working directory. In the last case the folder is there but the file is not, so Replace
    // must create it through the link.
    const Case kCases[] = {
        {"absolute", "", true},
        {"relative", "dotfiles/orvanta.ini", true},
        {"pointing nowhere yet", "dotfiles/orvanta.ini", false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        test::TemporaryFolder tmp;
        const fs::path real = tmp.Path() / "dotfiles" / "orvanta.ini";
        fs::create_directories(real.parent_path());
        if (c.targetExists)
            test::WriteBytes(real, "old\n");
        const fs::path link = tmp.Path() / "orvanta.ini";
        fs::create_symlink(c.target.empty() ? real : c.target, link);
        LocalSettingsDisk disk;

        EXPECT_EQ(disk.Replace(link, "new\n"), DiskReason{});

        // symlink_status looks at the link itself where status would follow it. A rename straight
        // onto the link would leave an ordinary file here and the old bytes in the target.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(test::ReadBytes(real), "new\n");
        EXPECT_EQ(disk.Load(link).bytes, "new\n");
    }
}

TEST(LocalSettingsDisk, ANewFileKeepsTheOldOnesPermissions) {
    test::TemporaryFolder tmp;
    const fs::path path = tmp.Path() / "orvanta.ini";
    test::WriteBytes(path, "old\n");
    // The file that takes this one's place is a new one with a mode of its own, so the old mode,
    // 0600 here, has to be carried over. Otherwise a private file could become readable to others
    // after a save.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    LocalSettingsDisk disk;

    // Stops the test on failure, since the old file would still be there with its old mode and the
    // check below would pass for nothing.
    ASSERT_EQ(disk.Replace(path, "new\n"), DiskReason{});

    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(LocalSettingsDisk, AFolderOrAPipeInTheFilesPlaceCannotBeRead) {
    struct Case {
        const char *name;
        std::function<void(const fs::path &)> make;
        std::u16string readReason;
    };
    const Case kCases[] = {
        {"folder", [](const fs::path &p) { fs::create_directory(p); }, u"Is a directory"},
        {"pipe", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         u"Not a regular file"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        test::TemporaryFolder tmp;
        const fs::path path = tmp.Path() / "orvanta.ini";
        c.make(path);
        LocalSettingsDisk disk;

        // An ordinary open of a pipe for reading waits until something opens it for writing, so
        // Load must recognise the kind of file without waiting, or this test would hang.
        const DiskRead read = disk.Load(path);
        EXPECT_EQ(read.state, DiskRead::State::Unreadable);
        EXPECT_EQ(read.reason.Pick(Language::English), c.readReason);
    }
}

// What the learner reads when the settings file on the disk cannot be read or replaced: the
// program's own reasons and the system's errors alike in the box's language.
TEST(SettingsFileBoxes, TheProgramsOwnReasonsSpeakTheBoxsLanguage) {
    // A rename asks for write permission on the folder and not on the file it replaces, so a
    // read-only file would be replaced without complaint unless its mode is looked at first.
    const auto readOnly = [](const fs::path &p) {
        test::WriteBytes(p, "[MForm]\nLang=JPN\n");
        fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    };
    const auto tooLarge = [](const fs::path &p) {
        // One byte over the limit, the smallest size that must be refused.
        test::WriteBytes(p, std::string(LocalSettingsDisk::kMaxBytes + 1, 'x'));
    };
    const auto pipe = [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto folder = [](const fs::path &p) { fs::create_directory(p); };
    constexpr const char *kWriteJa = "設定ファイルに書き込めません：\n";
    constexpr const char *kWriteEn = "The settings file cannot be written:\n";
    constexpr const char *kReadJa = "設定ファイルを読み込めません：\n";
    constexpr const char *kReadEn = "The settings file cannot be read:\n";
    // This tail follows a failed read: the contents are unknown, so nothing may be written over
    // them for the rest of the session. The read-only cases have no such tail, as their file was
    // read and just the writing failed.
    constexpr const char *kKeptJa = "\nファイルはそのまま残し、今回の設定は保存しません。";
    constexpr const char *kKeptEn =
        "\nThe file is left as it is, and the settings of this session are not saved.";
    struct Case {
        const char *name;
        Language language;
        std::function<void(const fs::path &)> make;
        const char *head;   ///< before the file's path
        const char *reason; ///< the line after it
        const char *tail;
    };
    // clang-format off
    const Case kCases[] = {
        {"ReadOnlyJapanese", Language::Japanese, readOnly, kWriteJa, "ファイルは読み取り専用です。", ""},
        {"ReadOnlyEnglish",  Language::English,  readOnly, kWriteEn, "The file is read-only.", ""},
        {"TooLargeJapanese", Language::Japanese, tooLarge, kReadJa, "ファイルが 8 MiB を超えています。", kKeptJa},
        {"TooLargeEnglish",  Language::English,  tooLarge, kReadEn, "The file is larger than 8 MiB.", kKeptEn},
        {"PipeJapanese",     Language::Japanese, pipe,     kReadJa, "通常のファイルではありません。", kKeptJa},
        {"PipeEnglish",      Language::English,  pipe,     kReadEn, "Not a regular file.", kKeptEn},
        {"FolderJapanese",   Language::Japanese, folder,   kReadJa, "フォルダです。", kKeptJa},
        {"FolderEnglish",    Language::English,  folder,   kReadEn, "Is a directory.", kKeptEn},
    };
    // clang-format on
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        test::TemporaryFolder tmp;
        const fs::path path = tmp.Path() / "orvanta.ini";
        c.make(path);
        LocalSettingsDisk disk;
        // The language is passed as a callable, so the file can ask for it when it has something
        // to say.
        IniSettingsFile file(SettingsPaths{path, {}}, disk, [&c] { return c.language; });
        ScopedService<SettingsFile> slot(file);
        test::Boxes().Clear();
        // One answer is queued, for one box. With an unreadable file the reading raises it, and
        // the later UpdateFile must stay silent; with a read-only file the reading succeeds and
        // the box has to come from the write.
        test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        {
            // The inner scope ends the store's life before the boxes are collected, so a box
            // raised on its destruction would be counted too.
            const auto ini = OpenSettings();
            ini->WriteString(u"MForm", u"Lang", u"ENU");
            ini->UpdateFile();
        }

        std::vector<std::u16string> boxes;
        for (const auto &box : test::Boxes().TakeCalls())
            boxes.push_back(box.text);
        // The parts join as head, path, line break, reason and tail, for example "The settings
        // file cannot be written:", the path on the next line and "The file is read-only." below
        // it. Comparing the whole list also proves that no second box came.
        EXPECT_EQ(boxes, std::vector<std::u16string>{test::U(c.head) + test::U(path.string()) +
                                                     u"\n" + test::U(c.reason) + test::U(c.tail)});
    }
}

} // namespace
} // namespace orvanta
