/*
 * Changes lines of source text without touching the editor: each function works on its own copy
 * and returns the result. UpperCaseAllLines trims the end of the text first and then runs
 * UpperCaseCodePart on each remaining line.
 */
#include "dialogs/SourceTextOps.h"

#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

// "ld gr1,='a;b' ; x" becomes "LD GR1,='a;b' ; x": the first semicolon lies in a constant and is
// passed over, the second ends the scan. The length never changes, so columns stay valid.
std::u16string UpperCaseCodePart(std::u16string_view line) {
    std::u16string out(line);
    bool inConstant = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char16_t c = out[i];
        if (inConstant) {
            if (c == u'\'') {
                // "''" inside a constant stands for one apostrophe and does not close it.
                if (i + 1 < out.size() && out[i + 1] == u'\'')
                    ++i;
                else
                    inConstant = false;
            }
        } else if (c == u'\'') {
            inConstant = true;
        } else if (c == u';') {
            break; // the comment runs to the end of the line
        } else {
            out[i] = AsciiToUpper(c);
        }
    }
    return out;
}

std::vector<std::u16string> TrimRightText(std::vector<std::u16string> lines) {
    const auto blank = [](const std::u16string &line) {
        return std::all_of(line.begin(), line.end(), IsTrimSpace);
    };
    while (!lines.empty() && blank(lines.back()))
        lines.pop_back();
    // The loop may have removed every line, and back() on an empty vector is undefined.
    if (!lines.empty())
        lines.back() = TrimRight(lines.back());
    return lines;
}

std::vector<std::u16string> UpperCaseAllLines(std::vector<std::u16string> lines) {
    lines = TrimRightText(std::move(lines));
    for (std::u16string &line : lines)
        line = UpperCaseCodePart(line);
    return lines;
}

std::vector<std::u16string> TrimRightEachLine(std::vector<std::u16string> lines) {
    for (std::u16string &line : lines)
        line = TrimRight(line);
    return lines;
}

} // namespace orvanta
