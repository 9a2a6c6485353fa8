#pragma once
// One pass of the fast loops: PR check, fetch, register check, address counter and the
// instruction itself. It is inlined into both loops, so it must stay free of allocation,
// virtual calls and text work; the rare stops call out-of-line routines.

#include "Comet2/comet2.h"
#include "ui/TMainForm.h"

namespace orvanta {

// ---- flag rules -------------------------------------------------------------------------------

inline void comet2::SetFlagsArith(int s) {
    const int word = s & 0xFFFF;
    OF = (s < -32768 || s > 32767) ? 1 : 0;
    SF = word >> 15;
    ZF = word == 0 ? 1 : 0;
}

inline void comet2::SetFlagsLogic(int s) {
    const int word = s & 0xFFFF;
    OF = (s < 0 || s > 65535) ? 1 : 0;
    SF = word >> 15;
    ZF = word == 0 ? 1 : 0;
}

inline void comet2::SetFlagsCmp(int v) {
    OF = 0;
    SF = v < 0 ? 1 : 0;
    ZF = v == 0 ? 1 : 0;
    FR = SF * 2 + ZF; // 0 positive, 1 zero, 2 negative
}

inline void comet2::SetSZFlags16(int word) {
    SF = (word >> 15) & 1;
    ZF = (word & 0xFFFF) == 0 ? 1 : 0;
}

// ---- shared instructions ----------------------------------------------------------------------

inline void comet2::ExecCPAr1r2(int r1, int r2) {
    SetFlagsCmp(Signed16(GR[static_cast<std::size_t>(r1)]) -
                Signed16(GR[static_cast<std::size_t>(r2)]));
    PR += 1;
}

inline void comet2::ExecJMI(int x) {
    FetchAdrEf(x);
    PR = SF == 1 ? AdrEf : PR + 1;
}

inline void comet2::ExecJZE(int x) {
    FetchAdrEf(x);
    PR = ZF == 1 ? AdrEf : PR + 1;
}

inline void comet2::ExecJPL(int x) {
    FetchAdrEf(x);
    PR = (SF == 0 && ZF == 0) ? AdrEf : PR + 1;
}

// The shifts find PR on the instruction's second word (the loop has computed AdrEf).
inline void comet2::ExecSLA(int r) {
    int &reg = GR[static_cast<std::size_t>(r)];
    const int old = Unsigned16(reg);
    const int k = AdrEf >= 16 ? 16 : AdrEf;
    const int word = (old & 0x8000) | (((old & 0x7FFF) << k) & 0x7FFF);
    OF = (k >= 1 && k <= 15) ? (old >> (15 - k)) & 1 : 0;
    SF = old >> 15;
    ZF = word == 0 ? 1 : 0;
    reg = Signed16(word);
    PR += 1;
}

inline void comet2::ExecSRA(int r) {
    int &reg = GR[static_cast<std::size_t>(r)];
    const int old = Unsigned16(reg);
    const int k = AdrEf >= 16 ? 16 : AdrEf;
    const int word = Signed16(old) >> k; // copies of bit 15 enter
    OF = k >= 1 ? (old >> (k - 1)) & 1 : 0;
    SF = old >> 15;
    ZF = word == 0 ? 1 : 0;
    reg = word;
    PR += 1;
}

// Beyond 16 places every bit has left and OF is 0. SLL keeps the register unsigned, SRL signed.
inline void comet2::ExecLogicalShift(int r, bool left) {
    int &reg = GR[static_cast<std::size_t>(r)];
    const int old = Unsigned16(reg);
    const int n = AdrEf;
    int word = 0;
    OF = 0;
    if (n == 0) {
        word = old;
    } else if (n <= 16) {
        word = left ? static_cast<int>((static_cast<unsigned>(old) << n) & 0xFFFFu) : old >> n;
        OF = (old >> (left ? 16 - n : n - 1)) & 1;
    }
    SetSZFlags16(word);
    reg = left ? word : Signed16(word);
    PR += 1;
}

inline void comet2::ExecSLL(int r) {
    ExecLogicalShift(r, true);
}

inline void comet2::ExecSRL(int r) {
    ExecLogicalShift(r, false);
}

inline bool comet2::FetchOperand(int a, int x, int &value) {
    FetchAdrEf(x);
    if (AdrEf >= kReadLimit)
        return false; // PR stays on the second word for the stop box
    value = memory[static_cast<std::size_t>(AdrEf)];
    PR = a + 2;
    return true;
}

// Register x as the operand of the one-word form of a group: PR moves past the word.
[[gnu::always_inline]] inline int comet2::RegOperand(int a, int x) {
    const int value = GR[static_cast<std::size_t>(x)];
    PR = a + 1;
    return value;
}

// ---- instruction groups, by the high digit of the op code
// ---------------------------------------- Each returns UnknownOp, having changed nothing, for a
// code of its group that is no instruction. r is the r (r1) field, x the x (r2) field, a the
// address of the instruction.

[[gnu::always_inline]] inline StepResult comet2::ExecLoadGroup(int op, int a, std::size_t r,
                                                               int x) {
    switch (op) {
    case 0x10: { // LD r,adr,x
        int m = 0;
        if (!FetchOperand(a, x, m))
            return StepResult::AdrEfOut;
        GR[r] = Signed16(m);
        SetFlagsCmp(GR[r]);
        return StepResult::Go;
    }
    case 0x11: // ST r,adr,x
        FetchAdrEf(x);
        // The guard refuses 6800 and above; the second test keeps a hand-set limit honest.
        if ((AdrEf >= max_memory_inFile || AdrEf >= MaxMemory) && st511Jf(AdrEf) == -999) {
            return StepResult::StRefused;
        }
        memory[static_cast<std::size_t>(AdrEf)] = GR[r];
        PR = a + 2;
        return StepResult::Go;
    case 0x12: // LAD r,adr,x
        FetchAdrEf(x);
        GR[r] = AdrEf;
        PR = a + 2;
        return StepResult::Go;
    case 0x14: // LD r1,r2
        GR[r] = Signed16(GR[static_cast<std::size_t>(x)]);
        SetFlagsCmp(GR[r]);
        PR = a + 1;
        return StepResult::Go;
    default:
        return StepResult::UnknownOp;
    }
}

// ADDA, SUBA, ADDL, SUBL: 20-23 with a memory operand, 24-27 with r2.
[[gnu::always_inline]] inline StepResult comet2::ExecArithGroup(int op, int a, std::size_t r,
                                                                int x) {
    int v = 0;
    if (op <= 0x23) {
        if (!FetchOperand(a, x, v))
            return StepResult::AdrEfOut;
    } else if (op <= 0x27) {
        v = RegOperand(a, x);
    } else {
        return StepResult::UnknownOp;
    }
    int s = 0;
    switch (op & 3) {
    case 0: // ADDA
        s = Signed16(GR[r]) + Signed16(v);
        SetFlagsArith(s);
        GR[r] = Signed16(s);
        break;
    case 1: // SUBA
        s = Signed16(GR[r]) - Signed16(v);
        SetFlagsArith(s);
        GR[r] = Signed16(s);
        break;
    case 2: // ADDL
        s = Unsigned16(GR[r]) + Unsigned16(v);
        SetFlagsLogic(s);
        GR[r] = Unsigned16(s);
        break;
    default: // SUBL
        s = Unsigned16(GR[r]) - Unsigned16(v);
        SetFlagsLogic(s);
        GR[r] = Unsigned16(s);
        break;
    }
    return StepResult::Go;
}

// AND, OR, XOR: 30-32 with a memory operand, 34-36 with r2.
[[gnu::always_inline]] inline StepResult comet2::ExecLogicGroup(int op, int a, std::size_t r,
                                                                int x) {
    int v = 0;
    if (op <= 0x32) {
        if (!FetchOperand(a, x, v))
            return StepResult::AdrEfOut;
    } else if (op >= 0x34 && op <= 0x36) {
        v = RegOperand(a, x);
    } else {
        return StepResult::UnknownOp;
    }
    const int kind = op & 3;
    const int word = kind == 0 ? (GR[r] & v) : kind == 1 ? (GR[r] | v) : (GR[r] ^ v);
    GR[r] = Signed16(word);
    SetFlagsCmp(GR[r]);
    return StepResult::Go;
}

// CPA, CPL: 40-41 with a memory operand, 44-45 with r2; registers stay.
[[gnu::always_inline]] inline StepResult comet2::ExecCompareGroup(int op, int a, std::size_t r,
                                                                  int x) {
    int v = 0;
    if (op <= 0x41) {
        if (!FetchOperand(a, x, v))
            return StepResult::AdrEfOut;
    } else if (op == 0x44) {
        ExecCPAr1r2(static_cast<int>(r), x);
        return StepResult::Go;
    } else if (op == 0x45) {
        v = RegOperand(a, x);
    } else {
        return StepResult::UnknownOp;
    }
    SetFlagsCmp((op & 1) == 0 ? Signed16(GR[r]) - Signed16(v) : Unsigned16(GR[r]) - Unsigned16(v));
    return StepResult::Go;
}

[[gnu::always_inline]] inline StepResult comet2::ExecShiftGroup(int op, std::size_t r, int x) {
    if (op > 0x53)
        return StepResult::UnknownOp;
    FetchAdrEf(x);
    switch (op) {
    case 0x50:
        ExecSLA(static_cast<int>(r));
        break;
    case 0x51:
        ExecSRA(static_cast<int>(r));
        break;
    case 0x52:
        ExecSLL(static_cast<int>(r));
        break;
    default:
        ExecSRL(static_cast<int>(r));
        break;
    }
    return StepResult::Go;
}

[[gnu::always_inline]] inline StepResult comet2::ExecJumpGroup(int op, int a, int x) {
    switch (op) {
    case 0x61:
        ExecJMI(x);
        return StepResult::Go;
    case 0x62: // JNZ
        FetchAdrEf(x);
        PR = ZF == 0 ? AdrEf : a + 2;
        return StepResult::Go;
    case 0x63:
        ExecJZE(x);
        return StepResult::Go;
    case 0x64: // JUMP
        FetchAdrEf(x);
        PR = AdrEf;
        return StepResult::Go;
    case 0x65:
        ExecJPL(x);
        return StepResult::Go;
    case 0x66: // JOV
        FetchAdrEf(x);
        PR = OF == 1 ? AdrEf : a + 2;
        return StepResult::Go;
    default:
        return StepResult::UnknownOp;
    }
}

// PUSH, POP, CALL, RET and EXIT.
[[gnu::always_inline]] inline StepResult comet2::ExecStackGroup(int op, int a, std::size_t r, int x,
                                                                const FastRunTexts &texts) {
    switch (op) {
    case 0x70: // PUSH adr,x
        FetchAdrEf(x);
        if (SetStackArea() != 0)
            return StepResult::StackRefused;
        PR = a + 2;
        return MainForm.SetMinStackPointer(SP, texts.pushWhere) != 0 ? StepResult::StackFull
                                                                     : StepResult::Go;
    case 0x71: // POP r
        if (SP > kStackTop)
            return StepResult::PopSPOver;
        if (PopStackAreaToGR(static_cast<int>(r)) != 0)
            return StepResult::StackRefused;
        PR = a + 1;
        return StepResult::Go;
    case 0x80: // CALL adr,x
        FetchAdrEf(x);
        if (SetStackAreaAtCall() != 0)
            return StepResult::StackRefused;
        OS += 1; // only after the push, so a refused CALL changes nothing
        PR = AdrEf;
        return MainForm.SetMinStackPointer(SP, texts.callWhere) != 0 ? StepResult::StackFull
                                                                     : StepResult::Go;
    case 0x81: // RET
        if (OS == 0)
            return StepResult::End;
        OS -= 1;
        return ret581() != 0 ? StepResult::StackRefused : StepResult::Go;
    case 0x88: // EXIT: no longer assembled, but a word in memory still ends the program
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
    if ((word & 0x88) != 0 && !CkRegFieldOfOp((word >> 4) & 0xF, word & 0xF)) {
        return StepResult::BadReg;
    }
    ++ExecKazuAtAdr[static_cast<std::size_t>(a)];
    const int op = (word >> 8) & 0xFF;
    const auto r = static_cast<std::size_t>((word >> 4) & 0xF);
    const int x = word & 0xF;
    switch (op >> 4) {
    case 0x0:
        if (op != 0x00)
            return StepResult::UnknownOp;
        PR = a + 1; // NOP
        return StepResult::Go;
    case 0x1:
        return ExecLoadGroup(op, a, r, x);
    case 0x2:
        return ExecArithGroup(op, a, r, x);
    case 0x3:
        return ExecLogicGroup(op, a, r, x);
    case 0x4:
        return ExecCompareGroup(op, a, r, x);
    case 0x5:
        return ExecShiftGroup(op, r, x);
    case 0x6:
        return ExecJumpGroup(op, a, x);
    case 0x7:
    case 0x8:
        return ExecStackGroup(op, a, r, x, texts);
    case 0xF:
        if (op != 0xF0)
            return StepResult::UnknownOp;
        FetchAdrEf(x); // SVC adr,x
        svc5f0(AdrEf);
        PR = a + 2;
        return StepResult::Go;
    default:
        return StepResult::UnknownOp;
    }
}

} // namespace orvanta
