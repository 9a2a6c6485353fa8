#pragma once
// What a one-line box takes from a paste, and what a file name may hold. A name copied from a
// terminal or an editor comes with its line break; a one-line box shows none, so the learner
// would save under a name with a character they cannot see. Every one-line box's paste and the
// file dialog's name go through `PastedIntoOneLine`; a name that still holds a character that is
// not shown (`HoldsControlCharacter`: a tab, say) is refused where a file would take it.

#include <string>
#include <string_view>

namespace orvanta {

/// `text` with its line breaks and the blanks around them dropped: "nl.txt\n" and "a \r\n b.txt"
/// give "nl.txt" and "ab.txt". Breaks are CR, LF, VT, FF, NEL and the line and paragraph
/// separators; blanks the space, the tab and the ideographic space.
[[nodiscard]] std::u16string PastedIntoOneLine(std::u16string_view text);

/// Whether `text` holds a control character (U+0000-U+001F, U+007F-U+009F) or a line or paragraph
/// separator: characters a box does not show as they are.
[[nodiscard]] bool HoldsControlCharacter(std::u16string_view text);

} // namespace orvanta
