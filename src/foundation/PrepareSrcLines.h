#pragma once
// The editor's lines as the assembler reads them on the Assemble road: trailing white space
// trimmed, each line cut to its row, whole-line comments removed and empty lines at the end
// dropped. The result is the prepared source list that file reading consumes.

#include <string>
#include <vector>

namespace orvanta {

/// Characters a prepared row keeps: a row receives the first 100 characters of a line and is
/// terminated at position 99.
inline constexpr int kPreparedRowChars = 99;

/// Every line cut to at most n - 1 characters (the first n copied, the row terminated at n - 1);
/// one row per editor line, in order. A width above 100 counts as 100.
[[nodiscard]] std::vector<std::u16string> CutMoziKazuALine(const std::vector<std::u16string> &lines,
                                                           int n);

/// The prepared source list of the editor's lines. Trailing characters up to U+0020 are trimmed
/// (a trailing full-width space stays), lines are cut to 99 characters, a line that begins with
/// ";" or with one blank or tab and ";" becomes empty, an indented comment keeps only its
/// indentation, and the list ends at its last non-empty line (a row of blanks counts). Never
/// empty: without any such line it is one empty line. Its size is MemoRealLastLine.
[[nodiscard]] std::vector<std::u16string>
PrepareSrcLines(const std::vector<std::u16string> &editorLines);

} // namespace orvanta
