#pragma once
// The texts of the machine's own accessor and decoder messages. Most are English whatever the
// language (they report programming slips); the register clamp box is Japanese in both.

#include <string>
#include <string_view>

namespace orvanta::machine_texts {

[[nodiscard]] std::u16string SetFlagsWarning();
[[nodiscard]] std::u16string SetOVFlagWarning();
[[nodiscard]] std::u16string SetSFlagWarning();
[[nodiscard]] std::u16string SetZFlagWarning();
[[nodiscard]] std::u16string GetOSNegative(std::u16string_view tag);
[[nodiscard]] std::u16string SetOSNegative(std::u16string_view tag);
[[nodiscard]] std::u16string SetRegValBadRegNr(int n);
[[nodiscard]] std::u16string SetRegValTooLarge();
[[nodiscard]] std::u16string SetRegValTooSmall();
[[nodiscard]] std::u16string SetRegValClampCaption();
[[nodiscard]] std::u16string LabelCopyKazu();
[[nodiscard]] std::u16string DecodeBeyondMemory(int address);

} // namespace orvanta::machine_texts
