#pragma once
// The texts of the self-closing notice window in both languages.

#include "platform/components/TextTable.h"

#include <span>

namespace orvanta::msg_form_texts {

/// The window's design, written as it is made: its caption, the footer and OK, each as the
/// design has it whatever the language.
[[nodiscard]] std::span<const CaptionRow> DesignTexts();
/// The hints of OK and its panel.
[[nodiscard]] std::span<const CaptionRow> HintTexts();
/// The footer a shown notice reads.
[[nodiscard]] std::span<const CaptionRow> FooterTexts();

} // namespace orvanta::msg_form_texts
