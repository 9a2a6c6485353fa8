#pragma once
// Texts of the character explainers (full-width characters, periods, op-code spacing, the
// letter O) as {ja, en} data, and the few helpers that turn them into message lines. A text may
// hold marks such as {p} or {q}; the writer fills them with the position, the quoted field and
// so on, so each text stays whole and its words stay in one place.

#include "platform/Text.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::explain {

/// The link step's name for the lines of an explanation.
using BiLines = JaEnLines;

/// A value for one mark of a text: {key} becomes value.
struct Mark {
    char16_t key;
    std::u16string_view value;
};

/// The text with every {key} of `marks` replaced by its value; other braces stay as written.
[[nodiscard]] std::u16string Fill(std::u16string_view text, std::initializer_list<Mark> marks);

/// Appends the lines of one language, each filled and (when `indent`) after the four blanks.
void AddLines(std::vector<std::u16string> &list, std::span<const std::u16string_view> lines,
              std::initializer_list<Mark> marks, bool indent = true);

/// The text up to its first NUL: the line tables hand over terminated rows.
[[nodiscard]] constexpr std::u16string_view UpToNul(std::u16string_view text) {
    const std::size_t end = text.find(u'\0');
    return end == std::u16string_view::npos ? text : text.substr(0, end);
}

/// The four classes of full-width character that a CASL2 field must not hold.
enum class ZenKind { None, Space, Upper, Lower, Digit };

/// The first full-width character of the four classes in a text and its index from 0.
struct ZenHit {
    ZenKind kind = ZenKind::None;
    std::size_t index = 0;
};

/// Walks the text to its end (or NUL) and stops at the first character of a class.
[[nodiscard]] ZenHit FindZenKaku(std::u16string_view text);

// Full-width characters of a field, with its own head line: lines per class.
/// The Japanese head of a letter or digit after the line word ({q} quoted field, {c} character).
extern const std::u16string_view kShuruiHeadLetterJa;
extern const JaEnLines kShuruiSpace;
extern const JaEnLines kShuruiUpper;
extern const JaEnLines kShuruiLower;
extern const JaEnLines kShuruiDigit;

// Full-width characters of a DC or DS operand: the caller wrote the head line.
extern const JaEnLines kAtDcSpace;
extern const JaEnLines kAtDcUpper;
extern const JaEnLines kAtDcLower;
extern const JaEnLines kAtDcDigit;

extern const JaEnLines kZenSpaceLines;
extern const JaEnLines kPeriodLines;

// Full-width space beside START, END or RET, searched over the whole file.
extern const std::u16string_view kBesideLeftHead;  // "＊" before the keyword {k}
extern const std::u16string_view kBesideRightHead; // "＊" after the keyword {k}
extern const JaEnLines kBesideLeft;
extern const JaEnLines kBesideRight;
extern const JaEnLines kZenKakuRule;

// Character checks.
/// The Japanese head after the line word ({t} the text).
extern const std::u16string_view kLowerHeadJa;
extern const JaEnLines kLowerLines;
extern const JaEnLines kHexMoziLines;

// Op-code spacing, semicolons and the letter O.
/// An op code without operand, the op code glued to a semicolon, and the corrected form.
struct NoOperandOp {
    std::u16string_view op;
    std::u16string_view pattern;
    std::u16string_view good;
};
/// NOP, RPUSH, RPOP in the order they are tried.
extern const std::span<const NoOperandOp> kNoOperandOps;
extern const JaEnLines kNopSemiLines;
extern const JaEnLines kOp2Lines;
extern const JaEnLines kCommaAfterOpLines;
extern const JaEnLines kOhInDecLines;
extern const JaEn kOhInDecLong;
extern const JaEnLines kOhInHexLines;
extern const JaEn kOhInHexLong;
extern const JaEnLines kOhInGroLines;

} // namespace orvanta::explain
