#pragma once
// The supervisor-call words the IN and OUT macros expand to and the machine obeys. They live
// here, below both, because the assembler writes them and the machine, the time machine and
// the memory grid read them.

namespace orvanta::svc_word {

/// The SVC instruction's first word: op code 0xF0 in the high byte, no register fields.
inline constexpr int kSvcOp = 0xF000;
/// The SVC number (the word after kSvcOp) that asks for a line of input.
inline constexpr int kIn = 0xBB01;
/// The SVC number that shows a line of output.
inline constexpr int kOut = 0x0002;
/// The two words that close both macros after the SVC number, POP GR2 and POP GR1: they give the
/// program back the registers the macro borrowed.
inline constexpr int kPopGr2 = 0x7120;
inline constexpr int kPopGr1 = 0x7110;

} // namespace orvanta::svc_word
