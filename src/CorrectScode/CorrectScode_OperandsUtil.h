#pragma once
// Small character tests shared by the operand parsers.

#include <string_view>

namespace orvanta::operand {

/// The number 0 to 7 of the register "GR0" to "GR7" at the start of the text; -1 when the text
/// starts otherwise ("GR8", "GX1", "G").
[[nodiscard]] int RegisterNumberAtHead(std::u16string_view t);
/// "GR" and a digit 0 to 7 at the start of the text.
[[nodiscard]] bool IsRegisterHead(std::u16string_view t);
/// Exactly "GR0" to "GR7".
[[nodiscard]] bool IsRegisterName(std::u16string_view t);
/// Some character is a lower-case letter a to z.
[[nodiscard]] bool HasLowerCase(std::u16string_view t);

} // namespace orvanta::operand
