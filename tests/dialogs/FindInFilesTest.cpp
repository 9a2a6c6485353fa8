// The walk of find in files over a folder tree and the two ways of keeping files: which folders
// are entered and in what order, which files a name or a string keeps, and the files passed by.
#include "support/TestSupport.h"

#include "FindInFilesTree.h"

#include "dialogs/FindInFiles.h"
#include "platform/BusyWork.h"
#include "platform/ServiceSlot.h"
#include "platform/SourceFile.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using Texts = std::vector<std::u16string>;
using test::FindInFilesTree;

// The order that the walk's folder lists follow. It must never put two texts before each other, so
// the folded case and the tie are both tried in the two directions.
TEST(FolderOrderLess, FoldsAsciiCaseAndBreaksTiesByTheText) {
    struct Case {
        const char *name;
        std::u16string a;
        std::u16string b;
        bool less;
    };
    // By code unit "B" (0x42) would come before "a" (0x61); folding turns that round. "Doc" and
    // "doc" are equal once folded, so the plain texts decide and D (0x44) goes before d (0x64).
    const Case kCases[] = {
        {"CaseFolded", u"a", u"B", true},
        {"CaseFoldedBack", u"B", u"a", false},
        {"PrefixFirst", u"SRC", u"SRC/a", true},
        {"FolderBeforeItsSiblingsByName", u"SRC/a/z", u"SRC/b", true},
        {"TieUpperFirst", u"Doc", u"doc", true},
        {"TieNotBothWays", u"doc", u"Doc", false},
        {"EqualTexts", u"x", u"x", false},
        {"NonAsciiByCodeUnit", u"\u00c9", u"\u00e9", true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FolderOrderLess(c.a, c.b), c.less);
    }
}

// The tree holds a hidden folder and a link to SRC itself. Following that link would lead the walk
// back into the same folder again and again.
TEST(ListSearchFiles, WalksTheFoldersInOrderPastHiddenFoldersAndLinks) {
    const FindInFilesTree tree;
    Texts folders;
    ListSubDirsRecursive(tree.Src(), folders);
    // A folder comes right before the folders inside it. Doc stands after b because case is
    // folded; by code unit its capital would put it first.
    EXPECT_EQ(folders,
              (Texts{tree.InSrc(u"a"), tree.InSrc(u"a/z"), tree.InSrc(u"b"), tree.InSrc(u"Doc")}));

    SearchFiles files;
    ASSERT_EQ(ListSearchFiles(tree.Src(), files), FileListFault::None);
    // The folder's own files first, hidden ones included, then folder by folder.
    EXPECT_EQ(files.paths, (Texts{tree.InSrc(u".x.txt"), tree.InSrc(u"a.c"), tree.InSrc(u"a.CASL"),
                                  tree.InSrc(u"Exam.TXT"), tree.InSrc(u"Exam2018.txt"),
                                  tree.InSrc(u"a/a.txt"), tree.InSrc(u"a/z/z.cas"),
                                  tree.InSrc(u"b/b.asm"), tree.InSrc(u"Doc/Notes.txt")}));
    // Names and paths run in parallel: the entry at an index in one list belongs to the entry at
    // that index in the other.
    EXPECT_EQ(files.names, (Texts{u".x.txt", u"a.c", u"a.CASL", u"Exam.TXT", u"Exam2018.txt",
                                  u"a.txt", u"z.cas", u"b.asm", u"Notes.txt"}));
}

TEST(ListSearchFiles, AMissingFolderAndAnEmptyTreeAreFaults) {
    const test::TempFolder root;
    const std::u16string folder = Utf8ToU16(root.Path().string());
    // The inner folder makes the point that a tree of folders without a single file is still
    // empty.
    std::filesystem::create_directories(root.Path() / "empty/inner");
    SearchFiles files;
    EXPECT_EQ(ListSearchFiles(folder + u"/missing", files), FileListFault::NoFolder);
    EXPECT_EQ(ListSearchFiles(folder + u"/empty", files), FileListFault::Empty);
    EXPECT_TRUE(files.paths.empty());
}

// A long walk has to let waiting window messages through now and then, and it counts the entries
// it passes to know when.
TEST(ListSearchFiles, ALongWalkLetsTheWindowsPaint) {
    const test::TempFolder root;
    for (int i = 0; i < 300; ++i)
        test::WriteBytes(root / ("f" + std::to_string(i) + ".txt"), "x\n");
    RecordingBusyWork busy;
    ScopedService<BusyWork> slot(busy);
    // The count of entries carries on from walk to walk, so it is set back first; otherwise walks
    // of earlier tests would shift the number of pumps.
    RestartWalkPump();
    SearchFiles files;
    ASSERT_EQ(ListSearchFiles(Utf8ToU16(root.Path().string()), files), FileListFault::None);
    ASSERT_EQ(files.paths.size(), 300u);
    // 300 entries to find the folders, 300 to list the files.
    EXPECT_EQ(busy.pumps, 600 / kWalkEntriesPerPump);
}

