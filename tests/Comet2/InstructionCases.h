#pragma once
// Instructions with the flags and results a learner would see, shared by the tests of one pass on
// the machine, of the fast loops' passes and of the clock run: each row tells a rule apart from
// its neighbours (signed from unsigned, zero, overflow, each jump taken and not taken, a store
// on either side of the programs' end).

#include <array>

namespace orvanta::test {

/// GR1 is r (r1), GR2 is r2; the operand word sits at 100. fr -1: FR must stay as it was.
struct FlagCase {
    const char *name;
    int word;
    int adr;
    int gr1;
    int gr2;
    int operand;
    int result; // GR1 afterwards, as held
    int of, sf, zf, fr;
    int nextPr;
};

inline constexpr FlagCase kFlagCases[] = {
    // arithmetic: exact signed result outside -32768..32767 sets OF; FR untouched
    {"AddaOverflow", 0x2010, 100, 32767, 0, 1, -32768, 1, 1, 0, -1, 2},
    {"SubaUnderflow", 0x2110, 100, -32768, 0, 1, 32767, 1, 0, 0, -1, 2},
    {"AddaToMax", 0x2010, 100, 32766, 0, 1, 32767, 0, 0, 0, -1, 2},
    {"SubaToMin", 0x2110, 100, -32767, 0, 1, -32768, 0, 1, 0, -1, 2},
    {"AddaToZero", 0x2412, 0, -1, 1, 0, 0, 0, 0, 1, -1, 1},
    {"SubaRegNegative", 0x2512, 0, 3, 5, 0, -2, 0, 1, 0, -1, 1},
    // logical arithmetic: exact unsigned result outside 0..65535 sets OF; unsigned kept
    {"AddlCarryToZero", 0x2210, 100, -1, 0, 1, 0, 1, 0, 1, -1, 2},
    {"SublBorrow", 0x2310, 100, 0, 0, 1, 65535, 1, 1, 0, -1, 2},
    {"AddlToMax", 0x2210, 100, 0xFFFE, 0, 1, 65535, 0, 1, 0, -1, 2},
    {"SublToZero", 0x2310, 100, 1, 0, 1, 0, 0, 0, 1, -1, 2},
    {"AddlRegHighBit", 0x2612, 0, 0x4000, 0x4000, 0, 0x8000, 0, 1, 0, -1, 1},
    {"SublRegCarry", 0x2712, 0, 0x8000, -32768, 0, 0, 0, 0, 1, -1, 1},
    // loads and logic: compare rule on the new word, signed kept
    {"LdCell65535", 0x1010, 100, 0, 0, 65535, -1, 0, 1, 0, 2, 2},
    {"LdCellZero", 0x1010, 100, 9, 0, 0, 0, 0, 0, 1, 1, 2},
    {"LdGR0", 0x1410, 0, 5, 0, 0, 0, 0, 0, 1, 1, 1},
    {"OrHighBit", 0x3110, 100, 32768, 0, 1, -32767, 0, 1, 0, 2, 2},
    {"AndLowBits", 0x3010, 100, 0x0F0F, 0, 0x00FF, 0x000F, 0, 0, 0, 0, 2},
    {"XorToZero", 0x3210, 100, 5, 0, 5, 0, 0, 0, 1, 1, 2},
    {"AndRegHighBit", 0x3412, 0, 0xFFFF, 0x8000, 0, -32768, 0, 1, 0, 2, 1},
    {"OrRegPositive", 0x3512, 0, 1, 2, 0, 3, 0, 0, 0, 0, 1},
    {"XorRegNegative", 0x3612, 0, 0x7FFF, -1, 0, -32768, 0, 1, 0, 2, 1},
    // compares: the exact difference, nothing wraps; registers unchanged
    {"CpaMinusOneVsOne", 0x4010, 100, -1, 0, 1, -1, 0, 1, 0, 2, 2},
    {"CplFFFFVsOne", 0x4110, 100, 0xFFFF, 0, 1, 0xFFFF, 0, 0, 0, 0, 2},
    {"CplZeroVs65535", 0x4110, 100, 0, 0, 65535, 0, 0, 1, 0, 2, 2},
    {"CpaNoWrap", 0x4412, 0, 32767, -32768, 0, 32767, 0, 0, 0, 0, 1},
    {"CplRegEqual", 0x4512, 0, -1, 0xFFFF, 0, -1, 0, 0, 1, 1, 1},
    {"CplRegFFFFVsOne", 0x4512, 0, 0xFFFF, 1, 0, 0xFFFF, 0, 0, 0, 0, 1},
    // SLA of #C001: bit 15 stays, OF is the last bit shifted past bit 14
    {"Sla0", 0x5010, 0, 0xC001, 0, 0, -16383, 0, 1, 0, -1, 2},
    {"Sla1", 0x5010, 1, 0xC001, 0, 0, -32766, 1, 1, 0, -1, 2},
    {"Sla15", 0x5010, 15, 0xC001, 0, 0, -32768, 1, 1, 0, -1, 2},
    {"Sla16", 0x5010, 16, 0xC001, 0, 0, -32768, 0, 1, 0, -1, 2},
    {"Sla17", 0x5010, 17, 0xC001, 0, 0, -32768, 0, 1, 0, -1, 2},
    {"Sla4000By1", 0x5010, 1, 0x4000, 0, 0, 0, 1, 0, 1, -1, 2},
    // SRA of #8001: copies of the sign enter
    {"Sra0", 0x5110, 0, 0x8001, 0, 0, -32767, 0, 1, 0, -1, 2},
    {"Sra1", 0x5110, 1, 0x8001, 0, 0, -16384, 1, 1, 0, -1, 2},
    {"Sra15", 0x5110, 15, 0x8001, 0, 0, -1, 0, 1, 0, -1, 2},
    {"Sra16", 0x5110, 16, 0x8000, 0, 0, -1, 1, 1, 0, -1, 2},
    {"Sra17", 0x5110, 17, 0x8001, 0, 0, -1, 1, 1, 0, -1, 2},
    {"Sra4000By15", 0x5110, 15, 0x4000, 0, 0, 0, 1, 0, 1, -1, 2},
    // SLL of #8001: unsigned kept
    {"Sll0", 0x5210, 0, -32767, 0, 0, 0x8001, 0, 1, 0, -1, 2},
    {"Sll1", 0x5210, 1, 0x8001, 0, 0, 2, 1, 0, 0, -1, 2},
    {"Sll15", 0x5210, 15, 0x8001, 0, 0, 0x8000, 0, 1, 0, -1, 2},
    {"Sll16", 0x5210, 16, 0x0001, 0, 0, 0, 1, 0, 1, -1, 2},
    {"Sll17", 0x5210, 17, 0x8001, 0, 0, 0, 0, 0, 1, -1, 2},
    // SRL of #8001: zeros enter, SF 0 once anything moved
    {"Srl0", 0x5310, 0, 0x8001, 0, 0, -32767, 0, 1, 0, -1, 2},
    {"Srl1", 0x5310, 1, 0x8001, 0, 0, 0x4000, 1, 0, 0, -1, 2},
    {"Srl15", 0x5310, 15, 0x8001, 0, 0, 1, 0, 0, 0, -1, 2},
    {"Srl16", 0x5310, 16, 0x8000, 0, 0, 0, 1, 0, 1, -1, 2},
    {"Srl17", 0x5310, 17, 0x8001, 0, 0, 0, 0, 0, 1, -1, 2},
    // LAD uses EA as a number, flags untouched
    {"LadFFFF", 0x1210, 0xFFFF, 0, 0, 0, 65535, -1, -1, -1, -1, 2},
};

/// A jump at 0 to 5 indexed by GR2 = #FFFF, so to 4 when taken; from the flags given.
struct JumpCase {
    const char *name;
    int word;
    int of, sf, zf;
    int nextPr;
};

inline constexpr int kJumpIndex = 0xFFFF; ///< GR2: adr 5 + #FFFF = 4
inline constexpr int kJumpAdr = 5;

inline constexpr JumpCase kJumpCases[] = {
    {"JmiTakenWrapsIndex", 0x6112, 0, 1, 0, 4}, {"JmiNotTaken", 0x6112, 0, 0, 0, 2},
    {"JmiNotTakenOnZero", 0x6112, 0, 0, 1, 2},  {"JnzTaken", 0x6212, 0, 0, 0, 4},
    {"JnzTakenOnMinus", 0x6212, 0, 1, 0, 4},    {"JnzNotTaken", 0x6212, 0, 0, 1, 2},
    {"JzeTaken", 0x6312, 0, 0, 1, 4},           {"JzeNotTaken", 0x6312, 1, 1, 0, 2},
    {"JzeNotTakenOnPlus", 0x6312, 0, 0, 0, 2},  {"JumpAlways", 0x6412, 1, 1, 1, 4},
    {"JumpOnNoFlag", 0x6412, 0, 0, 0, 4},       {"JplTaken", 0x6512, 1, 0, 0, 4},
    {"JplNotOnZero", 0x6512, 0, 0, 1, 2},       {"JplNotOnMinus", 0x6512, 0, 1, 0, 2},
    {"JovTaken", 0x6612, 1, 0, 0, 4},           {"JovTakenOnZero", 0x6612, 1, 0, 1, 4},
    {"JovNotTaken", 0x6612, 0, 1, 1, 2},        {"JovNotTakenOnMinus", 0x6612, 0, 1, 0, 2},
};

/// Programs whose rule shows only past the instruction's own registers: the store guard at the
/// first address after the programs, the lowest SP a push or a call leaves for the window, and
/// RET to a stack word a hand rewrite left negative (the rewrite dialog's Restore writes back
/// signed 16-bit snapshots). Loaded from 0 on a machine whose programs end at kRunCaseEnd, with
/// GR1 = kRunCaseGr1, and SP, the call depth and the word at SP as given.
struct RunCase {
    const char *name;
    std::array<int, 4> words;
    int sp, os, wordAtSp;
    // afterwards
    int pr, spAfter, lowestSp;
    int storedAt;   ///< the address that holds GR1 afterwards; -1 none
    int fastGuards; ///< the fast runs' guard calls (the first warns); the clock run stores silently
    bool prStop;    ///< the run stops at the PR check, else the program ends
};

inline constexpr int kRunCaseEnd = 40;
inline constexpr int kRunCaseGr1 = 7;

inline constexpr RunCase kRunCases[] = {
    // ST GR1,adr / RET
    {"StoreAtTheFirstAddressAfterThePrograms",
     {0x1110, kRunCaseEnd, 0x8100},
     65535,
     0,
     0,
     2,
     65535,
     65535,
     kRunCaseEnd,
     1,
     false},
    {"StoreAtTheLastAddressOfThePrograms",
     {0x1110, kRunCaseEnd - 1, 0x8100},
     65535,
     0,
     0,
     2,
     65535,
     65535,
     kRunCaseEnd - 1,
     0,
     false},
    // PUSH 0 / POP GR2 / RET
    {"PushLeavesTheLowestSp",
     {0x7000, 0, 0x7120, 0x8100},
     65535,
     0,
     0,
     3,
     65535,
     65534,
     -1,
     0,
     false},
    // CALL 3 / RET / RET
    {"CallLeavesTheLowestSp",
     {0x8000, 3, 0x8100, 0x8100},
     65535,
     0,
     0,
     2,
     65535,
     65534,
     -1,
     0,
     false},
    // RET at depth 1 to #8002 held as -32766: PR is the 16-bit address, beyond memory
    {"RetToANegativeStackWord", {0x8100}, 65534, 1, -32766, 0x8002, 65535, 65535, -1, 0, true},
};

} // namespace orvanta::test
