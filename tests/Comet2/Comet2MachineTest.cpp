// The machine as the views and dialogs meet it: a fresh machine, its accessors and messages,
// decoding, the effective address and the label copy.
#include "Comet2/comet2.h"
#include "foundation/AsmState.h"

#include "MachineFixture.h"
#include "support/ScriptedRunHost.h"

#include <climits>

namespace orvanta::test {
namespace {

using Kind = ScriptedRunHost::Kind;

class Comet2Machine : public MachineTest {};

TEST_F(Comet2Machine, FreshMachineStartsClearAtTheChosenOffsetAndTop) {
    struct Case {
        const char *name;
        int offsetChoice;
        int stackChoice;
        int pr;
        int sp;
    };
    const Case kCases[] = {
        {"Offset0Top65535", 0, 0, 0, 65535},
        {"Offset5Top65530", 1, 1, 5, 65530},
        {"Offset10Top65520", 2, 2, 10, 65520},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        MainForm.SetBinCodeOffsetItemIndex(c.offsetChoice);
        MainForm.SetStackAreaOffsetItemIndex(c.stackChoice);
        // These leftovers at both ends of memory, and the grid tag below, differ from the cleared
        // state, so the checks fail if construction does not reset them.
        AsmState.SetScodeLineOfAdr(0, 3); // a previous load's map
        AsmState.SetScodeLineOfAdr(6800, 3);
        host.stackStrGridTag = 1;
        comet2 &m = Make();
        host.Clear();

        EXPECT_EQ(m.PR, c.pr);
        EXPECT_EQ(m.SP, c.sp);
        EXPECT_EQ(MainForm.GetMinStackPointer(), c.sp);
        // FR holds the three flags as bits, ZF the lowest, so FR 1 goes with ZF 1 and with OF and
        // SF 0.
        EXPECT_EQ((std::array{m.FR, m.OF, m.SF, m.ZF, m.OS}), (std::array{1, 0, 0, 1, 0}));
        EXPECT_EQ(m.GetGoStopCh(), 'g');
        EXPECT_EQ(m.St511Kazu, 0);
        EXPECT_EQ(m.ExecKazu, 0);
        EXPECT_EQ(m.max_memory_inFile, 0);
        EXPECT_EQ(host.stackStrGridTag, 0);
        EXPECT_EQ(m.LineHeight, 14);
        for (int a = 0; a <= comet2::MaxMemory; ++a) {
            ASSERT_EQ(MainForm.GetScodeLineOfAdr(a), -1) << a;
            ASSERT_EQ(m.GetExecKazuAtAdr(a), 0) << a;
            ASSERT_EQ(m.memory[static_cast<std::size_t>(a)], 0) << a;
        }
        // The array has one cell more than there are addresses. It must hold 0, because a two-word
        // instruction at 6800 reads its second word from it.
        EXPECT_EQ(m.memory[comet2::MaxMemory + 1], 0);
        EXPECT_EQ(m.StackArea[comet2::MaxStackArea], 0);
        EXPECT_EQ(m.GR, (std::array<int, 8>{}));
    }
}

TEST_F(Comet2Machine, ConstructionShowsTheRegisterPanelAndDestructionHandsOver) {
    // Mode 2 gives the registers 0xAFFF, a value that cannot be mistaken for an untouched 0 when
    // the panel calls are checked.
    MainForm.RegShokikaIndex = 2;
    comet2 &m = Make();
    EXPECT_EQ(host.CallsOf(Kind::RegPR).at(0).a, 0);
    ASSERT_EQ(host.CallsOf(Kind::RegGR).size(), 8u);
    EXPECT_EQ(host.CallsOf(Kind::RegGR).at(7).b, 0xAFFF);
    EXPECT_EQ(host.CallsOf(Kind::RegSP).at(0).a, 65535);

    m.PR = 42;
    m.GR[1] = 65;
    m.SF = 1;
    m.max_memory_inFile = 120;
    // Drops the calls made during construction, so that what is recorded from here on comes from
    // the destruction.
    host.Clear();
    // Destroys the machine, so m refers to nothing after this line and the checks below compare
    // with plain numbers.
    MainForm.mm.reset();
    // A machine that goes hands its registers over in one call, in the register-row form.
    EXPECT_TRUE(host.CallsOf(Kind::RegGR).empty());
    ASSERT_EQ(host.regSnapshots.size(), 1u);
    EXPECT_EQ(host.regSnapshots[0].PR, 42);
    EXPECT_EQ(host.regSnapshots[0].GR[1], 65);
    EXPECT_EQ(host.regSnapshots[0].SF, 1);
    EXPECT_EQ(host.regSnapshots[0].SP, 65535);
    // The end of the program outlives the machine: its max_memory_inFile of 120 is handed to
    // MainForm on destruction.
    EXPECT_EQ(MainForm.MaxDefinedMemory, 120);
    EXPECT_TRUE(host.CallsOf(Kind::OwnedBox).empty());
}

TEST_F(Comet2Machine, LanguageIsFixedWhenTheMachineIsMade) {
    form.lang = Language::Japanese;
    comet2 &m = Make();
    // Changing the form's language afterwards must not reach a machine that exists; the next one
    // made picks it up.
    form.lang = Language::English;
    EXPECT_EQ(m.GetEngFlag(), Language::Japanese);
    EXPECT_EQ(Make().GetEngFlag(), Language::English);
}

TEST_F(Comet2Machine, RegisterFieldCheckByOpCode) {
    struct Case {
        const char *name;
        int word;
        bool accepted;
    };
    // In each word the second-lowest hex digit is r and the lowest is x. 0x6490 has r 9 and passes
    // as a jump, while 0x1090 has the same fields and is refused.
    const Case kCases[] = {
        {"JumpIgnoresR", 0x6490, true},      {"PopIgnoresX", 0x710C, true},
        {"NopAlwaysPasses", 0x0099, true},   {"RetAlwaysPasses", 0x81FF, true},
        {"LdRefusesR9", 0x1090, false},      {"PopRefusesR8", 0x7180, false},
        {"ExitRefuses", 0x8899, false},      {"SvcRefusesX8", 0xF008, false},
        {"UndefinedRefuses", 0x0190, false}, {"FieldsBelow8Pass", 0x1077, true},
    };
    comet2 &m = Make();
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // The call passes the two fields alone, so the op code has to be found in memory: the word
        // goes into cell 0 and PR points at it.
        m.memory[0] = c.word;
        m.PR = 0;
        EXPECT_EQ(m.CkRegFieldOfOp((c.word >> 4) & 0xF, c.word & 0xF), c.accepted);
    }
}

TEST_F(Comet2Machine, InstructionLengthByOpCode) {
    struct Case {
        int word;
        int length;
    };
    // The length comes from the op code even where no instruction is defined: 0x6000 counts two
    // words though a step refuses it as unknown. A cell holding -1 counts one.
    const Case kCases[] = {{0x1000, 2}, {0x1400, 1}, {0x5310, 2}, {0x6000, 2}, {0x7100, 1},
                           {0x8000, 2}, {0x8100, 1}, {0x8800, 1}, {0xF000, 2}, {-1, 1}};
    comet2 &m = Make();
    for (const auto &c : kCases) {
        // At the last address the second word would lie outside memory, yet the length is still
        // told as 2.
        m.memory[6800] = c.word;
        EXPECT_EQ(m.GetWordKazuOfOp(6800), c.length) << std::hex << c.word;
    }
}

TEST_F(Comet2Machine, EffectiveAddressWrapsAndMovesPrOnlyWhenFetched) {
    comet2 &m = Make();
    m.memory[11] = 5;
    m.GR[2] = 0xFFFF;
    m.PR = 10;
    m.FetchAdrEf(2);
    // 5 + 65535 = 65540, which wraps modulo 65536 to 4. PR ends on the address word at 11, not
    // behind it.
    EXPECT_EQ(m.GetAdrEf(), 4);
    EXPECT_EQ(m.PR, 11);

    m.memory[21] = 0xFFFF;
    m.PR = 20;
    // Peeking computes the same address but leaves PR on the instruction, so a view can use it
    // without moving the program on.
    m.PeekAdrEf(0);
    EXPECT_EQ(m.GetAdrEf(), 65535);
    EXPECT_EQ(m.PR, 20);

    m.memory[31] = -1; // a word held as its signed number
    m.GR[3] = 2;
    m.PR = 30;
    m.FetchAdrEf(3);
    // -1 + 2 = 1, the same as 65535 + 2 = 65537 wrapped, so the signed and the unsigned form of a
    // word index alike.
    EXPECT_EQ(m.GetAdrEf(), 1);
}

TEST_F(Comet2Machine, TwoWordInstructionAtTheLastCellReadsAHiddenZero) {
    comet2 &m = Make();
    m.memory[6800] = 0x1212; // LAD GR1,?,GR2
    m.GR[2] = 7;
    m.PR = 6800;
    m.FetchAdrEf(2);
    // The second word is the hidden 0 at 6801, so the address is 0 + 7 from GR2.
    EXPECT_EQ(m.GetAdrEf(), 7);
    EXPECT_EQ(m.DspAdrEfOfInstr(6800, 2), 7);
    m.SetMryValAtAdr(99, 6801); // a guarded write never reaches the hidden cell
    EXPECT_EQ(m.memory[6801], 0);
    // The write meant for 6801 has landed in cell 6800 and replaced the instruction there.
    EXPECT_EQ(m.memory[6800], 99);
}

TEST_F(Comet2Machine, GuardedReadsAndWritesLandInCell6800) {
    comet2 &m = Make();
    m.memory[6800] = 17;
    m.memory[3] = 4;
    // A read outside 0 to 6800 returns the word of cell 6800 with no sign of it, so a caller that
    // must tell the difference has to check the address itself.
    EXPECT_EQ(m.GetMryValAtAdr(7000), 17);
    EXPECT_EQ(m.GetMryValAtAdr(-1), 17);
    EXPECT_EQ(m.GetMryValAtAdr(3), 4);
    // The -1 reports the bad address but does not mean that nothing was written: the value goes
    // into cell 6800.
    EXPECT_EQ(m.SetMryValAtAdr(5, 7000), -1);
    EXPECT_EQ(m.memory[6800], 5);
    EXPECT_EQ(m.SetMryValAtAdr(6, -3), -1);
    EXPECT_EQ(m.memory[6800], 6);
    EXPECT_EQ(m.SetMryValAtAdr(8, 100), 0);
    EXPECT_EQ(m.memory[100], 8);
}

// The machine holds main memory and the stack's 501 cells, #FE0B to #FFFF: #FE0B, the bottom
// cell that RET's message names, holds a word as the others do though the stack grid's 500 rows
// leave it out.
TEST_F(Comet2Machine, TheWordsHeldAreMainMemoryAndTheStackCellsAndNothingBetween) {
    comet2 &m = Make();
    m.memory[6800] = 0x6800;
    // The stack array runs downwards in addresses: index i holds address 65535 - i, so index 499
    // is 65036 and index 500 is 65035.
    m.StackArea[0] = 0xFFFF;                        // address 65535
    m.StackArea[comet2::MaxStackArea - 1] = 0xFE0C; // address 65036, the area's lowest word
    m.StackArea[comet2::MaxStackArea] = 0xFE0B;     // address 65035, the bottom cell
    struct Case {
        int address;
        std::optional<int> word;
    };
    // Unlike the guarded read, this lookup answers with no value where there is no word. That
    // includes 6801, although the array has a cell there.
    const Case kCases[] = {
        {6800, 0x6800},  {6801, std::nullopt}, {65034, std::nullopt}, {65035, 0xFE0B},
        {65036, 0xFE0C}, {65535, 0xFFFF},      {-1, std::nullopt},    {65536, std::nullopt},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(m.GetHeldWordAtAdr(c.address), c.word);
    }
}

TEST_F(Comet2Machine, DecodeSplitsTheWordAndRefusesBeyondMemory) {
    comet2 &m = Make();
    m.memory[7] = 0x2153;
    EXPECT_EQ(m.DecodeAtPR(7), 0x2100);
    // 0x2153 splits into op code 0x2100, kept in the upper byte with the lower one cleared, r 5
    // and x 3.
    EXPECT_EQ((std::array{m.OpCode, m.GetRReg(), m.GetXReg()}), (std::array{0x2100, 5, 3}));
    EXPECT_EQ(m.DecodeAtPR(6801), -1);
    // A refused decode leaves the op code of the last good one, so the return value of -1 is the
    // sign to go by.
    EXPECT_EQ(m.OpCode, 0x2100);
    ASSERT_EQ(host.CallsOf(Kind::PlainDialog).size(), 1u);
    EXPECT_EQ(host.CallsOf(Kind::PlainDialog)[0].text,
              u"Error: MaxMemory < PrgReg\nPR=6801\nMaxMemory=6800\nIt is out of range in "
              u"memory[PrgReg].\nmDecorder  6E148341");
}

TEST_F(Comet2Machine, EffectiveAddressWindow) {
    comet2 &m = Make();
    m.memory[0] = 0x0000; // NOP
    // A one-word instruction has no effective address: -55, which no address from 0 to 65535 can
    // equal, says so, and the display is cleared.
    EXPECT_EQ(m.DspAdrEfOfInstr(0, 0), -55);
    EXPECT_EQ(host.CallsOf(Kind::EffAdrClear).size(), 1u);

    m.memory[10] = 0x1012; // LD GR1,100,GR2
    m.memory[11] = 100;
    m.GR[2] = 6900;
    m.memory[6800] = 321;
    // 100 + 6900 = 7000 is a valid 16-bit address, so it is shown, although main memory ends at
    // 6800.
    EXPECT_EQ(m.DspAdrEfOfInstr(10, 2), 7000);
    EXPECT_EQ(host.CallsOf(Kind::EffAdr).at(0).a, 7000);
    // No memory at 7000: no word, not the word of cell 6800.
    EXPECT_TRUE(host.CallsOf(Kind::EffAdrVal).empty());
    EXPECT_EQ(host.CallsOf(Kind::EffAdrNoWord).size(), 1u);

    m.GR[2] = 0xFFFF;
    EXPECT_EQ(m.GetAdrEfXRegText(10, 2), u"+ 65535");
    m.GR[2] = -1; // the same word held signed reads the same
    EXPECT_EQ(m.GetAdrEfXRegText(10, 2), u"+ 65535");
    EXPECT_EQ(m.GetAdrEfXRegText(10, 0), u"");
    // Cell 0 holds NOP, which has no address word, so there is no index text even with x given as
    // 2.
    EXPECT_EQ(m.GetAdrEfXRegText(0, 2), u"");
}

TEST_F(Comet2Machine, SetRegValClampsWithTheJapaneseBox) {
    struct Case {
        const char *name;
        int n;
        int value;
        int result;
        int stored;           // GR3 afterwards
        const char *boxStart; // system box text start, or nullptr for none
    };
    // The accepted range joins the signed and the unsigned 16-bit numbers, -32768 to 65535. A
    // value outside it is clamped and still returns 0; -1 is kept for a bad register number.
    const Case kCases[] = {
        {"Above65535", 3, 70000, 0, 65535, "入力値が 65535 を超えているので 65535 に修正した。"},
        {"BelowMinus32768", 3, -40000, 0, -32768,
         "入力値が -32768 より小さいので -32768 に修正した。"},
        {"InRange", 3, -5, 0, -5, nullptr},
        {"BadRegister", 8, 1, -1, 11, nullptr},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Make();
        m.GR[3] = 11;
        host.Clear();
        EXPECT_EQ(m.SetRegVal(c.n, c.value), c.result);
        EXPECT_EQ(m.GR[3], c.stored);
        const auto boxes = host.CallsOf(Kind::SystemBox);
        if (c.boxStart == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            // rfind from position 0 can match at the start alone, so this is a prefix test; the
            // rest of the text is left open apart from the mark checked below.
            EXPECT_EQ(boxes[0].text.rfind(U(c.boxStart), 0), 0u);
            EXPECT_EQ(boxes[0].text2, u"警告");
            EXPECT_EQ(boxes[0].a, static_cast<int>(BoxIcon::Warning));
            EXPECT_NE(boxes[0].text.find(u"mGetSetReg, 020840"), std::u16string::npos);
        }
    }
    comet2 &m = Make();
    host.Clear();
    // A negative register number is checked on its own because its message goes to the plain
    // dialog, not to the system box the loop looks at.
    EXPECT_EQ(m.SetRegVal(-1, 1), -1);
    EXPECT_EQ(host.CallsOf(Kind::PlainDialog).at(0).text,
              u"Error: regNr < 0 || 7 < regNr\n\nThe arg of regNr=-1\n\ncomet2::SetRegVal(int, "
              u"int);\nmGetSetReg, 043982");
}

TEST_F(Comet2Machine, FlagAndDepthSettersMaskAndWarn) {
    comet2 &m = Make();
    // 9 is binary 1001: the bit above the three flags is masked off, which leaves 1, so ZF is set
    // and the call returns false.
    EXPECT_FALSE(m.SetFlags(9));
    EXPECT_EQ((std::array{m.FR, m.OF, m.SF, m.ZF}), (std::array{1, 0, 0, 1}));
    EXPECT_TRUE(m.SetFlags(6));
    // 6 is binary 110, so OF and SF become 1 and ZF 0.
    EXPECT_EQ((std::array{m.FR, m.OF, m.SF, m.ZF}), (std::array{6, 1, 1, 0}));
    // 3 is masked to 1. ZF changes alone: FR keeps the 6 from before, so the two no longer agree
    // after this call.
    EXPECT_FALSE(m.SetZFlag(3));
    EXPECT_EQ(m.ZF, 1);
    EXPECT_EQ(m.FR, 6);
    EXPECT_FALSE(m.SetOS(-2, u"TAG"));
    EXPECT_EQ(m.OS, 0);
    const auto dialogs = host.CallsOf(Kind::PlainDialog);
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].text, u"Warning!\n(flags & ~0x7) should have been zero.\n"
                               u"comet2::SetFlags(int);  mGetSetReg, 0239821");
    EXPECT_EQ(dialogs[1].text, u"Warning!\n(zflag & ~1) should have benn zero!\n"
                               u"SetZFlag(int);  mGetSetReg, 0573804");
    EXPECT_EQ(dialogs[2].text,
              u"Error: OS is negative.\nThe OS is corrected to be zero.\nTAG SetOS(int)");
}

