#pragma once
// Texts of the frame checks (START, END and RET over the whole file, the code between programs,
// the unreferenced programs and the program names) as {ja, en} data, and the keyword rules the
// frame checks share. Every text is a whole report line, indent included, so a line reads here
// exactly as the learner sees it. Marks: {n} line number, {r} row text, {t} text, {s} and {e}
// counts, {k} program number, {m} a name, {c} a count of characters.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

#include <string_view>

namespace orvanta::frames {

// Keyword rules on a row of BD's line copy. An end character is the end of the row, a blank or
// ';'; a tab is none.
/// The keyword anywhere, whatever stands before it, followed by an end character.
[[nodiscard]] bool HasKeyword(std::u16string_view row, std::u16string_view keyword);
/// A blank, the keyword, then an end character.
[[nodiscard]] bool HasFramedKeyword(std::u16string_view row, std::u16string_view keyword);
/// True for a row that is empty or a single blank (a blank or comment line of the source).
[[nodiscard]] bool IsFreeRow(std::u16string_view row);

// CkBlankAroundKeyword.
extern const JaEnLines kBlankAround;

// CkStartEndAriNasi.
extern const JaEnLines kA1NoStart;
extern const JaEnLines kA2NoEnd;
extern const JaEnLines kA3EndBeforeStart;

// CkStartEndKazu.
extern const JaEnLines kK1NoStart;
extern const JaEnLines kK2NoPrgName;
extern const JaEnLines kK3NoEnd;
extern const JaEnLines kK4LabelAtEnd;
extern const JaEnLines kK5ZenSpaceAtEnd;
extern const JaEnLines kK6TooManyStart;
extern const JaEnLines kK7TooManyEnd;
extern const JaEnLines kK8Head;
extern const JaEnLines kK8StartOne;
extern const JaEnLines kK8StartMany;
extern const JaEnLines kK8EndOne;
extern const JaEnLines kK8EndMany;
extern const JaEnLines kK9Order;
extern const JaEnLines kK10One;
extern const JaEnLines kK10Many;
extern const JaEnLines kK11BeforeStart;
extern const JaEnLines kK12AfterEnd;

// CkNoRET and CkStartEndSemiCol.
extern const JaEnLines kR1NoRet;
extern const JaEnLines kR2RetSemiError;
extern const JaEnLines kR3RetSemiWarning;
extern const JaEnLines kS1StartSemi;
extern const JaEnLines kS2EndSemi;

// CkCodeBetweenPrgs, DspUnrefPrgName.
extern const JaEnLines kB1CodeBetween;
extern const JaEnLines kU1Unref;

// CkPrgName.
extern const JaEnLines kNameFirstLetter;
extern const JaEnLines kNameInvalid;
extern const JaEnLines kNameLength;
extern const JaEnLines kNameReserved;

} // namespace orvanta::frames
