// The record each recorder of the time machine makes of one instruction: every field, so that
// a field the record does not use holds 0, and the register, compare, PR-only and before-OUT
// records hold -999 there.

#include "ui/RbRecorders.h"
#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/ScriptedRunHost.h"
#include "ui/TMainForm.h"

#include "support/TestSupport.h"

#include <memory>
#include <sstream>
#include <string>

namespace orvanta::test {
namespace {

// Runs each recorder on one instruction at address 100 of a machine with fixed registers, flags
// and stack, and compares the complete record with the one in the table. The same instruction is
// then recorded a second time through MainForm, which has to choose the recorder itself from
// memory and append an equal record to its history. Records are compared as text built by Fields,
// so a failure names the fields. The expected numbers in the table follow from the machine state
// the test sets up before its loop; the two have to be changed together.
constexpr int kN = RbRecord::kNone;

/// Every field by name, so a failed comparison shows which ones differ.
std::string Fields(const RbRecord &r) {
    // A field left out here is not compared at all, so a new field of RbRecord has to be added to
    // this text. The int{} makes the two small flags print as numbers.
    std::ostringstream s;
    s << "tag=" << r.tag << " kind=" << r.kind << " word=" << r.word << " opCode=" << r.opCode
      << " svcNumber=" << r.svcNumber << " PR=" << r.PR << " OS=" << r.OS << " SP=" << r.SP
      << " oldStackWord=" << r.oldStackWord << " outsideSP=" << r.outsideSP << " AdrEf=" << r.AdrEf
      << " inAdr=" << r.inAdr << " oldMryWord=" << r.oldMryWord << " lenAdr=" << r.lenAdr
      << " inIndex=" << r.inIndex << " r=" << r.r << " oldReg=" << r.oldReg << " FR=" << r.FR
      << " OF=" << r.OF << " SF=" << r.SF << " ZF=" << r.ZF << " valid=" << int{r.valid}
      << " inLenDone=" << int{r.inLenDone} << " label=" << U16ToUtf8(r.LabelText())
      << " text=" << U16ToUtf8(r.Text());
    return s.str();
}

// want is written with named fields; those a case does not name keep the defaults of RbRecord.
struct Case {
    const char *name;
    RbRecorder recorder;
    int word;      ///< the instruction at PR 100
    int nextWord;  ///< the word at 101: its address or SVC number
    RbRecord want; ///< the whole record
};

// Registers hold 11 times their number, so the old value of GR3 is 33 and of GR6 is 66. ST goes to
// 200 + GR2 = 222, where 777 lies. opCode is the word without its low byte: 0x1435 gives 0x1400.
// For SVC 2,GR1 the recorder also clears the low byte in word, so 0xF001 is recorded as 0xF000.
const Case kCases[] = {
    {"RbReg LD GR3,GR5",
     RbReg,
     0x1435,
     0,
     {.kind = 1,
      .word = 0x1435,
      .opCode = 0x1400,
      .PR = 100,
      .SP = kN,
      .oldStackWord = kN,
      .AdrEf = kN,
      .inAdr = kN,
      .oldMryWord = kN,
      .r = 3,
      .oldReg = 33,
      .FR = 5,
      .OF = 1,
      .SF = 0,
      .ZF = 1}},
    {"RbST ST GR1,200,GR2",
     RbST,
     0x1112,
     200,
     {.kind = 2,
      .word = 0x1112,
      .opCode = 0x1100,
      .PR = 100,
      .AdrEf = 222,
      .oldMryWord = 777,
      .valid = 1}},
    {"RbLAD LAD GR4,5",
     RbLAD,
     0x1240,
     5,
     {.kind = 3, .word = 0x1240, .opCode = 0x1200, .PR = 100, .r = 4, .oldReg = 44}},
    {"RbRET RET",
     RbRET,
     0x8100,
     0,
     {.kind = 4, .word = 0x8100, .opCode = 0x8100, .PR = 100, .OS = 3, .SP = 65530}},
    {"RbFlags CPA GR1,GR2",
     RbFlags,
     0x4412,
     0,
     {.kind = 5,
      .word = 0x4412,
      .opCode = 0x4400,
      .PR = 100,
      .SP = kN,
      .oldStackWord = kN,
      .AdrEf = kN,
      .inAdr = kN,
      .oldMryWord = kN,
      .r = kN,
      .oldReg = kN,
      .FR = 5,
      .OF = 1,
      .SF = 0,
      .ZF = 1,
      .valid = 1}},
    {"RbPR JUMP 300,GR2",
     RbPR,
     0x6402,
     300,
     {.kind = 6,
      .word = 0x6402,
      .opCode = 0x6400,
      .PR = 100,
      .SP = kN,
      .oldStackWord = kN,
      .AdrEf = kN,
      .inAdr = kN,
      .oldMryWord = kN,
      .r = kN,
      .oldReg = kN,
      .FR = kN,
      .OF = kN,
      .SF = kN,
      .ZF = kN}},
    {"RbPR SVC 5",
     RbPR,
     0xF000,
     5,
     {.kind = 6,
      .word = 0xF000,
      .opCode = 0xF000,
      .PR = 100,
      .SP = kN,
      .oldStackWord = kN,
      .AdrEf = kN,
      .inAdr = kN,
      .oldMryWord = kN,
      .r = kN,
      .oldReg = kN,
      .FR = kN,
      .OF = kN,
      .SF = kN,
      .ZF = kN}},
    {"RbSVCOut SVC 2,GR1",
     RbSVCOut,
     0xF001,
     2,
     {.kind = 6,
      .word = 0xF000,
      .opCode = 0xF000,
      .PR = 100,
      .SP = kN,
      .oldStackWord = kN,
      .AdrEf = kN,
      .inAdr = kN,
      .oldMryWord = kN,
      .r = kN,
      .oldReg = kN,
      .FR = kN,
      .OF = kN,
      .SF = kN,
      .ZF = kN}},
    {"RbPUSH PUSH 7",
     RbPUSH,
     0x7000,
     7,
     {.kind = 7,
      .word = 0x7000,
      .opCode = 0x7000,
      .PR = 100,
      .SP = 65530,
      .oldStackWord = 606,
      .valid = 1}},
    {"RbCall CALL 300",
     RbCall,
     0x8000,
     300,
     {.kind = 7,
      .word = 0x8000,
      .opCode = 0x8000,
      .PR = 100,
      .OS = 3,
      .SP = 65530,
      .oldStackWord = 606,
      .valid = 1}},
    {"RbPOP POP GR6",
     RbPOP,
     0x7160,
     0,
     {.kind = 8, .word = 0x7160, .opCode = 0x7100, .PR = 100, .SP = 65530, .r = 6, .oldReg = 66}},
};

TEST(RbRecorders, EachRecordHoldsItsFieldsAndZeroOrTheFillElsewhere) {
    ScriptedRunHost host;
    FakeMainFormHost form;
    ScopedService<RunHost> hostSlot(host);
    ScopedService<MainFormHost> formSlot(form);
    MainForm.Reset();
    MainForm.mm = std::make_unique<comet2>();
    comet2 &m = *MainForm.mm;
    // A different value in each register makes a record that read the wrong one visible.
    for (int n = 1; n < comet2::kRegKazu; ++n)
        m.GR[static_cast<std::size_t>(n)] = 11 * n;
    m.FR = 5;
    m.OF = 1;
    m.SF = 0;
    m.ZF = 1;
    m.OS = 3;
    m.SP = 65530;
    m.StackArea[6] = 606; // the cell a push at SP 65530 writes
    m.memory[222] = 777;  // 200 + GR2
    // Between cases just PR and the two instruction words are set again, so the expected values
    // hold as long as recording leaves registers, flags and stack as they were.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        m.PR = 100;
        // The direct call gets the word as an argument, but RecordRbAtPRExe gets none and depends
        // on PR and these two cells.
        m.memory[100] = c.word;
        m.memory[101] = c.nextWord;
        EXPECT_EQ(Fields(c.recorder(m, 100, c.word)), Fields(c.want));
        // The clock's dispatch picks this recorder and appends the same record.
        MainForm.RbHistory.clear();
        ASSERT_EQ(MainForm.RecordRbAtPRExe(), 0);
        ASSERT_EQ(MainForm.RbHistory.size(), 1u);
        EXPECT_EQ(Fields(MainForm.RbHistory.back()), Fields(c.want));
        // SVC is left out because its op-code alone does not settle the recorder: the table has
        // RbPR for number 5 and RbSVCOut for number 2, both under 0xF000.
        if ((c.word & 0xFF00) != 0xF000) {
            EXPECT_EQ(RbRecorderOf(c.word & 0xFF00), c.recorder);
        }
    }
    // MainForm outlives this test, so its history and machine are dropped here, while the two
    // hosts are still in their slots; these are released at the end of the scope.
    MainForm.RbHistory.clear();
    MainForm.mm.reset();
    MainForm.Reset();
}

} // namespace
} // namespace orvanta::test
