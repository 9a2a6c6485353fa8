#include "foundation/PrepareSrcLines.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstddef>

namespace orvanta {

namespace {

/// Whole-line comments: a first-column ";" or one separator and ";" empty the row; a ";" after
/// any run of separators cuts the row there. Other rows keep their comments for the per-program
/// cut, which knows where character constants are.
void RemoveCommentOfRow(std::u16string &row) {
    if (row.empty())
        return;
    if (row[0] == u';' || (row.size() > 1 && IsBlankOrTab(row[0]) && row[1] == u';')) {
        row.clear();
        return;
    }
    const std::size_t first = row.find_first_not_of(u" \t");
    if (first != std::u16string::npos && row[first] == u';')
        row.resize(first);
}

} // namespace

std::vector<std::u16string> CutMoziKazuALine(const std::vector<std::u16string> &lines, int n) {
    // A row never holds more than the line buffer's 100 characters, whatever width is asked.
    const int width = std::min(n, kPreparedRowChars + 1);
    const std::size_t keep = width > 0 ? static_cast<std::size_t>(width - 1) : 0;
    std::vector<std::u16string> rows;
    rows.reserve(lines.size());
    for (const std::u16string &line : lines)
        rows.push_back(line.substr(0, std::min(keep, line.size())));
    return rows;
}

std::vector<std::u16string> PrepareSrcLines(const std::vector<std::u16string> &editorLines) {
    std::vector<std::u16string> trimmed;
    trimmed.reserve(editorLines.size());
    for (const std::u16string &line : editorLines)
        trimmed.push_back(TrimRight(line));

    std::vector<std::u16string> rows = CutMoziKazuALine(trimmed, kPreparedRowChars + 1);
    for (std::u16string &row : rows)
        RemoveCommentOfRow(row);

    // MemoRealLastLine: up to the last non-empty row, at least one row so that file reading
    // meets an empty source instead of no source at all.
    const auto last = std::find_if(rows.rbegin(), rows.rend(),
                                   [](const std::u16string &row) { return !row.empty(); });
    const std::size_t realLastLine =
        std::max<std::size_t>(1, static_cast<std::size_t>(rows.rend() - last));
    rows.resize(realLastLine);
    return rows;
}

} // namespace orvanta
