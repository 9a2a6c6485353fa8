// What a clock shows: the register row it selects, and the RET end's caption and notice in
// both languages.

#include "RunControlFixture.h"

namespace orvanta::test {
namespace {

// The row follows the register that the coming instruction will change, given by the third hex
// digit: 0x1431 selects 3, 0x7160 selects 6. CPA, JUMP and PUSH change no general register, so
// they give -1 although that digit reads 1, 0 and 0.
TEST_F(RunControlTest, AClockSelectsTheRegisterOfTheNextInstruction) {
    struct Case {
        const char *name;
        int next;     ///< the word after a NOP
        int selected; ///< the register row, -1 none
    };
    const std::vector<Case> cases{
        {"LD GR3,GR1", 0x1431, 3},    {"ADDA GR5,adr", 0x2050, 5}, {"SLA GR2,adr", 0x5020, 2},
        {"POP GR6", 0x7160, 6},       {"CPA GR1,GR2", 0x4412, -1}, {"JUMP adr", 0x6400, -1},
        {"PUSH adr,GR4", 0x7004, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        words = {0x0000, c.next, 0};
        window.RunAutoStepActionExecute();
        // A value that no row expects, so that the -1 rows prove the tick really cleared the
        // selection.
        host.selectedRegRow = 99;
        Tick();
        EXPECT_EQ(host.selectedRegRow, c.selected);
        window.KExitActionExecute();
    }
}

TEST_F(RunControlTest, TheRetEndSpeaksTheMachinesLanguage) {
    struct Case {
        int lang;
        char goStop;
        std::string caption;
        std::string notice;
        std::string noticeCaption;
    };
    const std::vector<Case> cases{
        {1, 'g', "End of the programme.", "The program has come to an end\nin 10 msec.",
         "End of the program"},
        {0, 'g', "実行 終了 ", "プログラムは終了しました。\n10 ミリ秒.", "実行 終了"},
        {0, 's', "実行 終了 ", "実行終了しました。\n10 ミリ秒.", "実行 終了"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.notice);
        form.lang = LanguageOf(c.lang);
        // RunTimer is called here without a tick, so the time is moved by hand: from zero by 10
        // ms, the 10 in each notice.
        clock.steady = Clock::Duration{0};
        words = {0x8100};
        window.RunAutoStepActionExecute();
        // Set after the start, because the start makes the machine. With 's' the Japanese notice
        // reads differently while both captions stay the same.
        MainForm.mm->GoStopCh = c.goStop;
        clock.steady += std::chrono::milliseconds(10);
        ASSERT_EQ(MainForm.mm->RunTimer(), -1);
        const auto caption = Of(Kind::Caption).back();
        EXPECT_EQ(caption.text, U(c.caption));
        EXPECT_EQ(caption.text2, MainForm.GetRunTimeText(10));
        EXPECT_EQ(caption.a, static_cast<int>(CaptionSetter::Comet2));
        EXPECT_EQ(MsgForm.MsgLabel1.Caption(), U(c.notice));
        EXPECT_EQ(MsgForm.Caption(), U(c.noticeCaption));
        EXPECT_FALSE(TimerOn(HostTimer::uTimer));
        EXPECT_EQ(MainForm.MFormRunMode, 0);
        window.KExitActionExecute();
    }
}

} // namespace
} // namespace orvanta::test
