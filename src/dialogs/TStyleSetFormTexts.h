#pragma once
// The texts of the memory display style dialog.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::style_set_texts {

/// The design's captions, which the dialog is made with (the window's own stays in both
/// languages): Japanese rows only.
[[nodiscard]] std::span<const CaptionRow> DesignTexts();
/// The English captions that replace the design's as the dialog is shown; none in Japanese.
[[nodiscard]] std::span<const CaptionRow> ShownTexts();

/// The three styles' items and their hints, the same in both languages.
extern const std::array<std::u16string_view, 3> kItems;
extern const std::array<std::u16string_view, 3> kItemHints;
inline constexpr std::u16string_view kHelpKeyword = u"図形表示";
/// A display-style flag below 0 read from the file: this box, and the key's default instead.
extern const std::u16string_view kFlagNotSet;

} // namespace orvanta::style_set_texts
