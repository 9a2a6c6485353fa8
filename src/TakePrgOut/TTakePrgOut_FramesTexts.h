#pragma once
// Texts of the frame checks (START, END and RET over the whole file, the code between programs,
// the unreferenced programs and the program names) as {ja, en} data, and the keyword rules the
// frame checks share. Every text is a whole report line, indent included, so a line reads here
// exactly as the learner sees it. Marks: {n} line number, {r} row text, {t} text, {s} and {e}
// counts, {k} program number, {m} a name, {c} a count of characters.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

#include <string_view>

namespace orvanta::frames {

using explain::BiLines;

// Keyword rules on a row of BD's line copy. An end character is the end of the row, a blank or
// ';'; a tab is none.
/// The keyword anywhere, whatever stands before it, followed by an end character.
[[nodiscard]] bool HasKeyword(std::u16string_view row, std::u16string_view keyword);
/// A blank, the keyword, then an end character.
[[nodiscard]] bool HasFramedKeyword(std::u16string_view row, std::u16string_view keyword);
/// A blank, the keyword, then ';' directly.
[[nodiscard]] bool HasSemiColonKeyword(std::u16string_view row, std::u16string_view keyword);
/// True for a row that is empty or a single blank (a blank or comment line of the source).
[[nodiscard]] bool IsFreeRow(std::u16string_view row);

// CkBlankAroundKeyword.
extern const BiLines kBlankAround;

// CkStartEndAriNasi.
extern const BiLines kA1NoStart;
extern const BiLines kA2NoEnd;
extern const BiLines kA3EndBeforeStart;

// CkStartEndKazu.
extern const BiLines kK1NoStart;
extern const BiLines kK2NoPrgName;
extern const BiLines kK3NoEnd;
extern const BiLines kK4LabelAtEnd;
extern const BiLines kK5ZenSpaceAtEnd;
extern const BiLines kK6TooManyStart;
extern const BiLines kK7TooManyEnd;
extern const BiLines kK8Head;
extern const BiLines kK8StartOne;
extern const BiLines kK8StartMany;
extern const BiLines kK8EndOne;
extern const BiLines kK8EndMany;
extern const BiLines kK9Order;
extern const BiLines kK10One;
extern const BiLines kK10Many;
extern const BiLines kK11BeforeStart;
extern const BiLines kK12AfterEnd;

// CkNoRET and CkStartEndSemiCol.
extern const BiLines kR1NoRet;
extern const BiLines kR2RetSemiError;
extern const BiLines kR3RetSemiWarning;
extern const BiLines kS1StartSemi;
extern const BiLines kS2EndSemi;

// CkCodeBetweenPrgs, DspUnrefPrgName.
extern const BiLines kB1CodeBetween;
extern const BiLines kU1Unref;

// CkPrgName.
extern const BiLines kNameFirstLetter;
extern const BiLines kNameInvalid;
extern const BiLines kNameLength;
extern const BiLines kNameReserved;

} // namespace orvanta::frames
