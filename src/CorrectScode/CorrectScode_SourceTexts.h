#pragma once
// Texts of the source road of CorrectScode (line edits, op-code field, operand split, label
// checks) as {ja, en} lines, written as they stand in the report, indentation included. Marks:
// {h} the head up to the line word ("Error: line=5" / "エラー： 5 行目： "), {t} a line's text,
// {o} an op code, {l} a label, {q} the quoted label, {m} the label limit, {n} a length,
// {p} and {r} the 1-based lines of a duplicate pair.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

namespace orvanta::source_texts {

extern const JaEnLines kBlankAfterSharp;
extern const JaEnLines kLiteralUnclosedEdit;
extern const JaEnLines kOpCodeTooLong;
extern const JaEnLines kOpCodeUnknown;
extern const JaEnLines kDcDsPlacement;
/// The closing note of the placement message, the same in both languages.
extern const JaEnLines kDcDsPlacementNote;
extern const JaEnLines kLiteralEndMissing; ///< (a): the operand field ends inside the constant
extern const JaEnLines kLiteralBadClose;   ///< (b): a character right after the closing apostrophe
extern const JaEnLines kLabelInvalidChar;  ///< A
extern const JaEnLines kLabelFirstChar;    ///< B
extern const JaEnLines kLabelDigitFirst;   ///< C
extern const JaEnLines kLabelTooLong;      ///< D
extern const JaEnLines kLabelReserved;     ///< E
extern const JaEnLines kLabelDuplicate;    ///< F

} // namespace orvanta::source_texts
