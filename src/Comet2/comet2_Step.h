#pragma once
// One pass of the fast loops: PR check, fetch, register check, address counter and the
// instruction itself. It is inlined into both loops, so it must stay free of allocation,
// virtual calls and text work; the rare stops call out-of-line routines.
//
// Each instruction that touches only registers and memory is written once, on the registers of
// `s`: the machine itself (the clock run and StepFast) or the HotRegs a fast loop keeps in
// locals. Its flag rules, the operand fetch and the shared instructions, the machine's operations
// the run loops share (SetFlagsCmp, every conditional jump, every compare, the shifts ...), are in
// comet2_StepRules.h.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "Comet2/comet2_StepRules.h"
#include "foundation/MachineInstructions.h"

#include <type_traits>

namespace orvanta {

// ---- the instructions on registers and memory --------------------------------------------------
// One case per op code, so a pass dispatches once. r is the r (r1) field, x the x (r2) field, a
// the address of the instruction. Every other code gives UnknownOp with nothing changed; on the
// machine the callers handle the stack, SVC and EXIT before. On HotRegs the stack within its
// limits is done here too, and whatever needs the machine itself (an operand at the read limit,
// a store the guard must see, a push the lowest-SP check would stop, a pop or return outside the
// stack area or at call depth 0) gives Slow before anything but PR and AdrEf has changed;
// StepHot puts PR back, and the loop does the pass again on the machine, which sets AdrEf the
// same way.

template <class R>
[[gnu::always_inline]] inline StepResult comet2::ExecWord(R &s, int op, int a, std::size_t r,
                                                          int x) {
    constexpr bool kHot = std::is_same_v<R, HotRegs>;
    static_assert(kHot || std::is_same_v<R, comet2>);
    constexpr StepResult kOperandOut = kHot ? StepResult::Slow : StepResult::AdrEfOut;
    int v = 0;
    switch (op) {
    case op_code::kNop: // NOP
        s.PR = a + 1;
        return StepResult::Go;
    case op_code::kLdAdr: // LD r,adr,x
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        GR[r] = Signed16(v);
        SetFlagsCmp(s, GR[r]);
        return StepResult::Go;
    case op_code::kSt: // ST r,adr,x
        FetchAdrEfIn(s, x);
        // The guard refuses 6800 and above; the second test keeps a hand-set limit honest.
        if (s.AdrEf >= max_memory_inFile || s.AdrEf >= MaxMemory) {
            if constexpr (kHot)
                return StepResult::Slow;
            else if (st511Jf(s.AdrEf) == -999)
                return StepResult::StRefused;
        }
        memory[Index(s.AdrEf)] = GR[r];
        s.PR = a + 2;
        return StepResult::Go;
    case op_code::kLad: // LAD r,adr,x
        FetchAdrEfIn(s, x);
        GR[r] = s.AdrEf;
        s.PR = a + 2;
        return StepResult::Go;
    case op_code::kLdReg: // LD r1,r2
        GR[r] = Signed16(GR[Index(x)]);
        SetFlagsCmp(s, GR[r]);
        s.PR = a + 1;
        return StepResult::Go;
    // ADDA, SUBA, ADDL, SUBL with a memory operand, then with r2
    case op_code::kAddaAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Arith<0>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kSubaAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Arith<1>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kAddlAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Arith<2>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kSublAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Arith<3>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kAddaReg:
        step::Arith<0>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    case op_code::kSubaReg:
        step::Arith<1>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    case op_code::kAddlReg:
        step::Arith<2>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    case op_code::kSublReg:
        step::Arith<3>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    // AND, OR, XOR with a memory operand, then with r2
    case op_code::kAndAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Logic<0>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kOrAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Logic<1>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kXorAdr:
        if (!FetchOperandIn(s, a, x, v))
            return kOperandOut;
        step::Logic<2>(s, GR[r], v);
        return StepResult::Go;
    case op_code::kAndReg:
        step::Logic<0>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    case op_code::kOrReg:
        step::Logic<1>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    case op_code::kXorReg:
        step::Logic<2>(s, GR[r], RegOperandIn(s, a, x));
        return StepResult::Go;
    // CPA, CPL with a memory operand, then with r2; registers stay
    case op_code::kCpaAdr:
        return ExecCPAadr(s, r, x) ? StepResult::Go : kOperandOut;
    case op_code::kCplAdr:
        return ExecCPLadr(s, r, x) ? StepResult::Go : kOperandOut;
    case op_code::kCpaReg:
        ExecCPAr1r2(s, r, x);
        return StepResult::Go;
    case op_code::kCplReg:
        ExecCPLr1r2(s, r, x);
        return StepResult::Go;
    // SLA, SRA, SLL, SRL by the effective address
    case op_code::kSla:
        FetchAdrEfIn(s, x);
        ExecSLA(s, r);
        return StepResult::Go;
    case op_code::kSra:
        FetchAdrEfIn(s, x);
        ExecSRA(s, r);
        return StepResult::Go;
    case op_code::kSll:
        FetchAdrEfIn(s, x);
        ExecSLL(s, r);
        return StepResult::Go;
    case op_code::kSrl:
        FetchAdrEfIn(s, x);
        ExecSRL(s, r);
        return StepResult::Go;
    // The jumps: PR := EA when the condition holds, else past the second word.
    case op_code::kJmi: // JMI
        ExecJMI(s, x);
        return StepResult::Go;
    case op_code::kJnz: // JNZ
        ExecJNZ(s, x);
        return StepResult::Go;
    case op_code::kJze: // JZE
        ExecJZE(s, x);
        return StepResult::Go;
    case op_code::kJump: // JUMP
        FetchAdrEfIn(s, x);
        s.PR = s.AdrEf;
        return StepResult::Go;
    case op_code::kJpl: // JPL
        ExecJPL(s, x);
        return StepResult::Go;
    case op_code::kJov: // JOV
        ExecJOV(s, x);
        return StepResult::Go;
    // The stack on HotRegs (the machine's own passes take these codes elsewhere).
    case op_code::kPush: // PUSH adr,x
        if constexpr (kHot) {
            FetchAdrEfIn(s, x);
            if (!HotPushFits())
                return StepResult::Slow;
            HotPush(s.AdrEf);
            s.PR = a + 2;
            return StepResult::Go;
        }
        return StepResult::UnknownOp;
    case op_code::kPop: // POP r
        if constexpr (kHot) {
            if (SP > kStackTop || SP < kStackBottom)
                return StepResult::Slow;
            GR[r] = StackArea[Index(kStackTop - SP)];
            SP += 1;
            s.PR = a + 1;
            return StepResult::Go;
        }
        return StepResult::UnknownOp;
    case op_code::kCall: // CALL adr,x
        if constexpr (kHot) {
            FetchAdrEfIn(s, x);
            if (!HotPushFits())
                return StepResult::Slow;
            HotPush((a + 2) & 0xFFFF);
            OS += 1;
            s.PR = s.AdrEf;
            return StepResult::Go;
        }
        return StepResult::UnknownOp;
    case op_code::kRet: // RET
        if constexpr (kHot) {
            if (OS == 0 || SP > kStackTop || SP < kStackBottom)
                return StepResult::Slow;
            OS -= 1;
            s.PR = StackArea[Index(kStackTop - SP)] & 0xFFFF;
            SP += 1;
            return StepResult::Go;
        }
        return StepResult::UnknownOp;
    default:
        return kHot ? StepResult::Slow : StepResult::UnknownOp;
    }
}

// Whether a push on HotRegs may be made there: it stays above the lowest SP a run may reach, so
// the lowest-SP check will not stop the run, and that check has not stopped it before.
inline bool comet2::HotPushFits() const {
    const int sp = SP - 1;
    return sp > kStackLimit && sp <= kStackTop && RunOwner().GetMinStackPointer() > kStackLimit;
}

// PUSH's and CALL's push on HotRegs, as SetStackArea and the lowest-SP check make it; the
// stack-grid row waits in PendingRows until the registers go back to the machine.
inline void comet2::HotPush(int word) {
    SP -= 1;
    StackArea[Index(kStackTop - SP)] = word;
    PendingRows.Add(word, SP - kStackGridFirstAdr);
    if (SP < RunOwner().GetMinStackPointer())
        RunOwner().ResetMinStackPointer(SP);
}

// PUSH, POP, CALL, RET and EXIT.
[[gnu::always_inline]] inline StepResult comet2::ExecStackGroup(int op, int a, std::size_t r, int x,
                                                                const FastRunTexts &texts) {
    switch (op) {
    case op_code::kPush: // PUSH adr,x
        FetchAdrEf(x);
        if (SetStackArea() != 0)
            return StepResult::StackRefused;
        PR = a + 2;
        return RunOwner().SetMinStackPointer(SP, texts.pushWhere) != 0 ? StepResult::StackFull
                                                                       : StepResult::Go;
    case op_code::kPop: // POP r
        if (SP > kStackTop)
            return StepResult::PopSPOver;
        if (PopStackAreaToGR(static_cast<int>(r)) != 0)
            return StepResult::StackRefused;
        PR = a + 1;
        return StepResult::Go;
    case op_code::kCall: // CALL adr,x
        FetchAdrEf(x);
        if (SetStackAreaAtCall() != 0)
            return StepResult::StackRefused;
        OS += 1; // only after the push, so a refused CALL changes nothing
        PR = AdrEf;
        return RunOwner().SetMinStackPointer(SP, texts.callWhere) != 0 ? StepResult::StackFull
                                                                       : StepResult::Go;
    case op_code::kRet: // RET
        if (OS == 0)
            return StepResult::End;
        OS -= 1;
        return ret581() != 0 ? StepResult::StackRefused : StepResult::Go;
    case op_code::kExit: // EXIT: no longer assembled, but a word in memory still ends the program
        return StepResult::End;
    default:
        return StepResult::UnknownOp;
    }
}

// ---- one pass -----------------------------------------------------------------------------------

[[gnu::always_inline]] inline StepResult comet2::StepFast(const FastRunTexts &texts) {
    if (PR < 0 || PR > MaxMemory)
        return StepResult::PrOut;
    const int a = PR;
    const int word = memory[static_cast<std::size_t>(a)];
    // Fields above 7 are rare: only then is the op code consulted.
    if ((word & instr::kFieldsAbove7Bits) != 0 && !CkRegFieldOfOp((word >> 4) & 0xF, word & 0xF)) {
        return StepResult::BadReg;
    }
    ++ExecKazuAtAdr[static_cast<std::size_t>(a)];
    const int op = instr::CodeOf(word);
    const auto r = static_cast<std::size_t>((word >> 4) & 0xF);
    const int x = word & 0xF;
    switch (op) {
    case op_code::kPush:
    case op_code::kPop:
    case op_code::kCall:
    case op_code::kRet:
    case op_code::kExit:
        return ExecStackGroup(op, a, r, x, texts);
    case op_code::kSvc:
        FetchAdrEf(x); // SVC adr,x
        svc5f0(AdrEf);
        PR = a + 2;
        return StepResult::Go;
    default:
        return ExecWord(*this, op, a, r, x);
    }
}

[[gnu::always_inline]] inline StepResult comet2::StepHot(HotRegs &h) {
    const int a = h.PR;
    if (static_cast<unsigned>(a) > static_cast<unsigned>(MaxMemory))
        return StepResult::Slow;
    const int word = memory[Index(a)];
    // A field above 7 needs the register check, which reads the machine's PR.
    if ((word & instr::kFieldsAbove7Bits) != 0)
        return StepResult::Slow;
    // Counted before the dispatch, so that every case goes straight on to the next pass; a Slow
    // pass is taken back here and counted when it is done again on the machine, from its first
    // word (the operand fetch may have moved PR; nothing else is touched yet).
    ++ExecKazuAtAdr[Index(a)];
    const StepResult result =
        ExecWord(h, instr::CodeOf(word), a, Index((word >> 4) & 0xF), word & 0xF);
    if (result != StepResult::Go) [[unlikely]] {
        UncountPass(a);
        h.PR = a;
    }
    return result;
}

} // namespace orvanta
