// Closing the main window: the settings written first, the questions, a refused close, a close
// while minimised, a close asked for during a fast run, and the window's destruction.
#include "TMFormFixture.h"

namespace orvanta::test {
namespace {

/// Answers No and notes which settings moments had run when it was asked.
class NoteMomentsBox : public RecordingMessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override {
        momentsWhenAsked.push_back(SettingsMoments());
        (void)RecordingMessageBox::Show(text, caption, kind, buttons);
        return MsgBoxAnswer::No;
    }
    std::vector<std::vector<std::u16string>> momentsWhenAsked;
};

class TMFormCloseTest : public TMFormTest {
protected:
    /// An auto-step run under way, as the run control leaves it.
    void StartAutoStep(TMForm &f) {
        MainForm.AtWork = run_state::kClockRun;
        MainForm.RunMode = run_mode::kAutoStep;
        MainForm.MenuButtonItemEnabler(u'j', u"test");
        f.uTimer.SetEnabled(true);
    }
};

TEST_F(TMFormCloseTest, ARefusedCloseHasWrittenTheSettingsAndLeavesTheClockRunning) {
    TMForm &f = Create();
    StartAutoStep(f);
    SettingsMoments().clear();
    NoteMomentsBox box;
    ScopedService<MessageBox> boxSlot(box);

    EXPECT_FALSE(f.Close());

    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text,
              U("Orvanta をすべて閉じますか？\n現在、COMET2 は演算実行中です。\n「はい」 "
                "を押すとCASL2 全体を安全に終了します。"));
    EXPECT_EQ(box.Calls()[0].caption, U("確認の問い合わせ！"));
    EXPECT_EQ(box.Calls()[0].buttons, MsgBoxButtons::YesNo);
    EXPECT_EQ(box.momentsWhenAsked,
              std::vector<std::vector<std::u16string>>{std::vector<std::u16string>{u"C1"}});
    EXPECT_EQ(store.ReadString(u"MForm", u"Lang", u""), u"JPN");
    EXPECT_TRUE(f.uTimer.Enabled());
    EXPECT_FALSE(f.Closed());
    EXPECT_EQ(MainForm.AtWork, 12);
}

TEST_F(TMFormCloseTest, YesEndsTheRunAndThenAsksAboutTheChangedText) {
    TMForm &f = Create();
    StartAutoStep(f);
    // A text typed and never written: the forced end flags the editor unmodified, the question
    // still comes.
    f.Memo.SetLines({u"MAIN START"});
    f.Memo.SetModified(true);
    Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
    Boxes().ScriptAnswer(MsgBoxAnswer::No);

    EXPECT_TRUE(f.Close());

    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].text, U("ソースコードが変更されています。\nソースコードを保存しますか？\n「"
                               "はい」 を押すと「上書き保存」をして終了します。"));
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(MainForm.AtWork, 1);
}

TEST_F(TMFormCloseTest, AMinimisedWindowClosesLikeAnyOtherWithoutLosingAChangedText) {
    TMForm &f = Create();
    f.Minimized = true;
    f.Memo.SetModified(true);
    SettingsMoments().clear();
    Boxes().ScriptAnswer(MsgBoxAnswer::No);

    EXPECT_TRUE(f.Close());

    EXPECT_EQ(SettingsMoments(), std::vector<std::u16string>{u"C1"});
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, U("確認の問い合わせ！"));
}

TEST_F(TMFormCloseTest, ACloseDuringAFastRunStopsTheRunAndHappensAfterIt) {
    TMForm &f = Create();
    int closedCalls = 0;
    f.OnClosed = [&] { ++closedCalls; };
    bool refusedInRun = false;
    int escInRun = 0;
    MainForm.RunActions.assembleAndRunFast = [&] {
        // The window's messages are handled inside the run: the user closes the window.
        refusedInRun = !f.Close();
        escInRun = MainForm.EscStopFlag;
    };
    SettingsMoments().clear();

    f.RunFastActionExecute();

    EXPECT_TRUE(refusedInRun);
    EXPECT_EQ(escInRun, 1);
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(SettingsMoments(), std::vector<std::u16string>{u"C1"});
    EXPECT_TRUE(Boxes().TakeCalls().empty());
}

TEST_F(TMFormCloseTest, DestructionWritesTheControllerSettingsBeforeAndTheLanguagesAfterItsEnd) {
    TMForm &f = Create();
    ASSERT_TRUE(f.Close());
    SettingsMoments().clear();
    store.controllerAtUpdateFile.clear();

    f.OnFormDestroy();

    EXPECT_EQ(SettingsMoments(), (std::vector<std::u16string>{u"D1", u"D2"}));
    EXPECT_EQ(store.controllerAtUpdateFile, (std::vector<bool>{true, false}));
    EXPECT_EQ(GetMainForm(), nullptr);
    EXPECT_EQ(store.ReadString(u"System", u"Lang(Console)", u""), u"ENU(Console)");
    EXPECT_EQ(store.ReadString(u"MemoPanel", u"Width", u""), u"500");
    EXPECT_EQ(store.ReadString(u"File", u"FileName", u""),
              U("/home/user/w/SRC/CopyOrvantaJPN.txt"));
}

} // namespace
} // namespace orvanta::test
