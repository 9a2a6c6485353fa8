#pragma once
// The texts of the main window's commands: the state label of each phase, the refusals of the
// rewrite and time-machine commands, Open's refusal during a run, the help pages' keywords and
// the online support pages.

#include <array>
#include <string_view>

namespace orvanta::command_texts {

/// {Japanese, English}
using Pair = std::array<std::u16string_view, 2>;

extern const Pair kAssembled;
extern const Pair kOneStepLabel;
extern const Pair kFastRunLabel;
extern const Pair kFastestRunLabel;
extern const std::u16string_view kOpenWhileRunning;
extern const Pair kRegRewriteRefused;
extern const Pair kMryRewriteRefused;
extern const Pair kRewriteRefusedCaption;
extern const Pair kTimeMachineOff;
extern const Pair kTimeMachineOffCaption;

extern const std::u16string_view kHelpKeywordRun;
extern const std::u16string_view kHelpKeywordStart;
extern const std::u16string_view kHelpKeywordSpecEnu;
extern const std::u16string_view kHelpKeywordSpecJpn;
inline constexpr int kHelpContextMain = 40;

} // namespace orvanta::command_texts
