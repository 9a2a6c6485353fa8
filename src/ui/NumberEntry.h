#pragma once
// Typed numbers read back: the dialogs' edit boxes hold decimal, "#" hexadecimal or "0x"
// hexadecimal texts; these turn them into values (with a verdict on a label beside the box) and
// give a stored value its text in the format the learner chose.

#include "platform/components/TEdit.h"
#include "platform/components/TLabel.h"

#include <cstdint>
#include <string>

namespace orvanta {

/// Format codes of a typed value.
inline constexpr std::int32_t kFormatDecimal = 100;
inline constexpr std::int32_t kFormatHex0x = 160;
inline constexpr std::int32_t kFormatHexSharp = 161;

/// One typed value as an edit box last showed it.
struct EditData {
    std::u16string text;
    std::int32_t value = 0;
    std::int32_t format = kFormatDecimal;
    friend bool operator==(const EditData &, const EditData &) = default;
};

/// The text cleaned for the C conversion: from the first "#" on, that "#" made "0x"; every
/// character but digits, A-F, a-f, X and x made a blank (the length otherwise kept). Not trimmed.
[[nodiscard]] std::u16string NormValStr(std::u16string_view text);

/// The trimmed, cleaned text read as a 32-bit number (automatic base); the label gets the value
/// and "：　１０進数に変換済み", or the character where reading stopped and
/// "： の文字は数値に変換できない。". An empty text gives 0 and leaves the label.
std::int32_t StrToValWithLabel(std::u16string_view text, TLabel &label);
/// As StrToValWithLabel on the edit box's text, which is trimmed in the box first.
std::int32_t EditToValWithLabel(TEdit &edit, TLabel &label);

/// The edit box read as a 16-bit word (0 to 65535), rewritten in its canonical form: "#" and
/// four hexadecimal digits, "0x" and four, or decimal.
std::int32_t GetValOfEdit(TEdit &edit);

/// The text of a value in a format: 100 decimal, 160 "0x" and at least four upper-case
/// hexadecimal digits, 161 "#" and as many. Another code corrects the record to format 160 with
/// the value and the bare digits, which are the result.
[[nodiscard]] std::u16string FormatIniVal(EditData &record, std::int32_t value,
                                          std::int32_t format);

} // namespace orvanta
