#pragma once
// Messages of the DC/DS block checks, the DC constant checks, the DS operand check, the word
// counts, the DC/DS image and the size limits, as {ja, en} data. A text holds marks that the
// writer fills: {n} line number from 1, {l} the line's text, {k} constant number from 1,
// {t} constant text, {q} the constant quoted (" 't' "), {c} one character, {m} a count,
// {v} a value, {p} a program number from 1, {P} the number of programs, {a} and {b} program
// names, {r} the other program's number from 1.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace orvanta {
class CorrectScode;
}

namespace orvanta::dcds {

/// One explanation line; the few lines written flush left say so.
struct TextLine {
    std::u16string_view text;
    bool indent = true;
};

/// One message: a head line (none when the head is empty) and explanation lines, in both
/// languages.
struct Msg {
    JaEn head;
    std::span<const TextLine> ja;
    std::span<const TextLine> en;
};

/// Appends the head and lines of msg to cs's main list in cs's language; counts nothing.
void Write(CorrectScode &cs, const Msg &msg, std::initializer_list<explain::Mark> marks);

// Block line checks.
extern const Msg kNotClosedA, kEmptyA, kEmptyB, kEmptyC, kDcMissing, kDsMissing, kNoDcDs;
extern const Msg kLoneLabel;
// The operand field of a DC line.
extern const Msg kBlankAfterSharp, kConstOrComment, kDoubleComma, kLastComma, kTooManyConsts;
// Constants.
extern const Msg kNoKind, kNoKindQuote, kNoKindElse;
extern const Msg kHexShort1, kHexShort, kHexLong, kDecNonNumeric, kDecLabelDigit;
extern const Msg kAdrNotAlnum, kAdrTooLong, kAdrUndefined, kAdrOtherPrg, kStrNotClosed;
// DS operand.
extern const Msg kDsComment, kDsMinus, kDsPlus, kDsHex, kDsNonDigit, kDsComma;
// Word counts, image and limits.
extern const Msg kWordNotDcDs1, kWordNotDcDs2, kImageNotDcDs, kDcWordUnknown, kDcMemoryUnknown;
extern const Msg kHexMemoryUnknown, kDcLinesOver, kDcdsWordsOver, kDecOutOfRange;
extern const Msg kCodeWordUnknown, kMemoryOver, kMemoryOver16;

} // namespace orvanta::dcds
