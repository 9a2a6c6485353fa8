// What the time machine records for each clock of a clocked run: one record per instruction
// by op-code family, the IN and OUT records, the size limit, the power switch and the stop at an
// op code without record.

#include "TimeMachineFixture.h"
#include "TimeMachineState.h"

namespace orvanta::test {
namespace {

const std::vector<std::string> kFamilies{
    "MAIN\tSTART",  "\tLD\tGR1,=5",   "\tADDA\tGR1,GR2", "\tSLA\tGR1,1", "\tST\tGR1,BUF",
    "\tLAD\tGR3,7", "\tCPA\tGR1,GR3", "\tJUMP\tNEXT",    "NEXT\tNOP",    "\tSVC\t5",
    "\tPUSH\t3",    "\tCALL\tSUB",    "\tPOP\tGR4",      "\tRET",        "SUB\tRET",
    "BUF\tDS\t1",   "\tEND"};

TEST_F(TimeMachineTest, EachFamilyKeepsWhatItsInstructionChanges) {
    struct Row {
        const char *what;
        int opCode;
        int kind;
        int valid;
    };
    // In the order the clocks run them: the RET of SUB comes before POP.
    const std::vector<Row> rows{
        {"LD", 0x1000, 1, 0},   {"ADDA r1,r2", 0x2400, 1, 0}, {"SLA", 0x5000, 1, 0},
        {"ST", 0x1100, 2, 1},   {"LAD", 0x1200, 3, 0},        {"CPA", 0x4400, 5, 1},
        {"JUMP", 0x6400, 6, 0}, {"NOP", 0x0000, 6, 0},        {"SVC 5", 0xF000, 6, 0},
        {"PUSH", 0x7000, 7, 1}, {"CALL", 0x8000, 7, 1},       {"RET", 0x8100, 4, 0},
        {"POP", 0x7100, 8, 0},
    };
    Source(kFamilies);
    StartPaused();
    Step();                 // the word in front of the program, a NOP
    MainForm.mm->GR[2] = 9; // so that ADDA changes something worth keeping
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const MachineState before = MachineState::Of(M());
        const int word = M().memory[static_cast<std::size_t>(before.PR)];
        const int r = (word >> 4) & 0xF;
        const std::size_t size = History().size();
        Step();
        ASSERT_EQ(History().size(), size + 1);
        const RbRecord &rec = History().back();
        EXPECT_EQ(rec.opCode, row.opCode);
        EXPECT_EQ(rec.word, word);
        EXPECT_EQ(rec.kind, row.kind);
        EXPECT_EQ(rec.valid, row.valid);
        EXPECT_EQ(rec.PR, before.PR);
        EXPECT_EQ(rec.tag, 0u);
        EXPECT_EQ(rec.LabelText(), u"");
        switch (row.kind) {
        case 1:
        case 5:
            EXPECT_EQ(rec.FR, before.FR);
            EXPECT_EQ(rec.OF, before.OF);
            EXPECT_EQ(rec.SF, before.SF);
            EXPECT_EQ(rec.ZF, before.ZF);
            EXPECT_EQ(rec.r, row.kind == 1 ? r : RbRecord::kNone);
            if (row.kind == 1) {
                EXPECT_EQ(rec.oldReg, before.GR[static_cast<std::size_t>(r)]);
            }
            break;
        case 2:
            EXPECT_EQ(rec.AdrEf, M().memory[static_cast<std::size_t>(before.PR + 1)]);
            EXPECT_EQ(rec.oldMryWord, before.memory[static_cast<std::size_t>(rec.AdrEf)]);
            EXPECT_NE(rec.oldMryWord, M().memory[static_cast<std::size_t>(rec.AdrEf)]);
            break;
        case 3:
        case 8:
            EXPECT_EQ(rec.r, r);
            EXPECT_EQ(rec.oldReg, before.GR[static_cast<std::size_t>(r)]);
            if (row.kind == 8) {
                EXPECT_EQ(rec.SP, before.SP);
            }
            break;
        case 4:
            EXPECT_EQ(rec.OS, before.OS);
            EXPECT_EQ(rec.SP, before.SP);
            break;
        case 6: // the −999 fill stays where nothing was kept
            EXPECT_EQ(rec.r, RbRecord::kNone);
            EXPECT_EQ(rec.oldReg, RbRecord::kNone);
            EXPECT_EQ(rec.SP, RbRecord::kNone);
            EXPECT_EQ(rec.AdrEf, RbRecord::kNone);
            break;
        case 7:
            EXPECT_EQ(rec.SP, before.SP);
            EXPECT_EQ(rec.oldStackWord, before.stack[static_cast<std::size_t>(65536 - before.SP)]);
            EXPECT_EQ(rec.OS, row.opCode == 0x8000 ? before.OS : 0);
            break;
        default:
            FAIL() << "no such kind";
        }
    }
}

TEST_F(TimeMachineTest, OutAndInAppendTheirOwnRecords) {
    Source({"MAIN\tSTART", "\tIN\tBUF,LEN", "\tOUT\tBUF,LEN", "\tRET", "BUF\tDS\t256", "LEN\tDS\t1",
            "\tEND"});
    host.inAnswers.push_back(u"ABC");
    StartPaused();
    Step(5); // the two pushes and loads before the SVC of IN
    const std::size_t before = History().size();
    const int oldLen = M().memory[282];
    Step(); // the SVC: no record of its own
    EXPECT_EQ(History().size(), before);
    EXPECT_EQ(M().GetInPR(), 9);
    Step(5); // the length clock, three characters, the closing clock
    ASSERT_EQ(History().size(), before + 4);
    const RbRecord &len = History()[before];
    EXPECT_EQ(len.tag, RbRecord::kTagInLen);
    EXPECT_EQ(len.LabelText(), u"LEN");
    EXPECT_EQ(len.word, 0xF000);
    EXPECT_EQ(len.opCode, 0xF000);
    EXPECT_EQ(len.svcNumber, 0xBB01);
    EXPECT_EQ(len.PR, 9);
    EXPECT_EQ(len.lenAdr, 282);
    EXPECT_EQ(len.oldMryWord, oldLen);
    EXPECT_EQ(len.inLenDone, 0);
    EXPECT_EQ(len.Text(), u"ABC");
    for (int i = 0; i < 3; ++i) {
        const RbRecord &ch = History()[before + 1 + static_cast<std::size_t>(i)];
        EXPECT_EQ(ch.tag, RbRecord::kTagInMozi);
        EXPECT_EQ(ch.LabelText(), u"LEN");
        EXPECT_EQ(ch.PR, 9);
        EXPECT_EQ(ch.inAdr, 26 + i);
        EXPECT_EQ(ch.inIndex, i);
        EXPECT_EQ(ch.Text(), u"");
    }
    Step(6); // POP, POP, then the pushes and loads of OUT
    const std::size_t beforeOut = History().size();
    Step(); // the SVC of OUT
    ASSERT_EQ(History().size(), beforeOut + 2);
    const RbRecord &pre = History()[beforeOut];
    EXPECT_EQ(pre.tag, 0u);
    EXPECT_EQ(pre.kind, 6);
    EXPECT_EQ(pre.word, 0xF000);
    EXPECT_EQ(pre.PR, 21);
    const RbRecord &out = History().back();
    EXPECT_EQ(out.tag, RbRecord::kTagOut);
    EXPECT_EQ(out.svcNumber, 2);
    EXPECT_EQ(out.PR, 21);
    EXPECT_EQ(out.Text(), u"ABC");
}

TEST_F(TimeMachineTest, SizeLimitKeepsTheNewestRecordsAndPowerOffKeepsNone) {
    const std::vector<std::string> loop{"MAIN\tSTART", "\tLAD\tGR1,20", "LOOP\tSUBA\tGR1,=1",
                                        "\tJNZ\tLOOP", "\tRET",         "\tEND"};
    Source(loop);
    MainForm.SetMaxRBKazu(10);
    StartPaused();
    std::vector<int> prs;
    for (int i = 0; i < 20; ++i) {
        prs.push_back(M().PR);
        Step();
    }
    ASSERT_EQ(History().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(History()[i].PR, prs[10 + i]) << i;

    window.KExitActionExecute();
    MainForm.SetRBonFlag(0);
    Source({"MAIN\tSTART", "\tIN\tBUF,LEN", "\tOUT\tBUF,LEN", "\tRET", "BUF\tDS\t256", "LEN\tDS\t1",
            "\tEND"});
    host.inAnswers.push_back(u"ABC");
    StartPaused();
    EXPECT_TRUE(History().empty()); // a new machine starts with no past
    Step(20);
    ASSERT_EQ(Of(Kind::OutForm).size(), 1u);
    EXPECT_TRUE(History().empty());
}

TEST_F(TimeMachineTest, AnOpCodeWithoutRecordStopsTheTimeMachineNotTheRun) {
    struct Row {
        int lang;
        const char *text;
    };
    const std::vector<Row> rows{
        {1, "Error!\nTime Machine has stopped. Because\nan undefined machine code has been "
            "detected.\nThe comet2 continues to run. E3E28B8D"},
        {0, "Error!\n定義にない機械語命令を検出したので\nクロック（時計）を過去に戻す機能を停止"
            "します。\ncomet2 の実行は継続します。  E3E28B8D"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.lang);
        host.Clear();
        form.lang = LanguageOf(row.lang);
        BDG.SetLang(LanguageOf(row.lang));
        Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tLAD\tGR2,2", "\tDC\t#8800", "\tEND"});
        StartPaused();
        Step(3); // NOP in front, LAD, LAD
        ASSERT_EQ(History().size(), 3u);
        Step(); // the EXIT code: no record, the history goes, the program ends all the same
        const auto dialogs = Of(Kind::PlainDialog);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].text, U(row.text));
        EXPECT_TRUE(History().empty());
        EXPECT_EQ(MainForm.GetTMStoppedFlag(), 1);
        EXPECT_EQ(MainForm.mm, nullptr);
        EXPECT_EQ(MainForm.AtWork, 1);
    }
}

} // namespace
} // namespace orvanta::test

