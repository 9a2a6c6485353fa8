// Source files on the disk: what reading refuses by the path, and the save that replaces a file
// whole or not at all, keeping its permissions.
#include "support/TempFolder.h"
#include "support/TestSupport.h"

#include "platform/SourceFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Lines = std::vector<std::u16string>;

/// The permission bits of a file.
mode_t ModeOf(const std::string &path) {
    // The mask drops the file type and keeps the permission bits with set-user-ID, set-group-ID
    // and sticky. A failed stat gives 0, a mode that no test here expects, so a missing file shows
    // up as a mismatch. A link is followed to its file.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

/// The names in a folder, to see that no temporary file stays behind.
std::vector<std::string> Names(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order, so the names are sorted to compare them. The order is
    // by bytes, capitals first: "SRC" comes before "keep.txt".
    std::sort(names.begin(), names.end());
    return names;
}

/// A path and the fault it meets.
struct PathCase {
    const char *name;
    std::string path;
    SourceFileFault fault;
};

// The effective user is asked because the kernel checks permissions against it. Root passes those
// checks, so tests that need a refusal from the system skip themselves.
bool RunsAsRoot() {
    return ::geteuid() == 0;
}

TEST(SourceFileRead, RefusesPathsThatHoldNoReadableFile) {
    TempFolder dir;
    WriteBytes(dir / "plain.txt", "A\n");
    // One byte over the limit, the smallest size that has to be refused.
    WriteBytes(dir / "large.txt", std::string(kMaxSourceFileBytes + 1, 'A'));
    fs::create_directory(dir / "SRC");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that did not guard against this would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // A path that leads through a plain file counts as NotFound when reading, the same as a
    // missing folder; writing has a fault of its own for it, FileInPath.
    const PathCase kCases[] = {
        {"Missing", dir / "gone.txt", SourceFileFault::NotFound},
        {"MissingFolder", dir / "gone/a.txt", SourceFileFault::NotFound},
        {"FileAsFolder", dir / "plain.txt/a.txt", SourceFileFault::NotFound},
        {"EmptyPath", "", SourceFileFault::NotFound},
        {"Folder", dir / "SRC", SourceFileFault::Folder},
        {"Pipe", dir / "pipe", SourceFileFault::NotRegular},
        {"OverOneMiB", dir / "large.txt", SourceFileFault::TooLarge},
    };
    for (const PathCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const SourceReadResult r = SourceFile::ReadNative(c.path);
        EXPECT_EQ(r.error.fault, c.fault);
        EXPECT_TRUE(r.lines.empty());
    }
    EXPECT_EQ(SourceFile::ReadNative(dir / "large.txt").error.size, kMaxSourceFileBytes + 1);
}

// Whether `path` is a file whose size the system does not tell (stat says 0) but which holds
// more than 1 MiB, as the kernel's symbol table in /proc does where it may be read.
bool HoldsMoreThanItsSizeSays(const std::string &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
        return false;
    std::ifstream in(path, std::ios::binary);
    // Room for one byte more than the limit: filling it proves that the file is too large without
    // reading the rest. A file that cannot be opened gives a count of 0, and so false.
    std::vector<char> buffer(kMaxSourceFileBytes + 1);
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return static_cast<std::size_t>(in.gcount()) == buffer.size();
}

// A file too large for a source text says its size only when the system tells it: a regular
// file's real size, not how far it was read; a file of /proc, whose size reads as 0, no count.
TEST(SourceFileRead, ATooLargeFileSaysItsSizeOnlyWhenTheSystemTellsIt) {
    TempFolder dir;
    // Three times the limit, so the size reported, 3145728, cannot be mistaken for the 1048577
    // bytes after which a reader may stop.
    WriteBytes(dir / "three.txt", std::string(3 * kMaxSourceFileBytes, 'A'));
    const struct {
        const char *name;
        std::string path;
        std::u16string ja;
        std::u16string en;
    } kCases[] = {
        {"RegularFile", dir / "three.txt",
         u"ファイルが 1 MiB を超えています（3145728 "
         u"バイト）。ソースファイルとしては大きすぎます。",
         u"The file is larger than 1 MiB (3145728 bytes), too large for a source text."},
        {"FileOfProc", "/proc/kallsyms",
         u"ファイルが 1 MiB を超えています。ソースファイルとしては大きすぎます。",
         u"The file is larger than 1 MiB, too large for a source text."},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // Only the /proc row depends on the machine, so it alone is passed over, and the regular
        // file is tested everywhere.
        if (c.path.starts_with("/proc/") && !HoldsMoreThanItsSizeSays(c.path)) {
            // Some containers hide the table or make it small; the case then says nothing.
            std::cout << c.path << " is not a file of more than 1 MiB of size 0 here\n";
            continue;
        }
        const SourceReadResult r = SourceFile::ReadNative(c.path);
        EXPECT_EQ(r.error.fault, SourceFileFault::TooLarge);
        EXPECT_EQ(SourceFileReason(r.error, Language::Japanese), c.ja);
        EXPECT_EQ(SourceFileReason(r.error, Language::English), c.en);
    }
}

TEST(SourceFileRead, ReadsAFileOfExactlyOneMiBAndAJapaneseName) {
    TempFolder dir;
    std::string bytes;
    const std::string line = "\tLD\tGR1,GR2\n"; // 12 bytes
    while (bytes.size() + line.size() <= kMaxSourceFileBytes)
        bytes += line;
    // 87381 lines of 12 bytes make 1048572, so four semicolons fill the file up to exactly
    // 1048576. They form a last line without a line end, which is the one added to the count
    // expected below.
    bytes.append(kMaxSourceFileBytes - bytes.size(), ';');
    WriteBytes(dir / "big.txt", bytes);
    const SourceReadResult big = SourceFile::ReadNative(dir / "big.txt");
    ASSERT_TRUE(big.Ok());
    EXPECT_EQ(big.lines.size(), kMaxSourceFileBytes / line.size() + 1);

    WriteBytes(dir / "日本語.txt", "\tRET\n");
    // Read takes the path as UTF-16 where ReadNative takes the system's bytes, so this also covers
    // turning the Japanese name back into the bytes on the disk.
    const SourceReadResult named = SourceFile::Read(Utf8ToU16(dir / "日本語.txt"));
    ASSERT_TRUE(named.Ok());
    EXPECT_EQ(named.lines, Lines{u"\tRET"});
}

TEST(SourceFileRead, AFileWithoutReadPermissionIsUnreadable) {
    if (RunsAsRoot())
        GTEST_SKIP() << "root reads every file";
    TempFolder dir;
    WriteBytes(dir / "secret.txt", "A\n");
    fs::permissions(dir / "secret.txt", fs::perms::none);
    const SourceReadResult r = SourceFile::ReadNative(dir / "secret.txt");
    EXPECT_EQ(r.error.fault, SourceFileFault::Unreadable);
    EXPECT_EQ(SourceFileReason(r.error, Language::English),
              u"The file cannot be opened or read (Permission denied).");
}

TEST(SourceFileWrite, WritesUtf8LinesAndReadsThemBack) {
    TempFolder dir;
    // The empty line and the ideographic space at the end of the comment have to survive, so
    // neither writing nor reading may trim a line.
    const Lines lines = {u"MAIN\tSTART", u"", u"; 日本語\u3000", u"\tEND"};
    ASSERT_FALSE(SourceFile::WriteNative(dir / "a.txt", lines).Failed());
    EXPECT_EQ(ReadBytes(dir / "a.txt"),
              "MAIN\tSTART\n\n; \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x80\x80\n\tEND\n");
    EXPECT_EQ(SourceFile::ReadNative(dir / "a.txt").lines, lines);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"a.txt"});
}

