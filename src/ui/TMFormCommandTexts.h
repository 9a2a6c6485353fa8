#pragma once
// The texts of the main window's commands: the state label of each phase, the refusals of the
// rewrite and time-machine commands, Open's refusal during a run, the help pages' keywords and
// the online support pages.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::command_texts {

extern const JaEn kAssembled;
extern const JaEn kOneStepLabel;
extern const JaEn kFastRunLabel;
extern const JaEn kFastestRunLabel;
extern const std::u16string_view kOpenWhileRunning;
extern const JaEn kRegRewriteRefused;
extern const JaEn kMryRewriteRefused;
extern const JaEn kRewriteRefusedCaption;
extern const JaEn kTimeMachineOff;
extern const JaEn kTimeMachineOffCaption;
/// Roll Back pressed while no run is under way (before a run or after its end).
extern const JaEn kTimeMachineNoRun;
extern const JaEn kTimeMachineNoRunCaption;

extern const std::u16string_view kHelpKeywordRun;
extern const std::u16string_view kHelpKeywordStart;
extern const std::u16string_view kHelpKeywordSpecEnu;
extern const std::u16string_view kHelpKeywordSpecJpn;
inline constexpr int kHelpContextMain = 40;

} // namespace orvanta::command_texts
