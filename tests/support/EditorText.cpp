/*
 * Cuts a text into editor lines and loads them into the fake window.
 */
#include "support/EditorText.h"

#include "foundation/PrepareSrcLines.h"
#include "support/FakeMainFormHost.h"

namespace orvanta::test {

std::vector<std::u16string> SplitEditorLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t from = 0;
    for (std::size_t nl = text.find(u'\n'); nl != std::u16string_view::npos;
         nl = text.find(u'\n', from)) {
        lines.emplace_back(text.substr(from, nl - from));
        from = nl + 1;
    }
    // Runs for an empty text too, giving one empty line.
    lines.emplace_back(text.substr(from));
    return lines;
}

void SetEditorLines(FakeMainFormHost &host, const std::vector<std::u16string> &lines) {
    host.memoLines = lines;
    // memoLines keeps the tabs; only this copy is expanded.
    host.mslNtab = PrepareSrcLines(lines);
}

} // namespace orvanta::test
