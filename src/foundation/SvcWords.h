#pragma once
// The supervisor-call words the IN and OUT macros expand to and the machine obeys. They live
// here, below both, because the assembler writes them and the machine, the time machine and
// the memory grid read them.

#include "foundation/MachineInstructions.h"

namespace orvanta::svc_word {

/// The SVC instruction's first word: its op code in the high byte, no register fields.
inline constexpr int kSvcOp = instr::Word(op_code::kSvc);
/// The SVC number (the word after kSvcOp) that asks for a line of input.
inline constexpr int kIn = 0xBB01;
/// The SVC number that shows a line of output.
inline constexpr int kOut = 0x0002;
/// The two words that close both macros after the SVC number, POP GR2 and POP GR1: they give the
/// program back the registers the macro borrowed.
inline constexpr int kPopGr2 = instr::Word(op_code::kPop, 2);
inline constexpr int kPopGr1 = instr::Word(op_code::kPop, 1);

} // namespace orvanta::svc_word
