#pragma once
// The op code of a source row read as it stands, comment and all. The checks of a semicolon
// glued to an op code without operand (RET;, NOP;, RPUSH;, RPOP;, START;, END;) and the search
// for a RET run on rows whose comment is still there, since the comment is cut later and the
// glued semicolon is the very slip they look for. They read the op-code field only, so a comment
// that quotes "RPOP;" or an operand such as RETSUB says nothing about the line's op code.

#include "platform/Text.h"

#include <cstddef>
#include <string_view>

namespace orvanta {

/// The op-code field of a row: the word after the label (a row that begins with a blank or a tab
/// has no label), up to the next blank or tab or the end of the row (a NUL ends it too). A
/// semicolon glued to the op code stays in the word: "L1 RET;back" gives "RET;back".
[[nodiscard]] constexpr std::u16string_view OpCodeOfRow(std::u16string_view row) {
    const std::size_t nul = row.find(u'\0');
    const std::u16string_view text = nul == std::u16string_view::npos ? row : row.substr(0, nul);
    std::size_t k = 0;
    while (k < text.size() && !IsBlankOrTab(text[k]))
        ++k; // the label
    while (k < text.size() && IsBlankOrTab(text[k]))
        ++k;
    const std::size_t first = k;
    while (k < text.size() && !IsBlankOrTab(text[k]))
        ++k;
    return text.substr(first, k - first);
}

/// Whether the row's op code is `op` with a semicolon glued to it ("RET;", "RET;comment").
[[nodiscard]] constexpr bool OpCodeGluedToSemiColon(std::u16string_view row,
                                                    std::u16string_view op) {
    const std::u16string_view field = OpCodeOfRow(row);
    return field.size() > op.size() && field.starts_with(op) && field[op.size()] == u';';
}

} // namespace orvanta
