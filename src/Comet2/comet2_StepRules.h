#pragma once
// The flag rules, the operand fetch and the instructions shared by the clock run and the fast
// loops, written once on the registers of `s`: the machine itself or the HotRegs a fast loop keeps
// in locals. They are the machine's operations the run loops share (SetFlagsArith ... ExecSRL,
// every conditional jump and every compare), inlined into every pass, so free of allocation,
// virtual calls and text work.

#include "Comet2/comet2.h"
#include "foundation/WordRange.h"

#include <type_traits>

namespace orvanta {

namespace step {

template <class R> inline constexpr bool kHotRegs = std::is_same_v<R, HotRegs>;

// On the machine each flag is its own field; on HotRegs SF and ZF are one number (SZ) whose sign
// and zero they are, and FR follows from the last compare when the registers go back.
template <class R> inline void SetOF(R &s, bool of) {
    if constexpr (kHotRegs<R>)
        s.OF = of;
    else
        s.OF = of ? 1 : 0;
}

// What the jumps test.
template <class R> [[nodiscard]] inline bool SignFlag(const R &s) {
    if constexpr (kHotRegs<R>)
        return s.SZ < 0;
    else
        return s.SF == 1;
}
template <class R> [[nodiscard]] inline bool ZeroFlag(const R &s) {
    if constexpr (kHotRegs<R>)
        return s.SZ == 0;
    else
        return s.ZF == 1;
}
template <class R> [[nodiscard]] inline bool PlusFlags(const R &s) {
    if constexpr (kHotRegs<R>)
        return s.SZ > 0;
    else
        return s.SF == 0 && s.ZF == 0;
}
template <class R> [[nodiscard]] inline bool OverflowFlag(const R &s) {
    if constexpr (kHotRegs<R>)
        return s.OF;
    else
        return s.OF == 1;
}

} // namespace step

// ---- the flag rules ---------------------------------------------------------------------------

// Bit 15 of v is bit 15 of its word, also for an exact result beyond 16 bits.
template <class R> inline void comet2::SetSZFlags16(R &s, int word) {
    if constexpr (step::kHotRegs<R>) {
        s.SZ = Signed16(word);
    } else {
        s.SF = (word >> 15) & 1;
        s.ZF = (word & 0xFFFF) == 0 ? 1 : 0;
    }
}

template <class R> inline void comet2::SetFlagsArith(R &s, int v) {
    step::SetOF(s, v < word_range::kSignedMin || v > word_range::kSignedMax);
    SetSZFlags16(s, v);
}

template <class R> inline void comet2::SetFlagsLogic(R &s, int v) {
    step::SetOF(s, v < 0 || v > word_range::kUnsignedMax);
    SetSZFlags16(s, v);
}

// v is exact, so its sign and its zero are the flags; FR says which (0 positive, 1 zero,
// 2 negative).
template <class R> inline void comet2::SetFlagsCmp(R &s, int v) {
    step::SetOF(s, false);
    if constexpr (step::kHotRegs<R>) {
        s.SZ = v;
        s.compared = v;
    } else {
        s.SF = v < 0 ? 1 : 0;
        s.ZF = v == 0 ? 1 : 0;
        s.FR = s.SF * 2 + s.ZF;
    }
}

// The locals go back to the machine. FR is the compare rule's on the last compare's value, so it
// has no rule of its own here; the flags are what the instructions after that compare left.
inline void HotRegs::StoreTo(comet2 &m) const {
    m.PendingRows.Flush();
    m.PR = PR;
    if (compared != kNoCompare)
        comet2::SetFlagsCmp(m, compared);
    m.OF = step::OverflowFlag(*this) ? 1 : 0;
    m.SF = step::SignFlag(*this) ? 1 : 0;
    m.ZF = step::ZeroFlag(*this) ? 1 : 0;
}

namespace step {

// ---- the four arithmetic instructions, by op & 3: ADDA, SUBA, ADDL, SUBL ------------------------

template <int kKind, class R> inline void Arith(R &s, int &reg, int v) {
    if constexpr (kKind == 0) {
        const int e = Signed16(reg) + Signed16(v);
        comet2::SetFlagsArith(s, e);
        reg = Signed16(e);
    } else if constexpr (kKind == 1) {
        const int e = Signed16(reg) - Signed16(v);
        comet2::SetFlagsArith(s, e);
        reg = Signed16(e);
    } else if constexpr (kKind == 2) {
        const int e = Unsigned16(reg) + Unsigned16(v);
        comet2::SetFlagsLogic(s, e);
        reg = Unsigned16(e);
    } else {
        const int e = Unsigned16(reg) - Unsigned16(v);
        comet2::SetFlagsLogic(s, e);
        reg = Unsigned16(e);
    }
}

// AND, OR, XOR by op & 3: the compare rule on the new word, held signed.
template <int kKind, class R> inline void Logic(R &s, int &reg, int v) {
    const int word = kKind == 0 ? (reg & v) : kKind == 1 ? (reg | v) : (reg ^ v);
    reg = Signed16(word);
    comet2::SetFlagsCmp(s, reg);
}

// CPA (kSigned) or CPL, whichever form gave the operand: the compare rule on the exact difference
// of the signed or the unsigned views; the register stays.
template <bool kSigned, class R> inline void Compare(R &s, int reg, int v) {
    if constexpr (kSigned)
        comet2::SetFlagsCmp(s, Signed16(reg) - Signed16(v));
    else
        comet2::SetFlagsCmp(s, Unsigned16(reg) - Unsigned16(v));
}

// A conditional jump once its EA is computed, with PR on the second word: to EA when it is
// taken, else past the word.
template <class R> inline void JumpWhen(R &s, bool taken) {
    s.PR = taken ? s.AdrEf : s.PR + 1;
}

} // namespace step

// ---- the operand fetch ------------------------------------------------------------------------

// For the instruction at a: its EA, then the word there and PR past the second word; false
// (nothing read) at the read limit.
template <class R> inline bool comet2::FetchOperandIn(R &s, int a, int x, int &value) {
    FetchAdrEfIn(s, x);
    if (s.AdrEf >= kReadLimit)
        return false; // PR stays on the second word for the stop box
    value = memory[Index(s.AdrEf)];
    s.PR = a + 2;
    return true;
}

// Register x as the operand of the one-word form of an instruction: PR moves past the word.
template <class R> inline int comet2::RegOperandIn(R &s, int a, int x) {
    const int value = GR[Index(x)];
    s.PR = a + 1;
    return value;
}

// ---- the shared instructions ------------------------------------------------------------------

// The compares find PR on the instruction's first word; only the operand's fetch differs between
// the two forms.
template <class R> inline bool comet2::ExecCPAadr(R &s, std::size_t r, int x) {
    int v = 0;
    if (!FetchOperandIn(s, s.PR, x, v))
        return false;
    step::Compare<true>(s, GR[r], v);
    return true;
}

template <class R> inline bool comet2::ExecCPLadr(R &s, std::size_t r, int x) {
    int v = 0;
    if (!FetchOperandIn(s, s.PR, x, v))
        return false;
    step::Compare<false>(s, GR[r], v);
    return true;
}

template <class R> inline void comet2::ExecCPAr1r2(R &s, std::size_t r1, int r2) {
    step::Compare<true>(s, GR[r1], RegOperandIn(s, s.PR, r2));
}

template <class R> inline void comet2::ExecCPLr1r2(R &s, std::size_t r1, int r2) {
    step::Compare<false>(s, GR[r1], RegOperandIn(s, s.PR, r2));
}

// The conditional jumps find PR on the instruction's first word.
template <class R> inline void comet2::ExecJMI(R &s, int x) {
    FetchAdrEfIn(s, x);
    step::JumpWhen(s, step::SignFlag(s));
}

template <class R> inline void comet2::ExecJNZ(R &s, int x) {
    FetchAdrEfIn(s, x);
    step::JumpWhen(s, !step::ZeroFlag(s));
}

template <class R> inline void comet2::ExecJZE(R &s, int x) {
    FetchAdrEfIn(s, x);
    step::JumpWhen(s, step::ZeroFlag(s));
}

template <class R> inline void comet2::ExecJPL(R &s, int x) {
    FetchAdrEfIn(s, x);
    step::JumpWhen(s, step::PlusFlags(s));
}

template <class R> inline void comet2::ExecJOV(R &s, int x) {
    FetchAdrEfIn(s, x);
    step::JumpWhen(s, step::OverflowFlag(s));
}

// The shifts find PR on the instruction's second word and AdrEf computed.

// SLA keeps bit 15, so the sign of the new word is the old one's.
template <class R> inline void comet2::ExecSLA(R &s, std::size_t r) {
    const int old = Unsigned16(GR[r]);
    const int k = s.AdrEf >= 16 ? 16 : s.AdrEf;
    const int word = (old & 0x8000) | (((old & 0x7FFF) << k) & 0x7FFF);
    step::SetOF(s, k >= 1 && k <= 15 && ((old >> (15 - k)) & 1) != 0);
    SetSZFlags16(s, word);
    GR[r] = Signed16(word);
    s.PR += 1;
}

template <class R> inline void comet2::ExecSRA(R &s, std::size_t r) {
    const int old = Unsigned16(GR[r]);
    const int k = s.AdrEf >= 16 ? 16 : s.AdrEf;
    const int word = Signed16(old) >> k; // copies of bit 15 enter
    step::SetOF(s, k >= 1 && ((old >> (k - 1)) & 1) != 0);
    SetSZFlags16(s, word);
    GR[r] = word;
    s.PR += 1;
}

// SLL (left) or SRL: the word's bits move, zeros enter, OF takes the last bit shifted out; beyond
// 16 places every bit has left and OF is 0. SLL keeps the register unsigned, SRL signed.
template <bool kLeft, class R> inline void comet2::ShiftLogical(R &s, std::size_t r) {
    const int old = Unsigned16(GR[r]);
    const int n = s.AdrEf;
    int word = 0;
    bool of = false;
    if (n == 0) {
        word = old;
    } else if (n <= 16) {
        word = kLeft ? static_cast<int>((static_cast<unsigned>(old) << n) & 0xFFFFu) : old >> n;
        of = ((old >> (kLeft ? 16 - n : n - 1)) & 1) != 0;
    }
    step::SetOF(s, of);
    SetSZFlags16(s, word);
    GR[r] = kLeft ? word : Signed16(word);
    s.PR += 1;
}

template <class R> inline void comet2::ExecSLL(R &s, std::size_t r) {
    ShiftLogical<true>(s, r);
}

template <class R> inline void comet2::ExecSRL(R &s, std::size_t r) {
    ShiftLogical<false>(s, r);
}

} // namespace orvanta
