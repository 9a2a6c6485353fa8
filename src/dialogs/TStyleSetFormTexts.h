#pragma once
// The texts of the memory display style dialog.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::style_set_texts {

/// The window's caption, the same in both languages.
inline constexpr std::u16string_view kCaption = u"表示スタイルの設定";
extern const JaEn kGroupCaption;
/// The three styles' items and their hints, the same in both languages.
extern const std::array<std::u16string_view, 3> kItems;
extern const std::array<std::u16string_view, 3> kItemHints;
extern const JaEn kAppliedCaption;
inline constexpr std::u16string_view kOkCaption = u"O&K";
extern const JaEn kCancelCaption;
inline constexpr std::u16string_view kHelpCaption = u"&Help";
inline constexpr std::u16string_view kHelpKeyword = u"図形表示";
/// A display-style flag below 0 read from the file: this box, and the key's default instead.
extern const std::u16string_view kFlagNotSet;

} // namespace orvanta::style_set_texts
