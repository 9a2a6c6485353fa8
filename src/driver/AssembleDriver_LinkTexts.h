#pragma once
// Texts of the placement of the programs and of the loader. Marks: {e} the words the programs
// need, {k} a 1-based line number.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

#include <string_view>

namespace orvanta::link_texts {

/// The programs need more than the 6,800 words: the lines of the error, head line included.
extern const explain::BiLines kTooLarge;
/// The box of a negative total (cannot happen: sizes are never negative).
extern const std::u16string_view kNegativeTotal;
/// The loader met a word count no handler leaves: the head (Japanese only) and the line.
extern const std::u16string_view kUnknownWordKazuHead;
extern const std::u16string_view kUnknownWordKazu;

} // namespace orvanta::link_texts
