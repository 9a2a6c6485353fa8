// Every file and folder the architecture map names exists, so a reader who follows the map never
// looks for a file that was renamed or moved.

#include "support/Pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orvanta::test::Found;
using orvanta::test::Pattern;

const fs::path kProject = ORVANTA_PROJECT_DIR;

// The folders a path of the map may stand in; build output and version control are no part of it.
const char *const kTrees[] = {"src",  "tests",     "tools",   "bench", "fuzz",
                              "docs", "Help_html", "scripts", "cmake", ".ci"};

std::string ReadMap() {
    std::ifstream in(kProject / "docs" / "architecture.md", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A backticked name is a path when it holds a folder or ends in a file's extension and is no
/// placeholder (`<Name>`), no call, no text and no code.
bool IsPath(const std::string &s) {
    static const Pattern kPath(R"(^[A-Za-z0-9_.*/-]+$)");
    static const Pattern kFile(R"(\w\.(h|cpp|sh|html|md|txt|json)$)");
    if (!kPath.Matches(s))
        return false;
    return s.find('/') != std::string::npos || kFile.Finds(s);
}

/// The paths the map names: its backticked names that are paths, and the folders its picture
/// draws.
std::set<std::string> PathsOfTheMap(const std::string &map) {
    std::set<std::string> paths;
    static const Pattern kTicked("`([^`\n]+)`");
    for (const Found &ticked : kTicked.All(map)) {
        if (IsPath(ticked[1]))
            paths.insert(ticked[1]);
    }
    const std::size_t open = map.find("```");
    const std::size_t close = map.find("```", open + 3);
    if (open != std::string::npos && close != std::string::npos) {
        const std::string picture = map.substr(open + 3, close - open - 3);
        static const Pattern kFolder(R"((src|tools|fuzz|bench)/[A-Za-z0-9_/]*)");
        for (const Found &folder : kFolder.All(picture))
            paths.insert(folder[0]);
    }
    return paths;
}

/// Every file and folder of the trees, as paths relative to the project ("src/ui/TMForm.h").
std::vector<std::string> TreePaths() {
    std::vector<std::string> all;
    for (const char *tree : kTrees) {
        if (!fs::exists(kProject / tree))
            continue;
        all.push_back(tree);
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(kProject / tree))
            all.push_back(fs::relative(e.path(), kProject).generic_string());
    }
    for (const fs::directory_entry &e : fs::directory_iterator(kProject)) {
        if (e.is_regular_file())
            all.push_back(e.path().filename().generic_string());
    }
    return all;
}

/// Whether `named` is a path of the tree: from the project's folder, from src/ (as the includes
/// write it), or, for a bare file name, anywhere. A "*" stands for part of one name; a name
/// without an extension may stand for a header and its source.
bool Exists(std::string named, const std::vector<std::string> &tree) {
    if (named.starts_with("./"))
        named.erase(0, 2);
    if (named.ends_with("/"))
        named.pop_back();
    if (named.find('*') == std::string::npos) {
        if (fs::exists(kProject / named) || fs::exists(kProject / "src" / named))
            return true;
        if (named.find('/') == std::string::npos) {
            return std::any_of(tree.begin(), tree.end(),
                               [&](const std::string &p) { return p.ends_with("/" + named); });
        }
    }
    std::string pattern;
    for (char c : named) {
        if (c == '*')
            pattern += "[^/]*";
        else if (std::string_view(".+?()[]{}|^$\\").find(c) != std::string_view::npos)
            pattern += std::string("\\") + c;
        else
            pattern += c;
    }
    const std::string head = named.find('/') == std::string::npos ? "(.*/)?" : "(src/)?";
    const Pattern exact(head + pattern + R"((\.[a-z]+)?)");
    return std::any_of(tree.begin(), tree.end(),
                       [&](const std::string &p) { return exact.Matches(p); });
}

TEST(ArchitectureMap, EveryFileAndFolderItNamesExists) {
    const std::string map = ReadMap();
    ASSERT_FALSE(map.empty()) << "docs/architecture.md cannot be read";
    const std::set<std::string> paths = PathsOfTheMap(map);
    // The map names its layers' folders and the files of its recipes; far fewer means the map
    // lost them or this test no longer finds them.
    EXPECT_GE(paths.size(), 40u);
    const std::vector<std::string> tree = TreePaths();
    std::vector<std::string> missing;
    for (const std::string &p : paths) {
        if (!Exists(p, tree))
            missing.push_back(p);
    }
    EXPECT_TRUE(missing.empty()) << "named in docs/architecture.md but not in the tree: "
                                 << testing::PrintToString(missing);
}

} // namespace
