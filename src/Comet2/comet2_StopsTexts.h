#pragma once
// The texts of the machine's stop boxes, built in the machine's language. The numbers are passed
// in; the fixed figures (6795, 6500, 6797, and the memory's last address and size) are part of
// the texts whatever the limit at which a stop happened.

#include "Comet2/StopFrom.h"
#include "platform/Text.h"

#include <string>
#include <string_view>

namespace orvanta::stop_texts {

struct Box {
    std::u16string text;
    std::u16string caption;
};

/// PR beyond memory.
[[nodiscard]] Box MaxMemory(Language lang, int pr, std::u16string_view tag);
/// A memory operand at or beyond the read limit; `first`/`second` are the instruction's words.
[[nodiscard]] Box MaxAdrEf(Language lang, int pr, int first, int second);
/// POP with SP above #FFFF.
[[nodiscard]] Box PopSPOver(Language lang, int sp, std::u16string_view tag);
/// A refused register field; `word` is the instruction word at PR.
[[nodiscard]] Box BadReg(Language lang, int pr, int word, std::u16string_view tag);
/// The word at PR is no instruction.
[[nodiscard]] std::u16string UnknownOp(Language lang, int pr, int word);
/// ST to an address that does not exist; `a` the ST's address, `e` the effective address.
[[nodiscard]] Box StNoAdr(Language lang, int a, int e, std::u16string_view tag);
/// ST beyond the program's area.
[[nodiscard]] Box StOutOfArea(Language lang, int a, int e, int word, int maxMemoryInFile,
                              std::u16string_view tag);
/// The clock run's closing dialog after a refused store (English in both languages).
[[nodiscard]] std::u16string TimerDisabled(std::u16string_view tag);
/// RET, POP or a push outside the stack area; `sp` as it stood.
[[nodiscard]] Box StackRange(Language lang, int sp);

/// Caption texts of the stops, {Japanese, English} by the flag.
[[nodiscard]] std::u16string PopSPOverCaption(Language lang);
[[nodiscard]] std::u16string StoreStopCaption(Language lang);
[[nodiscard]] std::u16string StoreWarnCaption(Language lang);
[[nodiscard]] std::u16string StoreRunCaption(Language lang);

/// The fast loops' own texts.
[[nodiscard]] std::u16string RunningCaption(Language lang, bool fastestRun);
/// The box of a run the learner stopped, which names where the stop was asked; the Japanese
/// text names the run it stops.
[[nodiscard]] Box LearnerStop(Language lang, bool fastestRun, StopFrom from);
[[nodiscard]] std::u16string UnknownOpCaption(Language lang, bool fastestRun);

} // namespace orvanta::stop_texts
