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

} // namespace orvanta::report_texts