namespace orvanta::test {
namespace {

TEST_F(TimeMachineTest, APushKeepsTheOldCellOnlyInsideTheStackArea) {
    struct Row {
        int sp; ///< SP as rewritten by hand before the push
        int valid;
        int spField;
        int outsideSP;
        int oldWord;
    };
    const std::vector<Row> rows{
        {65536, 1, 65536, 0, 100},
        {65535, 1, 65535, 0, 101},
        {65036, 1, 65036, 0, 600},
        // Outside the stack area the record keeps stack cell 1, which going back leaves alone.
        {65035, 0, 65535, 65035, 101},
        {65537, 0, 65535, 65537, 101},
        {70000, 0, 65535, 70000, 101},
        {0, 0, 65535, 0, 101},
    };
    for (const char *push : {"\tPUSH\t3", "\tCALL\tSUB"}) {
        SCOPED_TRACE(push);
        Source({"MAIN\tSTART", push, "\tRET", "SUB\tRET", "\tEND"});
        StartPaused();
        Step(); // the NOP in front
        comet2 &m = *MainForm.mm;
        for (std::size_t i = 0; i < m.StackArea.size(); ++i)
            m.StackArea[i] = 100 + static_cast<int>(i);
        for (const Row &row : rows) {
            SCOPED_TRACE(row.sp);
            m.SP = row.sp;
            m.OS = 2;
            ASSERT_EQ(MainForm.RecordRbAtPRExe(), 0);
            const RbRecord &rec = History().back();
            EXPECT_EQ(rec.kind, 7);
            EXPECT_EQ(rec.valid, row.valid);
            EXPECT_EQ(rec.SP, row.spField);
            EXPECT_EQ(rec.outsideSP, row.outsideSP);
            EXPECT_EQ(rec.oldStackWord, row.oldWord);
            EXPECT_EQ(rec.OS, push[1] == 'C' ? 2 : 0);
        }
        window.KExitActionExecute();
    }
}

} // namespace
} // namespace orvanta::test
