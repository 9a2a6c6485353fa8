#pragma once
// The flag rules and the instructions shared by the clock run and the fast loops, written once on
// the registers of `s`: the machine itself or the HotRegs a fast loop keeps in locals. Inlined
// into every pass, so free of allocation, virtual calls and text work.

#include "Comet2/comet2.h"
#include "foundation/WordRange.h"

#include <type_traits>

namespace orvanta {

namespace step {

// ---- flag rules -------------------------------------------------------------------------------
// On the machine each flag is its own field; on HotRegs SF and ZF are one number (SZ) whose sign
// and zero they are, and FR follows from the last compare when the registers go back.

template <class R> inline void ArithFlags(R &s, int v) {
    const int word = v & 0xFFFF;
    s.OF = (v < word_range::kSignedMin || v > word_range::kSignedMax) ? 1 : 0;
    s.SF = word >> 15;
    s.ZF = word == 0 ? 1 : 0;
}

inline void ArithFlags(HotRegs &h, int v) {
    h.OF = v < word_range::kSignedMin || v > word_range::kSignedMax;
    h.SZ = Signed16(v);
}

template <class R> inline void LogicFlags(R &s, int v) {
    const int word = v & 0xFFFF;
    s.OF = (v < 0 || v > word_range::kUnsignedMax) ? 1 : 0;
    s.SF = word >> 15;
    s.ZF = word == 0 ? 1 : 0;
}

inline void LogicFlags(HotRegs &h, int v) {
    h.OF = v < 0 || v > word_range::kUnsignedMax;
    h.SZ = Signed16(v);
}

template <class R> inline void CmpFlags(R &s, int v) {
    s.OF = 0;
    s.SF = v < 0 ? 1 : 0;
    s.ZF = v == 0 ? 1 : 0;
    s.FR = s.SF * 2 + s.ZF; // 0 positive, 1 zero, 2 negative
}

inline void CmpFlags(HotRegs &h, int v) {
    h.OF = false;
    h.SZ = v;
    h.compared = v;
}

// SF := bit 15 of the word, ZF := whether it is 0.
template <class R> inline void SZFlags16(R &s, int word) {
    s.SF = (word >> 15) & 1;
    s.ZF = (word & 0xFFFF) == 0 ? 1 : 0;
}

inline void SZFlags16(HotRegs &h, int word) {
    h.SZ = Signed16(word);
}

template <class R> inline void SetOF(R &s, bool of) {
    s.OF = of ? 1 : 0;
}

inline void SetOF(HotRegs &h, bool of) {
    h.OF = of;
}

// What the jumps test.
template <class R> [[nodiscard]] inline bool SignFlag(const R &s) {
    return s.SF == 1;
}
[[nodiscard]] inline bool SignFlag(const HotRegs &h) {
    return h.SZ < 0;
}
template <class R> [[nodiscard]] inline bool ZeroFlag(const R &s) {
    return s.ZF == 1;
}
[[nodiscard]] inline bool ZeroFlag(const HotRegs &h) {
    return h.SZ == 0;
}
template <class R> [[nodiscard]] inline bool PlusFlags(const R &s) {
    return s.SF == 0 && s.ZF == 0;
}
[[nodiscard]] inline bool PlusFlags(const HotRegs &h) {
    return h.SZ > 0;
}
template <class R> [[nodiscard]] inline bool OverflowFlag(const R &s) {
    return s.OF == 1;
}
[[nodiscard]] inline bool OverflowFlag(const HotRegs &h) {
    return h.OF;
}

// ---- the four arithmetic instructions, by op & 3: ADDA, SUBA, ADDL, SUBL ------------------------

template <int kKind, class R> inline void Arith(R &s, int &reg, int v) {
    if constexpr (kKind == 0) {
        const int e = Signed16(reg) + Signed16(v);
        ArithFlags(s, e);
        reg = Signed16(e);
    } else if constexpr (kKind == 1) {
        const int e = Signed16(reg) - Signed16(v);
        ArithFlags(s, e);
        reg = Signed16(e);
    } else if constexpr (kKind == 2) {
        const int e = Unsigned16(reg) + Unsigned16(v);
        LogicFlags(s, e);
        reg = Unsigned16(e);
    } else {
        const int e = Unsigned16(reg) - Unsigned16(v);
        LogicFlags(s, e);
        reg = Unsigned16(e);
    }
}

// AND, OR, XOR by op & 3: the compare rule on the new word, held signed.
template <int kKind, class R> inline void Logic(R &s, int &reg, int v) {
    const int word = kKind == 0 ? (reg & v) : kKind == 1 ? (reg | v) : (reg ^ v);
    reg = Signed16(word);
    CmpFlags(s, reg);
}

// ---- shifts: they find PR on the instruction's second word and AdrEf computed ---------------

// SLA keeps bit 15, so the sign of the new word is the old one's.
template <class R> inline void ShiftSLA(R &s, int &reg) {
    const int old = Unsigned16(reg);
    const int k = s.AdrEf >= 16 ? 16 : s.AdrEf;
    const int word = (old & 0x8000) | (((old & 0x7FFF) << k) & 0x7FFF);
    SetOF(s, k >= 1 && k <= 15 && ((old >> (15 - k)) & 1) != 0);
    SZFlags16(s, word);
    reg = Signed16(word);
    s.PR += 1;
}

template <class R> inline void ShiftSRA(R &s, int &reg) {
    const int old = Unsigned16(reg);
    const int k = s.AdrEf >= 16 ? 16 : s.AdrEf;
    const int word = Signed16(old) >> k; // copies of bit 15 enter
    SetOF(s, k >= 1 && ((old >> (k - 1)) & 1) != 0);
    SZFlags16(s, word);
    reg = word;
    s.PR += 1;
}

// SLL (left) or SRL: the word's bits move, zeros enter, OF takes the last bit shifted out; beyond
// 16 places every bit has left and OF is 0. SLL keeps the register unsigned, SRL signed.
template <bool kLeft, class R> inline void ShiftLogical(R &s, int &reg) {
    const int old = Unsigned16(reg);
    const int n = s.AdrEf;
    int word = 0;
    bool of = false;
    if (n == 0) {
        word = old;
    } else if (n <= 16) {
        word = kLeft ? static_cast<int>((static_cast<unsigned>(old) << n) & 0xFFFFu) : old >> n;
        of = ((old >> (kLeft ? 16 - n : n - 1)) & 1) != 0;
    }
    SetOF(s, of);
    SZFlags16(s, word);
    reg = kLeft ? word : Signed16(word);
    s.PR += 1;
}

} // namespace step

} // namespace orvanta
