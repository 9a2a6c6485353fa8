// The stack area: how deep a program may push, the RET check, the mended push and pop outside
// the area, the direct access of the dialogs and the stack panel of the clocked run.
#include "RunLoopsFixture.h"

namespace orvanta::test {
namespace {

using RunEnd = comet2::RunEnd;

// An endless loop of PUSH and JUMP has to be stopped by the stack limit. The push that brings SP
// down to 65085 is still carried out and counted, and then the run returns 1 with a warning box
// whose last line names the place that noticed it.
TEST_F(RunLoopsTest, PushingStopsWhenTheLowestSpReaches65085) {
    struct Case {
        const char *name;
        bool fastest;
        int stackChoice;
        // The distance from the starting SP to the limit: 65535 - 65085 = 450 from the top, 65520
        // - 65085 = 435 for choice 2.
        int pushes;
        std::u16string where;
    };
    const Case kCases[] = {
        {"FastFromTop", false, 0, 450, u"PUSH, mRunJF6"},
        {"FastestFromTop", true, 0, 450, u"PUSH, 6E7187F5"},
        {"FastFrom65520", false, 2, 435, u"PUSH, mRunJF6"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // Chosen before the machine is made, as the push counts depend on where its SP starts.
        MainForm.SetStackAreaOffsetItemIndex(c.stackChoice);
        comet2 &m = Make();
        Load(m, 0, {0x7000, 0, 0x6400, 0}); // PUSH 0 / JUMP 0
        // Needed after Make, since making a machine can itself put up an overflow box about the
        // one before it, as the end of this loop shows.
        host.Clear();

        EXPECT_EQ(Run(m, c.fastest), 1);
        EXPECT_EQ(m.GetLastRunEnd(), RunEnd::StackFull);
        EXPECT_EQ(MainForm.GetMinStackPointer(), 65085);
        EXPECT_EQ(m.SP, 65085);
        // Each push but the last is followed by its JUMP: 450 pushes and 449 jumps give 899.
        EXPECT_EQ(m.ExecKazu, 2 * c.pushes - 1);
        EXPECT_EQ(m.ExecKazuAtAdr[0], c.pushes);
        EXPECT_EQ(m.ExecKazuAtAdr[2], c.pushes - 1);
        const auto boxes = Of(Kind::OwnedBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text2, u"OS: Error on COMET2 Execution.");
        EXPECT_EQ(boxes[0].a, static_cast<int>(BoxIcon::Warning));
        EXPECT_TRUE(EndsWith(boxes[0].text,
                             u"  0EA42040\nSetMinStackPointer(), GetSetMain,\n\n" + c.where));
        // One row is drawn for each push, including the one that stops the run.
        EXPECT_EQ(Of(Kind::StackRow).size(), static_cast<std::size_t>(c.pushes));

        // The next machine's making reports the stopped machine's SP once more.
        host.Clear();
        Make();
        const auto again = Of(Kind::OwnedBox);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_TRUE(EndsWith(again[0].text, u"\n\n93484868 in ~comet2(), mComet3"));
    }
}

TEST_F(RunLoopsTest, StackOverflowBoxInTheInterfaceLanguage) {
    form.lang = Language::Japanese;
    // One above the limit, so that the next call is both a new lowest value and the first to reach
    // 65085.
    MainForm.ResetMinStackPointer(65086);
    EXPECT_EQ(MainForm.SetMinStackPointer(65085, u"CALL, mRunJf"), 1);
    const auto boxes = Of(Kind::OwnedBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text2, U("OS: COMET2 実行時エラー"));
    EXPECT_EQ(boxes[0].text,
              U("実行を途中中止！\n\nこのシュミレータで用意しているスタックエリアは\n#FFFF=65535 "
                "番地 から #FE3D=65085 番地 までの 450 個です。\nこの範囲を超えてアクセスしよう"
                "としたので実行を中止しました。\nPUSH 命令の数を減らすなどの工夫修正を加えると"
                "改善します。\n\n\n0EA4203F SetMinStackPointer(), GetSetMain,\n\nCALL, mRunJf"));
    const auto timers = Of(Kind::Timer);
    // Along with the box, the overflow makes a single timer call, for uTimer with 0.
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].a, static_cast<int>(HostTimer::uTimer));
    EXPECT_EQ(timers[0].b, 0);
}

// SetMinStackPointer keeps the lowest SP it has been told and returns 1 with a box once a new
// lowest reaches 65085 or less; otherwise it returns 0 and shows nothing.
TEST_F(RunLoopsTest, StackOverflowBoxInEnglishInFull) {
    MainForm.ResetMinStackPointer(65100);
    EXPECT_EQ(MainForm.SetMinStackPointer(65090, u"x"), 0);
    // Higher than the 65090 already recorded, so it must leave the lowest value as it is.
    EXPECT_EQ(MainForm.SetMinStackPointer(65200, u"x"), 0);
    EXPECT_EQ(MainForm.GetMinStackPointer(), 65090);
    EXPECT_EQ(MainForm.SetMinStackPointer(65084, u"x"), 1);
    // One box for three calls: the two that returned 0 stayed silent.
    const auto boxes = Of(Kind::OwnedBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].text,
        U("Termination of COMET2！ Out-of-memory in Stack Area.\n\nThe Stack Area is set "
          "between #FFFF=65535(dec) and #FE3D=65085.   It is 450 words in all.\n\nYour "
          "program was going to access a memory beyoud this stack area.\nA small OS(Operating "
          "System) has terminated the machine.\nOtherwise, the comet2 will go out of "
          "control.\nYou might reduce the number of PUSH, POP, or CALL in your code.\n\n  "
          "0EA42040\nSetMinStackPointer(), GetSetMain,\n\nx"));
}

