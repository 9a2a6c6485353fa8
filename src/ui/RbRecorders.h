#pragma once
// The recorders of the time machine: each builds the record of one instruction family from the
// machine as it stands before the instruction at PR runs, with the fields going back needs.
// Records of the register, compare, PR-only and before-OUT recorders start from InitRbRecord's
// fill; the others start with every number 0.

#include "ui/RbRecord.h"

namespace orvanta {

class comet2;

/// A recorder: the record of the instruction `word` (memory[pr] as it is) at `pr`.
using RbRecorder = RbRecord (*)(const comet2 &m, int pr, int word);

/// LD, ADDA, SUBA, ADDL, SUBL, AND, OR, XOR (both forms), SLA, SRA, SLL, SRL: kind 1 with the
/// register r, its old value and the flags.
[[nodiscard]] RbRecord RbReg(const comet2 &m, int pr, int word);
/// ST: kind 2 with the effective address and, when it lies in memory, its old word (valid 1).
[[nodiscard]] RbRecord RbST(const comet2 &m, int pr, int word);
/// LAD: kind 3 with the register r and its old value.
[[nodiscard]] RbRecord RbLAD(const comet2 &m, int pr, int word);
/// RET: kind 4 with the call depth and SP.
[[nodiscard]] RbRecord RbRET(const comet2 &m, int pr, int word);
/// CPA, CPL (both forms): kind 5 with the flags, valid 1.
[[nodiscard]] RbRecord RbFlags(const comet2 &m, int pr, int word);
/// NOP, the jumps and the SVC numbers other than IN and OUT: kind 6, PR alone.
[[nodiscard]] RbRecord RbPR(const comet2 &m, int pr, int word);
/// SVC 2 (OUT) before it runs: kind 6, word and op code #F000.
[[nodiscard]] RbRecord RbSVCOut(const comet2 &m, int pr, int word);
/// PUSH: kind 7 with SP and the stack cell the push writes (valid 1 inside the stack area).
[[nodiscard]] RbRecord RbPUSH(const comet2 &m, int pr, int word);
/// CALL: as PUSH, and the call depth.
[[nodiscard]] RbRecord RbCall(const comet2 &m, int pr, int word);
/// POP: kind 8 with the register r, its old value and SP.
[[nodiscard]] RbRecord RbPOP(const comet2 &m, int pr, int word);

/// What an instruction changes, as the time machine keeps it and gives it back: the family
/// chooses both the recorder and the undo, so the two cannot disagree.
enum class RbFamily { None, Reg, Store, LoadAdr, Return, Flags, PrOnly, Push, Call, Pop, Svc };

/// The family of the op code `op` (word AND #FF00); None for an op code whose clock leaves no
/// way back (EXIT, undefined codes).
[[nodiscard]] RbFamily RbFamilyOf(int op);

/// The recorder of the op code `op` (word AND #FF00) other than SVC; null for an op code
/// without one (EXIT, undefined codes).
[[nodiscard]] RbRecorder RbRecorderOf(int op);

} // namespace orvanta
