#pragma once
// Messages of the operand parsers and the literal checks as {ja, en} data, and the writer that
// turns one of them into report lines. Texts hold marks that the writer fills: {m} mnemonic,
// {o} op-code text of the line, {t} operand text, {q} quoted text, {k} operand position,
// {j} the position after it, {s} "1st" or "2nd", {a} Japanese instruction name, {x} other text,
// {v} a value, {r} the rest of a row.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "foundation/Tool.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {
class CorrectScode;
}

namespace orvanta::operand {

/// What stands between the English head "Error: line=N" and its subject.
enum class EnHead {
    Plain,  ///< no subject
    Colon,  ///< ": " + subject
    Indent, ///< four blanks + subject
    Glued,  ///< the subject right after the number
};

/// One message: its kind, its head subjects in both languages (the Japanese subject follows
/// " 行目： " directly), the indented explanation lines and lines without indent after them.
struct Msg {
    MsgKind kind;
    EnHead en;
    std::u16string_view subjectEn;
    std::u16string_view subjectJa;
    JaEnLines lines;
    JaEnLines tail{};
};

/// Appends the head line and explanation lines of msg for line n to a list, in the language
/// chosen; counts nothing.
void WriteTo(std::vector<std::u16string> &list, Language lang, const Msg &msg, int n,
             std::initializer_list<explain::Mark> marks);

/// Appends the head line and explanation lines of msg for line n to cs's main list, in cs's
/// language; counts nothing (most callers count, a few leave it to theirs).
void Write(CorrectScode &cs, const Msg &msg, int n, std::initializer_list<explain::Mark> marks);

// Register operands.
extern const Msg kR1, kR2, kR3, kA1, kA2, kA3, kA4, kAElse, kP1, kP2, kC1, kC2, kC3;
extern const Msg kG1, kG2, kG3, kW1, kS1;
// Index register.
extern const Msg kX1, kX2, kX3, kX4, kX5, kI1, kI2, kI3;
// Address operand.
extern const Msg kE1, kE2, kE3, kE4, kE5;
// Literals.
/// kL1Quote is kL1 followed by the lines on a double quote written for an apostrophe.
extern const Msg kL1, kL1Quote, kD1, kH1, kH2, kM1, kM2, kN1, kPoolFull;

} // namespace orvanta::operand