TEST(SourceFileWrite, AWindowsFileSavedBackInItsFormatKeepsItsBytesAndTakesNoForeignCharacter) {
    TempFolder dir;
    const std::string bytes = "; \x93\xFA\x96\x7B\x8C\xEA\r\n\tRET\r\n";
    WriteBytes(dir / "win.txt", bytes);
    SourceReadResult r = SourceFile::ReadNative(dir / "win.txt");
    // If the file were taken for another encoding, the emoji below could be written and the
    // refusal would not be tested.
    ASSERT_EQ(r.format.encoding, SourceEncoding::Cp932);
    ASSERT_FALSE(SourceFile::WriteNative(dir / "win.txt", r.lines, r.format).Failed());
    EXPECT_EQ(ReadBytes(dir / "win.txt"), bytes);

    r.lines.push_back(u"; 🙂");
    const SourceFileError refused = SourceFile::WriteNative(dir / "win.txt", r.lines, r.format);
    EXPECT_EQ(refused.fault, SourceFileFault::Unencodable);
    EXPECT_EQ(refused.line, 3u);
    // The lines have to be encoded before the file is touched: the third one fails, and the disk
    // still holds the two old lines, with no temporary file beside them.
    EXPECT_EQ(ReadBytes(dir / "win.txt"), bytes);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"win.txt"});
}

// Putting a new file in an old one's place asks only for the folder's permission, and root may
// write anyway, so the system would not refuse this save. The writer has to look at the mode
// itself, which is why this test also runs as root.
TEST(SourceFileWrite, AFileWithoutWritePermissionIsRefusedByItsModeForEveryUser) {
    TempFolder dir;
    WriteBytes(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", static_cast<fs::perms>(0444));
    EXPECT_EQ(SourceFile::WriteNative(dir / "ro.txt", {u"new"}).fault, SourceFileFault::ReadOnly);
    EXPECT_EQ(ReadBytes(dir / "ro.txt"), "old\n");
    EXPECT_EQ(ModeOf(dir / "ro.txt"), 0444u);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"ro.txt"});
}

