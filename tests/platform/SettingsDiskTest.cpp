// The settings file on the real disk: whole at once or not at all, links kept, folders made.
#include "support/TemporarySettingsFile.h"
#include "support/TestSupport.h"

#include "platform/SettingsDisk.h"

#include <sys/stat.h>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// The names in a folder, to see that no temporary file stays behind.
std::vector<std::string> Names(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// A disk whose last step, the rename, fails.
class FailingRenameDisk : public LocalSettingsDisk {
protected:
    std::error_code Rename(const fs::path &, const fs::path &) override {
        return std::make_error_code(std::errc::io_error);
    }
};

TEST(LocalSettingsDisk, WritesAWholeFileInFoldersItMakesAndReadsItBack) {
    test::TemporaryFolder tmp;
    LocalSettingsDisk disk;
    const fs::path path = tmp.Path() / "cfg" / "Orvanta" / "orvanta.ini";
    EXPECT_EQ(disk.Load(path).state, DiskRead::State::Missing);

    EXPECT_EQ(disk.Replace(path, "[MForm]\nLang=ENU\n"), u"");
    EXPECT_EQ(disk.Replace(path, "[MForm]\nLang=JPN\n"), u"");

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

    EXPECT_EQ(disk.Replace(path, "[MForm]\nLang=ENU\n"), u"Input/output error");

    EXPECT_EQ(test::ReadBytes(path), "[MForm]\nLang=JPN\n");
    EXPECT_EQ(Names(tmp.Path()), std::vector<std::string>{"orvanta.ini"});
}

TEST(LocalSettingsDisk, ASymbolicLinkStaysALinkAndItsTargetGetsTheBytes) {
    struct Case {
        const char *name;
        fs::path target; ///< as the link names it
        bool targetExists;
    };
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

        EXPECT_EQ(disk.Replace(link, "new\n"), u"");

        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(test::ReadBytes(real), "new\n");
        EXPECT_EQ(disk.Load(link).bytes, "new\n");
    }
}

TEST(LocalSettingsDisk, ANewFileKeepsTheOldOnesPermissions) {
    test::TemporaryFolder tmp;
    const fs::path path = tmp.Path() / "orvanta.ini";
    test::WriteBytes(path, "old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    LocalSettingsDisk disk;

    ASSERT_EQ(disk.Replace(path, "new\n"), u"");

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

        const DiskRead read = disk.Load(path);
        EXPECT_EQ(read.state, DiskRead::State::Unreadable);
        EXPECT_EQ(read.reason, c.readReason);
    }
}

} // namespace
} // namespace orvanta
