#pragma once
// The texts of the machine's stop boxes, built in the machine's language (1 English,
// 0 Japanese). The numbers are passed in; the fixed figures (6795, 6500, 6797, and the memory's
// last address and size) are part of the texts whatever the limit at which a stop happened.

#include <string>
#include <string_view>

namespace orvanta::stop_texts {

struct Box {
    std::u16string text;
    std::u16string caption;
};

/// PR beyond memory.
[[nodiscard]] Box MaxMemory(int eng, int pr, std::u16string_view tag);
/// A memory operand at or beyond the read limit; `first`/`second` are the instruction's words.
[[nodiscard]] Box MaxAdrEf(int eng, int pr, int first, int second);
/// POP with SP above #FFFF.
[[nodiscard]] Box PopSPOver(int eng, int sp, std::u16string_view tag);
/// A refused register field; `word` is the instruction word at PR.
[[nodiscard]] Box BadReg(int eng, int pr, int word, std::u16string_view tag);
/// The word at PR is no instruction.
[[nodiscard]] std::u16string UnknownOp(int eng, int pr, int word);
/// ST to an address that does not exist; `a` the ST's address, `e` the effective address.
[[nodiscard]] Box StNoAdr(int eng, int a, int e, std::u16string_view tag);
/// ST beyond the program's area.
[[nodiscard]] Box StOutOfArea(int eng, int a, int e, int word, int maxMemoryInFile,
                              std::u16string_view tag);
/// The clock run's closing dialog after a refused store (English in both languages).
[[nodiscard]] std::u16string TimerDisabled(std::u16string_view tag);
/// RET, POP or a push outside the stack area; `sp` as it stood.
[[nodiscard]] Box StackRange(int eng, int sp);

/// Caption texts of the stops, {Japanese, English} by the flag.
[[nodiscard]] std::u16string PopSPOverCaption(int eng);
[[nodiscard]] std::u16string StoreStopCaption(int eng);
[[nodiscard]] std::u16string StoreWarnCaption(int eng);
[[nodiscard]] std::u16string StoreRunCaption(int eng);

/// The fast loops' own texts.
[[nodiscard]] std::u16string RunningCaption(int eng, bool fastestRun);
[[nodiscard]] Box EscStop(int eng);
[[nodiscard]] std::u16string UnknownOpCaption(int eng, bool fastestRun);

} // namespace orvanta::stop_texts
