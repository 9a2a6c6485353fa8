#pragma once
// The controller's own texts, each a {Japanese, English} pair indexed by the language flag.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::mainform_texts {

extern const JaEn kOneMsecOrLess;
extern const JaEn kMsecUnit;
extern const JaEn kOneSecond;
extern const JaEn kSecondsUnit;
extern const JaEn kEndOfRun;

/// The stack-overflow box: its text around the limit and the word count, its tag and caption.
extern const JaEn kStackOverHead;
extern const JaEn kStackOverMid;
extern const JaEn kStackOverWords;
extern const JaEn kStackOverTag;
extern const JaEn kStackOverCaption;

} // namespace orvanta::mainform_texts
