#pragma once
// The clean-up of a source text typed with a Japanese input method: full-width characters
// outside character constants and comments become ASCII blanks, and a line that begins with an
// op code in its first column gets a tab in front.

#include <string>

namespace orvanta {

class TMemo;

/// Cleans the editor's whole text (right-trimmed first) as one step the user can undo; 0.
int ZenToHanSpaceExe(TMemo &memo);

/// One line cleaned: the blanks, then the tab before an op code.
[[nodiscard]] std::u16string ZenToHanSpaceLine(const std::u16string &line);

} // namespace orvanta
