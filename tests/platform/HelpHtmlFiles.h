#pragma once
// Reading the help pages of the source tree in the help tests: where they are, a file's bytes and
// a page's title.

#include "platform/Text.h"
#include "support/Pattern.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::test {

/// The folder that holds Help_html/, as the program's current folder does.
inline std::filesystem::path ProjectDir() {
    return ORVANTA_PROJECT_DIR;
}

/// A path of the help map ("Help_html/ja/run.html") under the project folder.
inline std::filesystem::path HelpFile(const std::u16string &relative) {
    return ProjectDir() / std::filesystem::path(U16ToUtf8(relative));
}

/// The pages (.html files) under `folder` and its subfolders, in the order of their paths.
inline std::vector<std::filesystem::path> HtmlPagesUnder(const std::filesystem::path &folder) {
    std::vector<std::filesystem::path> pages;
    for (const std::filesystem::directory_entry &e :
         std::filesystem::recursive_directory_iterator(folder)) {
        if (e.is_regular_file() && e.path().extension() == ".html")
            pages.push_back(e.path());
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

/// The whole file as bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The text of the page's <title> element; empty when it has none.
inline std::string TitleOf(const std::string &html) {
    static const Pattern kTitle("<title>([^<]*)</title>");
    const std::optional<Found> m = kTitle.First(html);
    return m ? (*m)[1] : std::string();
}

} // namespace orvanta::test
