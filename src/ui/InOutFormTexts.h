#pragma once
// The texts of the IN and OUT macros' windows in both languages.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace orvanta::in_out_texts {

// Each window is made with its Japanese design; as it is created, the rows of its language are
// written over it. The windows' own rows go by their form names.

// ---- the input window -----------------------------------------------------------------------

/// The input window's design: Japanese rows only.
[[nodiscard]] std::span<const CaptionRow> InDesignTexts();
/// The input window's texts written as it is created: the advice and its hint in both languages,
/// the rest in English only.
[[nodiscard]] std::span<const CaptionRow> InCreatedTexts();
/// The counter's word after the count of `n` characters typed.
[[nodiscard]] std::u16string_view CountWord(Language lang, std::size_t n);
/// The counter's word after the count, after a click into the edit.
[[nodiscard]] std::u16string_view CountWordAfterClick(Language lang);

// ---- the output window ----------------------------------------------------------------------

/// The output window's design: Japanese rows only (OK reads the same in English).
[[nodiscard]] std::span<const CaptionRow> OutDesignTexts();
/// The output window's texts written as it is created: the box's hint in both languages, the
/// rest in English only.
[[nodiscard]] std::span<const CaptionRow> OutCreatedTexts();

} // namespace orvanta::in_out_texts
