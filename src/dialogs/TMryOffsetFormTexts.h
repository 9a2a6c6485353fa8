#pragma once
// The texts of the load-offset and initial-SP dialog: the design's Japanese captions and items,
// the English ones that replace them, the explanation of Label1 and the hints of both languages.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::mry_offset_texts {

/// The three items of a group.
using Items = std::array<std::u16string_view, 3>;

extern const JaEn kCaption;
extern const JaEn kBinCodeOffsetCaption;
extern const Bilingual<Items> kBinCodeOffsetItems;
extern const JaEn kStackAreaOffsetCaption;
extern const Bilingual<Items> kStackAreaOffsetItems;
extern const JaEn kOkCaption;
inline constexpr std::u16string_view kCancelCaption = u"&Cancel";
inline constexpr std::u16string_view kHelpCaption = u"&Help";
extern const JaEn kLabel1;

/// The hints of a group and of its three buttons, in item order.
struct GroupHints {
    std::u16string_view group;
    Items items;
};
extern const Bilingual<GroupHints> kBinCodeOffsetHints;
extern const Bilingual<GroupHints> kStackAreaOffsetHints;

/// The help topic: by number in English (and for F1), by keyword in Japanese.
inline constexpr int kHelpContext = 50;
inline constexpr std::u16string_view kHelpKeyword = u"オフセット メモリ配置";

} // namespace orvanta::mry_offset_texts
