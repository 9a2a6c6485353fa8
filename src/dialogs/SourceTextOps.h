#pragma once
// The editor's text operations that are not file commands: the code of a line or of the whole
// text in capitals, and every line without its trailing blanks. Pure functions of the lines; the
// window applies them to its editor as one undoable edit.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// The line with the letters a-z of its code in capitals. Character constants (from an
/// apostrophe to the next one that is not doubled, or to the end of the line when none closes
/// it) and the comment after a ";" outside them stay as they are, as does every other character,
/// full-width letters included.
[[nodiscard]] std::u16string UpperCaseCodePart(std::u16string_view line);

/// The whole text in capitals: first the text loses its trailing blanks, control characters and
/// line breaks (empty lines at its end go, the last line ends without blanks, other lines keep
/// theirs), then every line becomes `UpperCaseCodePart` of it.
[[nodiscard]] std::vector<std::u16string> UpperCaseAllLines(std::vector<std::u16string> lines);

/// The text without its trailing blanks, control characters and line breaks, as lines.
[[nodiscard]] std::vector<std::u16string> TrimRightText(std::vector<std::u16string> lines);

/// Every line without its trailing characters up to U+0020 (blanks, tabs, control characters);
/// the ideographic blank U+3000 stays.
[[nodiscard]] std::vector<std::u16string> TrimRightEachLine(std::vector<std::u16string> lines);

} // namespace orvanta
