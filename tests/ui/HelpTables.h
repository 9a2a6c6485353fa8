#pragma once
// Reading the main window's help page beside the window's own tables: a part of the page, the
// cells of a table as a reader sees them, and a menu caption as the help quotes it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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
    static const std::regex kTag("<[^>]*>");
    std::string text = std::regex_replace(html, kTag, "");
    for (const auto &[entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), c);
    }
    return text;
}

/// The data rows of the first table in `part`, each a list of its cells as shown.
inline std::vector<std::vector<std::string>> TableRows(const std::string &part) {
    static const std::regex kRow("<tr>([\\s\\S]*?)</tr>");
    static const std::regex kCell("<td>([\\s\\S]*?)</td>");
    std::vector<std::vector<std::string>> rows;
    const std::size_t end = part.find("</table>");
    const std::string table = part.substr(0, end);
    for (auto r = std::sregex_iterator(table.begin(), table.end(), kRow);
         r != std::sregex_iterator(); ++r) {
        const std::string row = (*r)[1].str();
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(row.begin(), row.end(), kCell);
             c != std::sregex_iterator(); ++c)
            cells.push_back(Shown((*c)[1].str()));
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
    static const std::regex kAccessKey(R"(\s*\(&.\)|&|\.\.\.)");
    const std::string text = std::regex_replace(caption, kAccessKey, "");
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace orvanta::test
