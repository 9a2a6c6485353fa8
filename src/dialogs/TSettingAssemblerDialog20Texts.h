#pragma once
// The texts of the assembler settings dialog: its caption, the six boxes' captions and hints in
// option order, the hints of the Default and Help buttons.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <span>
#include <string_view>

namespace orvanta::assembler_settings_texts {

/// The buttons' captions, which the dialog is made with: Japanese rows only.
[[nodiscard]] std::span<const CaptionRow> DesignTexts();
/// The texts written as the dialog is shown: the boxes' hints (option 4's box has none), the
/// Default and Help buttons' hints, the caption, MsgLabel emptied and the boxes' captions.
[[nodiscard]] std::span<const CaptionRow> ShownTexts();

inline constexpr std::u16string_view kHelpKeyword = u"アセンブラの設定";

} // namespace orvanta::assembler_settings_texts
