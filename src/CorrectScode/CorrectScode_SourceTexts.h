#pragma once
// Texts of the source road of CorrectScode (line edits, op-code field, operand split, label
// checks) as {ja, en} lines, written as they stand in the report, indentation included. Marks:
// {h} the head up to the line word ("Error: line=5" / "エラー： 5 行目： "), {t} a line's text,
// {o} an op code, {l} a label, {q} the quoted label, {m} the label limit, {n} a length,
// {p} and {r} the 1-based lines of a duplicate pair.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

namespace orvanta::source_texts {

using explain::BiLines;

extern const BiLines kBlankAfterSharp;
extern const BiLines kLiteralUnclosedEdit;
extern const BiLines kOpCodeTooLong;
extern const BiLines kOpCodeUnknown;
extern const BiLines kDcDsPlacement;
/// The closing note of the placement message, the same in both languages.
extern const BiLines kDcDsPlacementNote;
extern const BiLines kLiteralEndMissing; ///< (a): the operand field ends inside the constant
extern const BiLines kLiteralBadClose;   ///< (b): a character right after the closing apostrophe
extern const BiLines kLabelInvalidChar;  ///< A
extern const BiLines kLabelFirstChar;    ///< B
extern const BiLines kLabelDigitFirst;   ///< C
extern const BiLines kLabelTooLong;      ///< D
extern const BiLines kLabelReserved;     ///< E
extern const BiLines kLabelDuplicate;    ///< F

} // namespace orvanta::source_texts
