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

/// The notice after a fast run: its first line and the words before the run time, what follows
/// the run time, and its caption.
struct FastRunNotice {
    JaEn head;
    JaEn tail;
    JaEn caption;
};
/// The notices of the fast run [0] and of the fastest run [1] that reached their end, and of those
/// the learner stopped (Esc, the halt button, or the IN or OUT window closed without OK): a stop
/// is never told as an end.
extern const std::array<FastRunNotice, 2> kFastRunEnded;
extern const std::array<FastRunNotice, 2> kFastRunStopped;

} // namespace orvanta::mainform_texts
