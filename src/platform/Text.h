#pragma once
// Text helpers for UTF-16 strings: what the wide run-time functions used to give, without
// fixed buffers. UTF-8 appears only at file borders and in test output.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

/// Decimal text of a signed integer ("-12").
[[nodiscard]] std::u16string IntToU16(long long value);

/// Upper-case hexadecimal text of the low 32 bits, left-padded with zeros to at least `width`.
[[nodiscard]] std::u16string HexToU16(std::uint32_t value, int width = 0);

/// Where a number parse stopped. `end` is the index after the last character used; when no
/// digit was found, `ok` is false and `end` is the index the parse started from.
struct ParseResult {
    std::int32_t value = 0;
    std::size_t end = 0;
    bool ok = false;
    bool saturated = false;
};

/// Decimal parse from `pos`: leading blanks and tabs, an optional sign, then digits.
/// The value saturates at the 32-bit limits instead of wrapping.
[[nodiscard]] ParseResult ParseDecimal(std::u16string_view text, std::size_t pos = 0);

/// Hexadecimal parse from `pos` (no sign, no prefix); stops at the first non-hex character and
/// saturates at INT32_MAX.
[[nodiscard]] ParseResult ParseHex(std::u16string_view text, std::size_t pos = 0);

/// What a C-style conversion read: the value, and the index where reading stopped (the start of
/// the text when no number was read, as the C library leaves its end pointer).
struct CNumber {
    std::int64_t value = 0;
    std::size_t end = 0;
};

/// Reads a number as the C library's signed conversion does, on a 32-bit long whatever the
/// platform's: leading white space skipped, an optional sign, then digits of `base` (2 to 36), or
/// with base 0 the automatic base: "0x"/"0X" hexadecimal, a leading "0" octal, else decimal. The
/// value saturates at the 32-bit limits. A bare "0x" reads 0 and stops at the "x".
[[nodiscard]] CNumber StrToLong32(std::u16string_view text, int base = 0);

/// The unsigned conversion: as StrToLong32, saturating at 4294967295; a minus sign negates the
/// value modulo 2^32 ("-1" reads 4294967295).
[[nodiscard]] CNumber StrToULong32(std::u16string_view text, int base = 0);

/// True for the characters the trimming helpers drop: every code unit up to and including blank.
[[nodiscard]] constexpr bool IsTrimSpace(char16_t c) { return c <= u' '; }

[[nodiscard]] std::u16string TrimRight(std::u16string_view text);
[[nodiscard]] std::u16string TrimLeft(std::u16string_view text);
[[nodiscard]] std::u16string Trim(std::u16string_view text);
/// Drops only trailing blanks and tabs (control characters stay).
[[nodiscard]] std::u16string TrimRightBlanks(std::u16string_view text);

/// UTF-8 to UTF-16. Malformed sequences become U+FFFD, one per bad byte run; never throws.
[[nodiscard]] std::u16string Utf8ToU16(std::string_view text);

/// The index of the first byte that starts no well-formed UTF-8 sequence (an overlong form, a
/// surrogate or a value beyond U+10FFFF included); npos when the whole text is well-formed.
[[nodiscard]] std::size_t FindBadUtf8(std::string_view text);

/// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
[[nodiscard]] std::string U16ToUtf8(std::u16string_view text);

/// ASCII literal to UTF-16, for building messages from narrow constants.
[[nodiscard]] std::u16string AsciiToU16(std::string_view text);

} // namespace orvanta
