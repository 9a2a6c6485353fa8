#pragma once
// Reading the main window's help page beside the window's own tables: a part of the page, the
// cells of a table as a reader sees them, and a menu caption as the help quotes it.

#include "support/Pattern.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orvanta::test {

/// The page `name` of the help folder of `language` ("en" or "ja"), as bytes; empty when missing.
inline std::string HelpPage(const char *language, const char *name) {
    const std::filesystem::path file =
        std::filesystem::path(ORVANTA_PROJECT_DIR) / "Help_html" / language / name;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The part of `html` from the element with id `id` to the first `end` after it; empty without.
inline std::string PartWithId(const std::string &html, const std::string &id,
                              const std::string &end) {
    const std::size_t from = html.find("id=\"" + id + "\"");
    if (from == std::string::npos)
        return {};
    const std::size_t to = html.find(end, from);
    return html.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

/// The words a reader sees: the tags dropped, the entities read back.
inline std::string Shown(const std::string &html) {
    static const Pattern kTag("<[^>]*>");
    std::string text = kTag.Replace(html, "");
    for (const auto &[entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), c);
    }
    return text;
}

/// The data rows of the first table in `part`, each a list of its cells as shown.
inline std::vector<std::vector<std::string>> TableRows(const std::string &part) {
    static const Pattern kRow("<tr>([\\s\\S]*?)</tr>");
    static const Pattern kCell("<td>([\\s\\S]*?)</td>");
    std::vector<std::vector<std::string>> rows;
    const std::size_t end = part.find("</table>");
    const std::string table = part.substr(0, end);
    for (const Found &r : kRow.All(table)) {
        std::vector<std::string> cells;
        for (const Found &c : kCell.All(r[1]))
            cells.push_back(Shown(c[1]));
        if (!cells.empty())
            rows.push_back(cells);
    }
    return rows;
}

/// The parts of a cell that names several things at once: "Find / Replace".
inline std::vector<std::string> Parts(const std::string &cell) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = cell.find(" / "); at != std::string::npos; at = cell.find(" / ", from)) {
        parts.push_back(cell.substr(from, at - from));
        from = at + 3;
    }
    parts.push_back(cell.substr(from));
    return parts;
}

/// A menu caption as the help quotes it: without its access key ("(&O)", "&") and its "...".
inline std::string Quoted(const std::string &caption) {
    static const Pattern kAccessKey(R"(\s*\(&.\)|&|\.\.\.)");
    const std::string text = kAccessKey.Replace(caption, "");
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace orvanta::test