TEST(SourceFileWrite, KeepsThePermissionsOfTheFileItReplaces) {
    TempFolder dir;
    WriteBytes(dir / "shared.txt", "old\n");
    // 0640 differs from the 0644 that the common mask 022 leaves a new file, so a replacement that
    // did not take over the old mode would be noticed.
    fs::permissions(dir / "shared.txt", static_cast<fs::perms>(0640));
    ASSERT_FALSE(SourceFile::WriteNative(dir / "shared.txt", {u"new"}).Failed());
    EXPECT_EQ(ModeOf(dir / "shared.txt"), 0640u);
    EXPECT_EQ(ReadBytes(dir / "shared.txt"), "new\n");

    // A new file gets what the user's mask leaves, as any program's new file does.
    const mode_t saved = ::umask(027);
    // A new file asks for 0666, and the mask 027 takes away group write and everything for others,
    // which leaves 0640. The mask belongs to the whole process, so it is put back before an
    // assertion can leave the test.
    const SourceFileError made = SourceFile::WriteNative(dir / "new.txt", {u"x"});
    ::umask(saved);
    ASSERT_FALSE(made.Failed());
    EXPECT_EQ(ModeOf(dir / "new.txt"), 0640u);
}

TEST(SourceFileWrite, ThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    TempFolder dir;
    WriteBytes(dir / "real.txt", "old\n");
    fs::create_symlink(dir / "real.txt", dir / "link.txt");
    ASSERT_FALSE(SourceFile::WriteNative(dir / "link.txt", {u"new"}).Failed());
    // Renaming a new file onto the link's own path would replace the link and leave real.txt with
    // its old text, so the writer has to find the link's target first.
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadBytes(dir / "real.txt"), "new\n");
}

TEST(SourceFileWrite, AFailureSaysWhyAndLeavesEverythingAsItWas) {
    TempFolder dir;
    WriteBytes(dir / "keep.txt", "old\n");
    fs::create_directory(dir / "SRC");
    fs::create_directory(dir / "gone");
    fs::remove(dir / "gone"); // the folder of the current file was removed meanwhile
    const PathCase kCases[] = {
        {"RemovedFolder", dir / "gone/a.txt", SourceFileFault::FolderMissing},
        {"FileAsFolder", dir / "keep.txt/a.txt", SourceFileFault::FileInPath},
        {"FileAsFolderFurtherUp", dir / "keep.txt/sub/a.txt", SourceFileFault::FileInPath},
        {"Folder", dir / "SRC", SourceFileFault::Folder},
        {"EmptyPath", "", SourceFileFault::FolderMissing},
    };
    for (const PathCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const SourceFileError error = SourceFile::WriteNative(c.path, {u"new"});
        EXPECT_EQ(error.fault, c.fault);
        // The learner is told which file stands in the way.
        EXPECT_EQ(error.notFolder,
                  c.fault == SourceFileFault::FileInPath ? Utf8ToU16(dir / "keep.txt") : u"");
    }
    EXPECT_EQ(ReadBytes(dir / "keep.txt"), "old\n");
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // names.
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"SRC", "keep.txt"}));
    EXPECT_TRUE(fs::is_empty(dir / "SRC"));
}

TEST(SourceFileWrite, AReadOnlyFileOrFolderIsRefusedUntouched) {
    if (RunsAsRoot())
        GTEST_SKIP() << "root writes every file";
    TempFolder dir;
    WriteBytes(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", static_cast<fs::perms>(0444));
    EXPECT_EQ(SourceFile::WriteNative(dir / "ro.txt", {u"new"}).fault, SourceFileFault::ReadOnly);
    EXPECT_EQ(ReadBytes(dir / "ro.txt"), "old\n");

    fs::create_directory(dir / "locked");
    WriteBytes(dir / "locked/a.txt", "old\n");
    // The file in it may still be written by its own mode; it is the folder that takes no new
    // entry, so a save that replaces the file cannot be made.
    fs::permissions(dir / "locked", static_cast<fs::perms>(0555));
    EXPECT_EQ(SourceFile::WriteNative(dir / "locked/a.txt", {u"new"}).fault,
              SourceFileFault::ReadOnly);
    // Write permission is given back so that the folder can be emptied again. The check before it
    // is an EXPECT, which goes on after a failure, so this line is still reached.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(dir / "locked/a.txt"), "old\n");
    EXPECT_EQ(Names(dir / "locked"), std::vector<std::string>{"a.txt"});
}

} // namespace
} // namespace orvanta
