#include "support/TestSupport.h"

#include "HelpHtmlFiles.h"
#include "support/Pattern.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using test::Found;
using test::Pattern;
using test::ProjectDir;
using test::ReadBytes;
using test::TitleOf;

fs::path HelpRoot() {
    return ProjectDir() / "Help_html";
}

std::vector<fs::path> FilesUnder(const fs::path &root) {
    std::vector<fs::path> files;
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file())
            files.push_back(e.path());
    }
    return files;
}

/// Valid UTF-8 survives the trip through UTF-16 unchanged; a malformed, overlong or surrogate
/// sequence does not come back the same.
bool IsValidUtf8(const std::string &bytes) {
    return U16ToUtf8(Utf8ToU16(bytes)) == bytes;
}

/// Every value of an href or src attribute, and of a url() in a style sheet.
std::vector<std::string> LinksOf(const std::string &text) {
    static const Pattern kLink(
        R"re(\b(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)')|url\(\s*['"]?([^'")]*))re");
    std::vector<std::string> links;
    for (const Found &found : kLink.All(text)) {
        for (std::size_t group = 1; group <= 3; ++group) {
            if (found.taken.at(group))
                links.push_back(found[group]);
        }
    }
    return links;
}

/// A link that leaves the help folder's own files: a scheme ("http:", "file:", "mailto:") or an
/// absolute path.
bool IsExternal(const std::string &link) {
    static const Pattern kScheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    return link.starts_with('/') || kScheme.Finds(link);
}

/// Checks one link of `from`: relative, to an existing file, and to an existing id when it
/// names a fragment.
void ExpectLinkResolves(const fs::path &from, const std::string &link) {
    SCOPED_TRACE(link);
    ASSERT_FALSE(link.empty());
    ASSERT_FALSE(IsExternal(link));
    const std::size_t hash = link.find('#');
    const std::string file = link.substr(0, hash);
    const fs::path target = file.empty() ? from : from.parent_path() / file;
    ASSERT_TRUE(fs::is_regular_file(target));
    if (hash != std::string::npos) {
        const std::string id = "id=\"" + link.substr(hash + 1) + "\"";
        EXPECT_NE(ReadBytes(target).find(id), std::string::npos) << target;
    }
}

// Each page: valid UTF-8, the language of its folder (the chooser at the top may be either),
// a title, no script, and links only to files of the help folder that exist.
TEST(HelpHtml, EveryPageIsValidAndEveryLinkResolves) {
    static const Pattern kLang(R"re(<html\s+lang="([a-z]+)")re");
    const std::vector<fs::path> files = FilesUnder(HelpRoot());
    int pages = 0;
    for (const fs::path &file : files) {
        SCOPED_TRACE(file.string());
        const std::string bytes = ReadBytes(file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(IsValidUtf8(bytes));
        EXPECT_EQ(bytes.find("<script"), std::string::npos);
        if (file.extension() == ".html") {
            ++pages;
            const std::optional<Found> lang = kLang.First(bytes);
            ASSERT_TRUE(lang.has_value());
            const std::string folder = file.parent_path().filename().string();
            if (folder == "ja" || folder == "en")
                EXPECT_EQ((*lang)[1], folder);
            else
                EXPECT_TRUE((*lang)[1] == "ja" || (*lang)[1] == "en") << (*lang)[1];
            EXPECT_NE(bytes.find("<meta charset=\"utf-8\">"), std::string::npos);
            EXPECT_FALSE(Trim(Utf8ToU16(TitleOf(bytes))).empty());
        } else {
            EXPECT_EQ(file.extension(), ".css");
        }
        for (const std::string &link : LinksOf(bytes))
            ExpectLinkResolves(file, link);
    }
    EXPECT_GT(pages, 2);
}

std::set<std::string> PageNames(const fs::path &folder) {
    std::set<std::string> names;
    for (const fs::path &file : FilesUnder(folder))
        names.insert(file.filename().string());
    return names;
}

// Both languages say the same: each page exists in both, so a switch of the window's language
// never leads to a missing page.
TEST(HelpHtml, BothLanguagesHoldTheSamePages) {
    const std::set<std::string> ja = PageNames(HelpRoot() / "ja");
    EXPECT_FALSE(ja.empty());
    EXPECT_EQ(ja, PageNames(HelpRoot() / "en"));
}

} // namespace
} // namespace orvanta
