#pragma once
// The texts of the assembler settings dialog: its caption, the six boxes' captions and hints in
// option order, the hints of the Default and Help buttons.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::assembler_settings_texts {

extern const JaEn kCaption;
/// Options 1 to 6.
extern const std::array<JaEn, 6> kBoxCaptions;
/// Options 1 to 6; option 4's box has none.
extern const std::array<JaEn, 6> kBoxHints;
extern const JaEn kDefaultHint;
/// The Help button's, the same in both languages.
extern const std::u16string_view kHelpHint;

inline constexpr std::u16string_view kDefaultCaption = u"&Default";
inline constexpr std::u16string_view kOkCaption = u"&OK";
inline constexpr std::u16string_view kCancelCaption = u"&Cancel";
inline constexpr std::u16string_view kHelpCaption = u"&Help";
inline constexpr std::u16string_view kHelpKeyword = u"アセンブラの設定";

} // namespace orvanta::assembler_settings_texts
