#pragma once
// The texts of the load-offset and initial-SP dialog: the design's Japanese captions and items,
// the English ones that replace them, the explanation of Label1 and the hints of both languages.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::mry_offset_texts {

/// The three items of a group.
using Items = std::array<std::u16string_view, 3>;

/// The design's captions, which the dialog is made with: Japanese rows only.
[[nodiscard]] std::span<const CaptionRow> DesignTexts();
/// The texts written as the dialog comes up: the English captions that replace the design's
/// (none in Japanese), the explanation of Label1 and the groups' hints in both languages.
[[nodiscard]] std::span<const CaptionRow> ActivateTexts();

extern const Bilingual<Items> kBinCodeOffsetItems;
extern const Bilingual<Items> kStackAreaOffsetItems;

/// The hints of a group's three buttons, in item order.
extern const Bilingual<Items> kBinCodeOffsetItemHints;
extern const Bilingual<Items> kStackAreaOffsetItemHints;

/// The help topic: by number in English (and for F1), by keyword in Japanese.
inline constexpr int kHelpContext = 50;
inline constexpr std::u16string_view kHelpKeyword = u"オフセット メモリ配置";

} // namespace orvanta::mry_offset_texts
