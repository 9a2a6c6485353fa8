#pragma once
// Text helpers for UTF-16 strings: what the wide run-time functions used to give, without
// fixed buffers. UTF-8 appears only at file borders and in test output.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvanta {

// The character classes every layer tests, ASCII only: a full-width letter or digit is none of
// them (the assembler reports those separately).
[[nodiscard]] constexpr bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
[[nodiscard]] constexpr bool IsAsciiUpper(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
[[nodiscard]] constexpr bool IsAsciiLower(char16_t c) {
    return c >= u'a' && c <= u'z';
}
/// 0-9 and A-F: the digits of a CASL2 hexadecimal constant.
[[nodiscard]] constexpr bool IsUpperHexDigit(char16_t c) {
    return IsAsciiDigit(c) || (c >= u'A' && c <= u'F');
}
/// 0-9, A-F and a-f.
[[nodiscard]] constexpr bool IsAsciiHexDigit(char16_t c) {
    return IsUpperHexDigit(c) || (c >= u'a' && c <= u'f');
}
/// The letter in the other case of ASCII; any other character as it is (sources are ASCII where
/// case matters).
[[nodiscard]] constexpr char16_t AsciiToUpper(char16_t c) {
    return IsAsciiLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
[[nodiscard]] constexpr char16_t AsciiToLower(char16_t c) {
    return IsAsciiUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c;
}
/// A blank or a tab: what separates the fields of a source line.
[[nodiscard]] constexpr bool IsBlankOrTab(char16_t c) {
    return c == u' ' || c == u'\t';
}
/// The sign that may start a decimal number.
[[nodiscard]] constexpr bool IsSign(char16_t c) {
    return c == u'+' || c == u'-';
}

/// A UTF-16 unit that is half of a character of two units (outside the Basic Multilingual Plane).
[[nodiscard]] constexpr bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
/// A character of two units starts at `i`: a first half (#D800-#DBFF), then a second
/// (#DC00-#DFFF).
[[nodiscard]] constexpr bool IsSurrogatePairAt(std::u16string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 &&
           text[i + 1] <= 0xDFFF;
}

/// The language of what a learner reads. The settings file stores it as text and a few setters
/// take it as the integer flag, 1 for English; everything else passes a Language.
enum class Language : int { Japanese = 0, English = 1 };

/// The language a stored flag names: 1 English, any other value Japanese.
[[nodiscard]] constexpr Language LanguageOf(int flag) {
    return flag == 1 ? Language::English : Language::Japanese;
}
/// The language of an English flag, which any value but 0 sets: the settings' and the tools'
/// setters read a number so.
[[nodiscard]] constexpr Language LanguageOfEngFlag(int engFlag) {
    return engFlag != 0 ? Language::English : Language::Japanese;
}
/// The flag that stores a language: 0 Japanese, 1 English.
[[nodiscard]] constexpr int FlagOf(Language language) {
    return static_cast<int>(language);
}

/// One thing in both languages (a text, a list of lines, a form's table of captions), Japanese
/// first, chosen where it is written.
template <typename T> struct Bilingual {
    T ja;
    T en;
    [[nodiscard]] constexpr const T &Pick(Language language) const {
        return language == Language::English ? en : ja;
    }
};

/// A text in both languages.
using JaEn = Bilingual<std::u16string_view>;

/// The text of one language, for a short text written where it is used, Japanese first.
[[nodiscard]] inline std::u16string Pick(Language language, std::u16string_view ja,
                                         std::u16string_view en) {
    return std::u16string(JaEn{ja, en}.Pick(language));
}
/// The lines of one explanation in both languages; the two may differ in number.
using JaEnLines = Bilingual<std::span<const std::u16string_view>>;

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
[[nodiscard]] constexpr bool IsTrimSpace(char16_t c) {
    return c <= u' ';
}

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
