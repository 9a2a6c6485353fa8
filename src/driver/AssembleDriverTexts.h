#pragma once
// The texts of the assembly report, {ja, en} where both languages have one.

#include "foundation/StoreTexts.h"

#include <string_view>

namespace orvanta::report_texts {

extern const std::u16string_view kOneErrorEng;
extern const std::u16string_view kErrorsEng;
extern const std::u16string_view kErrCountHeadJpn; ///< before the count of the Japanese line
extern const JaEn kWarnings;                       ///< English before the count, Japanese after
extern const JaEn kNotes;
extern const JaEn kMemos;
extern const JaEn kCorrectAndAgain;
extern const std::u16string_view kTimingTail;
extern const JaEn kErrHint1;
extern const JaEn kErrHint2;
extern const JaEn kOkHint1;
extern const JaEn kOkHint2;
extern const JaEn kAssembled;
extern const JaEn kWarnWord;
extern const JaEn kNoteWord;
extern const JaEn kMemoWord;
extern const JaEn kSuffixTail;
extern const std::u16string_view kSuccessHead; ///< the success line before the times
extern const std::u16string_view kSuccessTail; ///< and after them
extern const JaEn kPassCaption;                ///< caption of a pass that went through
extern const JaEn kAutoStepCaption;            ///< caption of an auto-step start
/// The size count's internal-error line: `ja` before the line number, `en` after it.
extern const JaEn kUnknownElseErrHead;
extern const std::u16string_view kUnknownElseErr;

} // namespace orvanta::report_texts
