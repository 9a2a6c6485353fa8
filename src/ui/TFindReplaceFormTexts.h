#pragma once
// The texts of the find and replace dialog and of its answers, {Japanese, English}.

#include "foundation/StoreTexts.h"
#include "platform/components/TextTable.h"

#include <span>

namespace orvanta::find_replace_texts {

extern const JaEn kFindCaption;
extern const JaEn kReplaceCaption;
extern const JaEn kFindLabel;
extern const JaEn kReplaceLabel;
extern const JaEn kMatchCase;
extern const JaEn kWholeWord;
extern const JaEn kDirection;
extern const JaEn kUp;
extern const JaEn kDown;
extern const JaEn kFindNext;
extern const JaEn kReplace;
extern const JaEn kReplaceAll;
extern const JaEn kClose;
/// The captions of the controls, by their names (the form's own follows the mode).
[[nodiscard]] std::span<const CaptionRow> ControlTexts();
/// "not found": the text between the two parts.
extern const JaEn kNotFoundHead;
extern const JaEn kNotFoundTail;
/// "replaced N": the number between the two parts.
extern const JaEn kReplacedHead;
extern const JaEn kReplacedTail;

} // namespace orvanta::find_replace_texts