TEST_F(Comet2Machine, LabelCopyAndOperandLabel) {
    comet2 &m = Make();
    const std::vector<std::u16string> labels = {u"MAIN", u"", u"DATA", u"1X", u"SAME"};
    const std::vector<int> adrs = {0, 0, 20, 30, 20};
    // The source announces 3 labels in 5 lines. The line without a name and 1X, which starts with
    // a digit, are skipped, which leaves the 3 names expected below.
    ZenLabelSource bd{3, 5, [&](int line) { return labels[static_cast<std::size_t>(line)]; },
                      [&](int line) { return adrs[static_cast<std::size_t>(line)]; }};
    m.CopyZenLabelFromBD(bd);
    EXPECT_EQ(m.ZenLabelName, (std::vector<std::u16string>{u"MAIN", u"DATA", u"SAME"}));
    m.memory[5] = 0x1010; // LD GR1,DATA
    m.memory[6] = 20;
    m.memory[7] = 0x1412; // one word
    m.memory[8] = 20;
    EXPECT_EQ(m.GetOprndLabelName(5), u"DATA"); // the first of two labels with the address
    // Cell 8 also holds 20, the address of DATA, but a one-word instruction has no operand there,
    // so no label is looked up.
    EXPECT_EQ(m.GetOprndLabelName(7), u"");
    EXPECT_TRUE(host.CallsOf(Kind::PlainDialog).empty());

    comet2 &empty = Make();
    empty.memory[5] = 0x1010;
    empty.memory[6] = 20;
    // With a count of 0 the two line functions must not be called: both are empty, and calling an
    // empty std::function throws.
    empty.CopyZenLabelFromBD(ZenLabelSource{0, 5, nullptr, nullptr});
    EXPECT_EQ(host.CallsOf(Kind::PlainDialog).at(0).text,
              u"Prg. Error!\n\n(GetZenLabelKazu() < 1) || (MaxLineKazu < GetZenLabelKazu())\n\n"
              u"\nRef: DeleteHH_CM A0DAD848");
    EXPECT_EQ(empty.GetOprndLabelName(5), u"");
}

TEST_F(Comet2Machine, CountersRunPast2To31) {
    comet2 &m = Make();
    m.ExecKazuAtAdr[9] = INT_MAX;
    m.IncExecKazuAtAdr(9);
    // INT_MAX + 1 is 2147483648, which needs a counter wider than 32 signed bits.
    EXPECT_EQ(m.GetExecKazuAtAdr(9), std::int64_t{INT_MAX} + 1);
    // Clearing the run count also resets the counters kept for single addresses.
    m.ClearExecKazu();
    EXPECT_EQ(m.GetExecKazuAtAdr(9), 0);
}

TEST_F(Comet2Machine, AssemblerFixUpsWriteThroughTheMemorySink) {
    comet2 &m = Make();
    SetMemorySink(&m);
    WriteMemoryWord(0x1234, 6800);
    // The sink is a plain pointer that outlasts this test, so it is taken back before the machine
    // can go.
    SetMemorySink(nullptr);
    EXPECT_EQ(m.memory[6800], 0x1234);
    // This setter reports an internal error for 6801, where the guarded one returns -1.
    m.SetMryVal(1, 6801); // the hidden cell is no address
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 1u);
    EXPECT_EQ(m.memory[6801], 0);
}

} // namespace
} // namespace orvanta::test