// The tag remembers that the panel has already grown for this machine. The first fall of SP sets
// it to 1 and raises the height from 84 to 85; after that the height belongs to the user, and only
// the limit check goes on.
TEST_F(RunLoopsTest, StackPanelGrowsAtTheFirstFallOfAMachine) {
    comet2 &m = Make();
    host.mryStackPanelHeight = 84;
    host.Clear();

    EXPECT_EQ(MainForm.SetMinStackPointerAndPanel(m.SP - 1, host.stackStrGridTag), 0);
    EXPECT_EQ(host.stackStrGridTag, 1);
    EXPECT_EQ(host.mryStackPanelHeight, 85);
    host.mryStackPanelHeight = 40; // the user makes it smaller again
    EXPECT_EQ(MainForm.SetMinStackPointerAndPanel(m.SP - 2, host.stackStrGridTag), 0);
    EXPECT_EQ(host.mryStackPanelHeight, 40);
    // Counts the height calls over both falls. The 40 was written straight into the host's field
    // and makes no call of its own.
    EXPECT_EQ(Of(Kind::StackPanelHeight).size(), 1u);

    // The limit holds in this variant too, whatever the tag says, and the box names this function
    // in its last line.
    EXPECT_EQ(MainForm.SetMinStackPointerAndPanel(65085, 1), 1);
    const auto boxes = Of(Kind::OwnedBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(EndsWith(boxes[0].text, u"  0EA42040\nSetMinStackPointerAndPanel(), GetSetMain"));
}

TEST_F(RunLoopsTest, CallPushesTheReturnAddressAndRetPopsIt) {
    comet2 &m = Make();
    m.PR = 100;
    // CALL 200 takes two words, so the return address is 102, where the second RET stands. That
    // one meets depth 0 and ends the program.
    Load(m, 100, {0x8000, 200, 0x8100});
    Load(m, 200, {0x8100});
    host.Clear();

    EXPECT_EQ(m.RunJf(), 0);
    EXPECT_EQ(m.GetLastRunEnd(), RunEnd::End);
    // The cell for an address is 65535 minus that address: the push lowers SP to 65534 and writes
    // cell 1. The pop moves SP back but leaves the word in the cell, so it can still be read here.
    EXPECT_EQ(m.StackArea[1], 102);
    EXPECT_EQ(m.SP, 65535);
    EXPECT_EQ(m.OS, 0);
    EXPECT_EQ(m.PR, 102);
    // CALL, the RET at 200 and the RET at 102.
    EXPECT_EQ(m.ExecKazu, 3);
    const auto rows = Of(Kind::StackRow);
    // Only the CALL draws a row; neither RET adds one.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].a, 102);
    EXPECT_EQ(rows[0].b, 498);
}

// The area reaches from 65535 (cell 0) down to 65035 (cell 500). An access outside it must end the
// run with one error box and leave SP, GR1 and the stack cells as they were.
TEST_F(RunLoopsTest, StackAccessOutsideTheAreaStopsLikeARefusedRet) {
    struct Case {
        const char *name;
        std::initializer_list<int> words;
        int sp;
        int os;
        int lang;
        // The box shows SP in 16 bits, so 65536 reads #0000 and 65537 reads #0001, while 65034
        // reads #FE0A, one below the lowest cell.
        std::u16string head;
        int osAfter;
    };
    // Pushing lowers SP first: from 65536 it would land on 65535, the top cell, so 65537 is the
    // lowest SP from which a push misses the area above.
    const Case kCases[] = {
        // As written: RET has lowered OS before its check.
        {"RetAllPopped", {0x8100}, 65536, 1, 1, u"Stack Pointer SP = #0000\n", 0},
        {"RetAllPoppedJapanese", {0x8100}, 65536, 1, 0, U("スタックポインター SP = ＃0000\n"), 0},
        {"RetBelowTheArea", {0x8100}, 65034, 2, 1, u"Stack Pointer SP = #FE0A\n", 1},
        // Mended: a hand-set SP can no longer make a push or pop reach outside the area.
        {"PushAboveTheTop", {0x7000, 5}, 65537, 0, 1, u"Stack Pointer SP = #0001\n", 0},
        {"CallAboveTheTop", {0x8000, 5}, 65537, 0, 1, u"Stack Pointer SP = #0001\n", 0},
        {"PopBelowTheArea", {0x7110}, 65034, 0, 1, u"Stack Pointer SP = #FE0A\n", 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        form.lang = LanguageOf(c.lang);
        comet2 &m = Make();
        Load(m, 0, c.words);
        m.SP = c.sp;
        // The RET rows need a depth above 0, as a RET at depth 0 would end the program normally
        // without looking at the stack.
        m.OS = c.os;
        // A value to recognise: a POP that went through would load GR1 with something from outside
        // the area.
        m.GR[1] = 7;
        const auto stackBefore = m.StackArea;
        host.Clear();

        EXPECT_EQ(m.RunJf(), 0);
        EXPECT_EQ(m.GetLastRunEnd(), RunEnd::StackRefused);
        EXPECT_EQ(m.SP, c.sp);
        EXPECT_EQ(m.OS, c.osAfter);
        EXPECT_EQ(m.GR[1], 7);
        EXPECT_TRUE(m.StackArea == stackBefore);
        EXPECT_EQ(m.GoStopCh, 'g');
        const auto boxes = Of(Kind::SystemBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.substr(0, c.head.size()), c.head);
        EXPECT_EQ(boxes[0].a, static_cast<int>(BoxIcon::Error));
        EXPECT_EQ(boxes[0].text2,
                  c.lang != 0 ? u"OS: comet2 Runtime Error" : U("OS: comet2 実行時エラー"));
        // The refusal is told by the box alone; the caption is the same as after a normal end.
        EXPECT_EQ(Of(Kind::Caption).back().text, c.lang != 0 ? u"End of Run  " : U("実行終了  "));
    }
}

TEST_F(RunLoopsTest, RetMessageInFull) {
    comet2 &m = Make();
    m.SP = 65536;
    host.Clear();
    // Called directly, the RET step answers 99 when SP lies outside the area and 0 when it has
    // returned.
    EXPECT_EQ(m.ret581(), 99);
    const auto boxes = Of(Kind::SystemBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              u"Stack Pointer SP = #0000\nThe comet2 is terminated. The range of the Stack Area is "
              u"between #FE0B and #FFFF. Your program was going to access an address beyond the "
              u"stack area in memory. The numbers of RPUSH and RPOP are usually the same in a "
              u"program.  A difference between RPUSH and RPOP in number could cause this Runtime "
              u"Error.\ncomet2::ret581();   E798967B");
    m.SP = 65535;
    // -2 comes back as 65536 - 2 = 65534. Without the conversion PR would become negative.
    m.StackArea[0] = -2; // a word held signed comes back as the unsigned address
    EXPECT_EQ(m.ret581(), 0);
    EXPECT_EQ(m.PR, 65534);
    EXPECT_EQ(m.SP, 65536);
}

// The dialogs reach the cells by index, with 0 to 500 valid. A set outside that range returns its
// own code for each side and writes nothing, and a get returns 0.
TEST_F(RunLoopsTest, DirectStackAccessOfTheDialogs) {
    struct Case {
        const char *name;
        int index;
        int setResult;
        std::u16string setText;
        std::u16string getText;
    };
    const Case kCases[] = {
        {"Top", 0, 0, u"", u""},
        {"LastCell", 500, 0, u"", u""},
        {"BelowZero", -1, -11,
         u"Error!\n\nk=-1, k < 0.\n\nSetStackAreaValAtAdrByForce();\nStackArea", u""},
        {"BeyondTheArea", 501, -22,
         u"Error!\n\nk=501,  MaxStackArea < k\n\nSetStackAreaAtAdrByForce();\nStackArea",
         u"Serious Error:\nMaxStackArea < index.\nGetStackAreaVal(index);\nStackArea."},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Make();
        const auto before = m.StackArea;
        host.Clear();

        EXPECT_EQ(m.SetStackAreaValAtAdrByForce(1234, c.index), c.setResult);
        const int got = m.GetStackAreaVal(c.index);
        // A negative index makes the get report an internal error instead of a dialog. It is taken
        // from the list here, which also checks that there was just one.
        if (c.index < 0) {
            EXPECT_EQ(test::Boxes().TakeInternalErrors().size(), 1u);
        }
        std::vector<std::u16string> dialogs;
        for (const auto &d : Of(Kind::PlainDialog))
            dialogs.push_back(d.text);
        // The set runs before the get, so its dialog comes first. That makes no dialog for a valid
        // index, one for -1 and two for 501.
        std::vector<std::u16string> expected;
        if (!c.setText.empty())
            expected.push_back(c.setText);
        if (!c.getText.empty())
            expected.push_back(c.getText);
        EXPECT_EQ(dialogs, expected);
        if (c.setResult == 0) {
            EXPECT_EQ(got, 1234);
        } else {
            EXPECT_EQ(got, 0);
            EXPECT_TRUE(m.StackArea == before);
        }
    }
}

} // namespace
} // namespace orvanta::test