TEST(KeepFilesByName, KeepsNamesHoldingThePartCaseSensitively) {
    const FindInFilesTree tree;
    struct Case {
        const char *name;
        std::u16string part;
        Texts names;
    };
    // ".c" finds a.c and z.cas but not a.CASL, so the part may stand anywhere in the name and its
    // case counts. An empty part is held by every name and drops nothing.
    const Case kCases[] = {
        {"LowerCaseFindsNothing", u"exam", {}},
        {"AnyExtension", u"Exam", {u"Exam.TXT", u"Exam2018.txt"}},
        {"ExtensionCaseCounts", u".c", {u"a.c", u"z.cas"}},
        {"HiddenFileInASearchedFolder", u".x", {u".x.txt"}},
        {"EmptyKeepsAll",
         u"",
         {u".x.txt", u"a.c", u"a.CASL", u"Exam.TXT", u"Exam2018.txt", u"a.txt", u"z.cas", u"b.asm",
          u"Notes.txt"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Listed afresh for each case, because KeepFilesByName removes entries from the very lists
        // it is given.
        SearchFiles files;
        ASSERT_EQ(ListSearchFiles(tree.Src(), files), FileListFault::None);
        KeepFilesByName(c.part, files);
        EXPECT_EQ(files.names, c.names);
        ASSERT_EQ(files.paths.size(), files.names.size());
        // Equal lengths alone would not show that the right entries went, so each path must still
        // end in its own name.
        for (std::size_t i = 0; i < files.paths.size(); ++i)
            EXPECT_TRUE(files.paths[i].ends_with(u"/" + files.names[i]));
    }
}

TEST(IsSearchedSource, TakesTheFiveExtensionsWithoutRegardToCase) {
    struct Case {
        std::u16string name;
        bool read;
    };
    // What follows the last full stop decides, so a.txt.bak is out, and so is txt, which has no
    // full stop. A name that is nothing but an extension, .txt, counts as a source.
    const Case kCases[] = {
        {u"a.txt", true}, {u"Exam.TXT", true},   {u"a.CASL", true}, {u"b.asm", true},
        {u"z.Cas", true}, {u"q.asl", true},      {u"a.c", false},   {u"a.casl2", false},
        {u"txt", false},  {u"a.txt.bak", false}, {u".txt", true},   {u"a.", false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.name));
        EXPECT_EQ(IsSearchedSource(c.name), c.read);
    }
}

// A file is kept when one of its lines holds the text, and the index of the first such line is
// noted for it.
TEST(KeepFilesWithString, KeepsSourcesWithTheTextAndNotesTheirFirstLine) {
    const FindInFilesTree tree;
    tree.Write("Exam.TXT", "A\tSTART\n\tLD\tGR1,X\nKEY\tDC\t1\n\tRET\n\tNOP\n\tNOP\nKEY2\tDC\t2\n");
    tree.Write("a.CASL", "KEY\n");
    tree.Write("a.c", "KEY\n");          // not a source: never read
    tree.Write("Exam2018.txt", "key\n"); // case-sensitive
    tree.Write("b/b.asm", "B\tDS\t1\n"); // no match
    SearchFiles files;
    ASSERT_EQ(ListSearchFiles(tree.Src(), files), FileListFault::None);
    KeepFilesWithString(u"KEY", files);
    EXPECT_EQ(files.names, (Texts{u"a.CASL", u"Exam.TXT"}));
    EXPECT_EQ(files.paths, (Texts{tree.InSrc(u"a.CASL"), tree.InSrc(u"Exam.TXT")}));
    // Only the first of the lines 3 and 7: index 2.
    EXPECT_EQ(files.lines, (std::vector<int>{0, 2}));
}

TEST(KeepFilesWithString, AnEmptyTextFindsTheFirstLineOfEveryNonEmptySource) {
    const FindInFilesTree tree;
    // A file without any bytes has no first line to find, so even the empty text does not keep it.
    tree.Write("a.CASL", "");
    SearchFiles files;
    ASSERT_EQ(ListSearchFiles(tree.Src(), files), FileListFault::None);
    KeepFilesWithString(u"", files);
    EXPECT_EQ(files.names, (Texts{u".x.txt", u"Exam.TXT", u"Exam2018.txt", u"a.txt", u"z.cas",
                                  u"b.asm", u"Notes.txt"}));
    // Seven zeros, one for each file kept: the tree's nine listed files less a.c, which is no
    // source, and the empty a.CASL.
    EXPECT_EQ(files.lines, std::vector<int>(7, 0));
}

TEST(KeepFilesWithString, FilesTheReaderRefusesArePassedBySilently) {
    const FindInFilesTree tree;
    // The length 6 takes in the NUL and the line break after it; without it the string would end
    // at KEY and its line break, and the file would be readable.
    tree.Write("Exam.TXT", std::string("KEY\n\0\n", 6));                         // a NUL byte
    // The four bytes of the first line bring the file just over the limit. Both refused files
    // begin with KEY, so it is the refusal that keeps them out and not a missing match.
    tree.Write("Exam2018.txt", "KEY\n" + std::string(kMaxSourceFileBytes, ' ')); // too large
    tree.Write("b/b.asm", "\tNOP\nKEY\n");
    SearchFiles files;
    ASSERT_EQ(ListSearchFiles(tree.Src(), files), FileListFault::None);
    KeepFilesWithString(u"KEY", files);
    EXPECT_EQ(files.names, Texts{u"b.asm"});
    EXPECT_EQ(files.lines, std::vector<int>{1});
    // A search over many files must not stop at each unreadable one with a message.
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

TEST(KeepFilesWithString, AFileWithoutReadPermissionIsPassedBy) {
    // Permission bits do not hold root back, so the file would be read and the expectation below
    // would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const FindInFilesTree tree;
    tree.Write("Exam.TXT", "KEY\n");
    tree.Write("b/b.asm", "KEY\n");
    // Taken away after the writing, which needs the permission itself. The folder's own rights are
    // untouched, so the file can still be listed and later deleted.
    std::filesystem::permissions(U16ToUtf8(tree.InSrc(u"Exam.TXT")), std::filesystem::perms::none);
    SearchFiles files;
    ASSERT_EQ(ListSearchFiles(tree.Src(), files), FileListFault::None);
    KeepFilesWithString(u"KEY", files);
    EXPECT_EQ(files.names, Texts{u"b.asm"});
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

} // namespace
} // namespace orvanta
