// Where the program finds its help pages and samples: beside itself, in an installed tree, and
// only then in the current folder, with links followed to the folder that holds them.
#include "support/TestSupport.h"

#include "support/TempFolder.h"

#include "platform/DataFolder.h"

#include <vector>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

TEST(ChooseDataFolder, BesideTheProgramThenInItsInstalledTreeThenTheCurrentFolder) {
    struct Case {
        const char *name;
        std::vector<const char *> folders; ///< made under the test's folder
        std::vector<const char *> links;   ///< "app/X" links to "project/X"
        const char *file;                  ///< a plain file made there; "" for none
        const char *program;               ///< under the test's folder; "" for none known
        const char *found;                 ///< under the test's folder
    };
    // clang-format off
    const Case kCases[] = {
        {"build tree: links to the project", {"project/Help_html", "project/SRC", "app"},
         {"Help_html", "SRC"}, "", "app/orvanta", "project"},
        {"a copy with its folders", {"app/Help_html", "app/SRC"}, {}, "", "app/orvanta", "app"},
        {"only the samples beside it", {"app/SRC"}, {}, "", "app/orvanta", "app"},
        {"installed tree", {"usr/bin", "usr/share/orvanta/Help_html", "usr/share/orvanta/SRC"},
         {}, "", "usr/bin/orvanta", "usr/share/orvanta"},
        {"beside it before the installed tree",
         {"usr/bin/SRC", "usr/share/orvanta/Help_html", "usr/share/orvanta/SRC"}, {}, "",
         "usr/bin/orvanta", "usr/bin"},
        {"a file of that name is no folder", {"usr/bin", "cwd"}, {}, "usr/bin/SRC",
         "usr/bin/orvanta", "cwd"},
        {"neither", {"usr/bin", "cwd"}, {}, "", "usr/bin/orvanta", "cwd"},
        {"program unknown", {"app/SRC", "cwd"}, {}, "", "", "cwd"},
    };
    // clang-format on
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder temp;
        const fs::path root = fs::canonical(temp.Path());
        for (const char *folder : c.folders)
            fs::create_directories(root / folder);
        for (const char *link : c.links)
            fs::create_directory_symlink(root / "project" / link, root / "app" / link);
        if (*c.file != '\0')
            test::WriteBytes((root / c.file).string(), "");
        const fs::path program = *c.program != '\0' ? root / c.program : fs::path();
        EXPECT_EQ(ChooseDataFolder(program, root / "cwd"), root / c.found);
    }
}

} // namespace
} // namespace orvanta
