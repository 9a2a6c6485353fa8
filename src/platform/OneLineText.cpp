/*
 * Cleans a pasted text in a single pass over its characters, and separately tests a text for
 * characters that a box does not show.
 */
#include "platform/OneLineText.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' ||
           c == u'\u2028' || c == u'\u2029';
}

constexpr bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

} // namespace

std::u16string PastedIntoOneLine(std::u16string_view text) {
    std::u16string line;
    line.reserve(text.size());
    // Stays set through a run of breaks and blanks until another character is kept. Blanks away
    // from a break survive: "a b\n\t c" gives "a bc".
    bool afterBreak = false;
    for (const char16_t c : text) {
        if (IsLineBreak(c)) {
            // The blanks before the break go with it; those after it go as they come.
            while (!line.empty() && IsBlank(line.back()))
                line.pop_back();
            afterBreak = true;
        } else if (!(afterBreak && IsBlank(c))) {
            line.push_back(c);
            afterBreak = false;
        }
    }
    return line;
}

// A tab with no break beside it passes through PastedIntoOneLine and is found here.
bool HoldsControlCharacter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) {
        return c < u' ' || (c >= u'\u007F' && c <= u'\u009F') || c == u'\u2028' || c == u'\u2029';
    });
}

} // namespace orvanta
