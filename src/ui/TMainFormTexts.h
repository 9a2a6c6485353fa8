#pragma once
// The controller's own texts, each a {Japanese, English} pair indexed by the language flag.

#include <array>
#include <string_view>

namespace orvanta::mainform_texts {

using Pair = std::array<std::u16string_view, 2>;

extern const Pair kOneMsecOrLess;
extern const Pair kMsecUnit;
extern const Pair kOneSecond;
extern const Pair kSecondsUnit;
extern const Pair kEndOfRun;

/// The stack-overflow box: its text around the limit and the word count, its tag and caption.
extern const Pair kStackOverHead;
extern const Pair kStackOverMid;
extern const Pair kStackOverWords;
extern const Pair kStackOverTag;
extern const Pair kStackOverCaption;

} // namespace orvanta::mainform_texts
