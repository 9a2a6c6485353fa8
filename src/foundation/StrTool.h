#pragma once
// Character tests and edits on UTF-16 text: the scan of a quoted character constant, blank
// tests, trimming the end of a line and the conversion to an 8-bit (UTF-8) text.

#include "platform/Text.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanta {

class TStrTool {
public:
    constexpr TStrTool() = default;

    /// Scans the character constant whose opening apostrophe is at MoziConstStart. Returns the
    /// index after the closing apostrophe (a doubled apostrophe stays inside the constant) and
    /// sets MoziConstEnd, MoziConstLen and MoziConstClosed; at the end of the text (or its first
    /// zero) returns that index with MoziConstClosed false and the other two unchanged.
    int ScanMoziConst(std::u16string_view text);

    [[nodiscard]] static bool IsTabOrSpace(char16_t c) { return IsBlankOrTab(c); }
    /// Tab, blank or the full-width space U+3000.
    [[nodiscard]] static bool IsTabSpaceZenSpace(char16_t c) {
        return IsTabOrSpace(c) || c == u'\u3000';
    }

    /// Drops trailing tabs, blanks and full-width spaces; returns the new length.
    static int TrimRight(std::u16string &text);
    /// The same on a zero-terminated row (the whole span when it holds no zero): the zero is
    /// written after the last kept character when the row has room for it.
    static int TrimRight(std::span<char16_t> row);

    /// The text as UTF-8; any length, no fixed buffer.
    [[nodiscard]] static std::string WStrToStr(std::u16string_view w);

    int MoziConstStart = 0; ///< index of the opening apostrophe; set before each scan
    int MoziConstLen = 0;   ///< closing index minus MoziConstStart
    int MoziConstEnd = 0;   ///< index of the closing apostrophe
    bool MoziConstClosed = false;
};

/// The single string tool.
extern constinit TStrTool StrTool;

} // namespace orvanta
