// Where the learner's own files live, and how that folder is made once with the samples.
#include "support/TestSupport.h"

#include "support/TempFolder.h"

#include "platform/UserFolder.h"

#include <optional>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

TEST(ChooseUserFolder, TheWritableSrcBesideTheProgramElseOrvantaInTheUsersDataFolder) {
    const test::TempFolder tree;
    fs::create_directories(tree.Path() / "copied" / "SRC");
    fs::create_directories(tree.Path() / "bin");
    fs::create_directories(tree.Path() / "project" / "SRC");
    fs::create_directories(tree.Path() / "build");
    // As the build links the project's SRC beside the program.
    fs::create_directory_symlink(tree.Path() / "project" / "SRC", tree.Path() / "build" / "SRC");
    // Made canonical because paths compare by their text, and the folder expected for an SRC
    // beside the program is the resolved one. For the linked SRC that is the project folder, not
    // the build folder holding the link.
    const fs::path copied = fs::canonical(tree.Path() / "copied");
    const fs::path bin = tree.Path() / "bin";
    const fs::path build = tree.Path() / "build";
    const fs::path data = "/usr/share/orvanta";
    struct Case {
        const char *name;
        fs::path program;
        bool writable; ///< the answer for any folder asked about
        std::optional<std::string> xdg, home;
        fs::path folder;
    };
    const std::optional<std::string> none;
    // The rows go down the order of choice: the program's own folder if it has an SRC that may be
    // written, then XDG_DATA_HOME, then .local/share under the home, and at last the installed
    // data folder. An XDG_DATA_HOME that is empty or relative is passed over as if unset, and the
    // relative "home" likewise counts as no home.
    const Case kCases[] = {
        {"SRC beside, writable", copied / "orvanta", true, "/x/data", "/home/u", copied},
        {"SRC linked beside, writable", build / "orvanta", true, "/x/data", "/home/u",
         fs::canonical(tree.Path() / "project")},
        {"SRC beside, read-only", copied / "orvanta", false, "/x/data", "/home/u",
         "/x/data/Orvanta"},
        {"no SRC beside, though the folder is writable", bin / "orvanta", true, "/x/data",
         "/home/u", "/x/data/Orvanta"},
        {"XDG_DATA_HOME unset", bin / "orvanta", false, none, "/home/u",
         "/home/u/.local/share/Orvanta"},
        {"XDG_DATA_HOME empty", bin / "orvanta", false, "", "/home/u",
         "/home/u/.local/share/Orvanta"},
        {"XDG_DATA_HOME relative", bin / "orvanta", false, "data", "/home/u",
         "/home/u/.local/share/Orvanta"},
        {"no home either", bin / "orvanta", false, none, "home", data},
        {"program unknown", "", true, none, "/home/u", "/home/u/.local/share/Orvanta"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<fs::path> asked;
        // Whether a folder can be written is asked through the callback, so the read-only case
        // needs no real permissions, which would not hold back root. The callback also records
        // each folder it is asked about for the check below.
        EXPECT_EQ(ChooseUserFolder(c.program, data, {c.xdg, c.home},
                                   [&](const fs::path &folder) {
                                       asked.push_back(folder);
                                       return c.writable;
                                   }),
                  c.folder);
        // Only an SRC that exists is asked about.
        for (const fs::path &folder : asked)
            EXPECT_EQ(folder, c.program.parent_path() / "SRC");
    }
}

/// A data folder with two samples.
struct Samples {
    // Must stay declared before data, whose initialiser uses its path; members are initialised in
    // the order of their declaration.
    test::TempFolder tree;
    fs::path data = tree.Path() / "share";
    Samples() {
        fs::create_directories(data / "SRC");
        test::WriteBytes((data / "SRC" / "A.txt").string(), "sample A\n");
        test::WriteBytes((data / "SRC" / "B.txt").string(), "sample B\n");
    }
};

TEST(MakeUserFolder, MakesSrcWithCopiesOfTheSamplesOnceAndNeverOverwritesThem) {
    const Samples s;
    // None of these levels exists yet, so the call has to make the parents as well.
    const fs::path user = s.tree.Path() / "home" / ".local" / "share" / "Orvanta";

    const UserFolderMade first = MakeUserFolder(user, s.data);
    EXPECT_EQ(first.folder, user);
    EXPECT_EQ(first.trouble, UserFolderTrouble::None) << first.error.message();
    EXPECT_EQ(test::ReadBytes((user / "SRC" / "A.txt").string()), "sample A\n");
    EXPECT_EQ(test::ReadBytes((user / "SRC" / "B.txt").string()), "sample B\n");

    // The learner changes one sample and deletes the other; a later start leaves both so.
    test::WriteBytes((user / "SRC" / "A.txt").string(), "my work\n");
    fs::remove(user / "SRC" / "B.txt");
    // An SRC that is already there is left alone as a whole: A.txt keeps the learner's text, and
    // B.txt is not brought back although the samples still hold it.
    const UserFolderMade later = MakeUserFolder(user, s.data);
    EXPECT_EQ(later.folder, user);
    EXPECT_EQ(later.trouble, UserFolderTrouble::None);
    EXPECT_EQ(test::ReadBytes((user / "SRC" / "A.txt").string()), "my work\n");
    EXPECT_FALSE(fs::exists(user / "SRC" / "B.txt"));
    // The learner's file is a copy and not a link, so writing to it left the sample as it was.
    EXPECT_EQ(test::ReadBytes((s.data / "SRC" / "A.txt").string()), "sample A\n");
}

TEST(MakeUserFolder, AFolderThatCannotBeMadeIsNamedAndTheDataFolderStandsInItsPlace) {
    const Samples s;
    // A file where the folder would go: no permission needed, so it fails as root too.
    test::WriteBytes((s.tree.Path() / "taken").string(), "a file\n");
    // A path below a regular file can never become a folder, which makes the failure certain on
    // any machine.
    const fs::path user = s.tree.Path() / "taken" / "Orvanta";

    const UserFolderMade made = MakeUserFolder(user, s.data);
    // The caller still gets a folder it can use; the trouble, the path that failed and the
    // system's error come beside it.
    EXPECT_EQ(made.folder, s.data);
    EXPECT_EQ(made.trouble, UserFolderTrouble::FolderNotMade);
    // The path named is the SRC folder that was wanted, not the file that stood in the way.
    EXPECT_EQ(made.failed, user / "SRC");
    EXPECT_TRUE(made.error);
    // The file in the way must survive: it is neither removed nor replaced to make room.
    EXPECT_EQ(test::ReadBytes((s.tree.Path() / "taken").string()), "a file\n");
}

} // namespace
} // namespace orvanta
