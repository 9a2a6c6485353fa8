// The hints of the window: the application's current hint in the second status bar and in the
// shown forms' bars, the editor's and memory grid's hints of each phase, the memory grid's hint of
// the column under the mouse, and the notice over the memory grid while a fast run works.

#include "WindowFixture.h"

#include "Comet2/comet2.h"
#include "platform/components/TApplication.h"
#include "ui/HintTexts.h"

#include <string>

namespace orvanta::test {
namespace {

/// Shows the fast-run notice of `kind` with the memory grid standing at `grid` on the screen,
/// checks that it stands at `left`, `top` in its designed size, and takes it down again.
void ExpectNoticeAt(TMForm &f, int kind, const TScreenRect &grid, int left, int top) {
    f.ScreenPlaceSource = [&grid](const TComponent &control, TScreenRect &place) {
        if (control.Name() != u"MryStrGrid")
            return false;
        place = grid;
        return true;
    };
    MainForm.DspRunFastHintWindow(kind, f.RunFastHintWindow);
    const THintWindow &notice = f.RunFastHintWindow;
    EXPECT_EQ(notice.Left(), left);
    EXPECT_EQ(notice.Top(), top);
    EXPECT_EQ(notice.ClientWidth(), 222);
    EXPECT_EQ(notice.ClientHeight(), 50);
    f.RunFastHintWindow.ReleaseHandle();
}

class HintsTest : public WindowTest {
protected:
    HintsTest() { Application().SetHint(u""); }
    ~HintsTest() override { Application().SetHint(u""); }
};

TEST_F(HintsTest, TheCurrentHintsLongPartGoesToStatusBar2AndEveryShownFormsBar) {
    TMForm &f = Open();
    const std::vector<std::u16string> panels = {f.StatusBar1.PanelText(0),
                                                f.StatusBar1.PanelText(1)};
    MainForm.ShowTMCtrlBox();
    struct Case {
        const char16_t *hint, *longPart;
    };
    for (const Case c : {Case{u"A|B", u"B"}, Case{u"|B", u"B"}, Case{u"AB", u"AB"},
                         Case{u"|Go backwards one clock cycle.", u"Go backwards one clock cycle."},
                         Case{u"", u""}}) {
        SCOPED_TRACE(std::string(c.hint, c.hint + std::char_traits<char16_t>::length(c.hint)));
        Application().SetHint(c.hint);
        EXPECT_TRUE(f.StatusBar2.ShowsSimpleText());
        EXPECT_EQ(f.StatusBar2.SimpleText(), c.longPart);
        EXPECT_EQ(TMCtrlBoxForm.StatusBar1.SimpleText(), c.longPart);
        EXPECT_EQ(f.StatusBar1.PanelText(0), panels[0]);
        EXPECT_EQ(f.StatusBar1.PanelText(1), panels[1]);
    }
    // A hidden form keeps what it had.
    TMCtrlBoxForm.Hide();
    Application().SetHint(u"|later");
    EXPECT_EQ(f.StatusBar2.SimpleText(), u"later");
    EXPECT_EQ(TMCtrlBoxForm.StatusBar1.SimpleText(), u"");
}

TEST_F(HintsTest, ThePhaseHintsFollowTheAssemblyAndTheMemoryGridsStayJapanese) {
    TMForm &f = Open();
    Type({"MAIN\tSTART", "\tLAD\tGR9,1", "\tRET", "\tEND"});
    ASSERT_TRUE(f.AssembleAction.Execute());
    ASSERT_GT(MainForm.AsmErrKazu, 0);
    EXPECT_EQ(f.Memo.Hint(), u"|"); // no tooltip, an empty status text
    f.OnMenuItemENUClick();
    Type(CountDown());
    ASSERT_TRUE(f.AssembleAction.Execute());
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    EXPECT_EQ(f.Memo.Hint(), hint_texts::kMemo1.en);
    EXPECT_NE(f.Memo.Hint().find(u"souce code line"), std::u16string::npos);
    const std::u16string kMry2 =
        u"Main Memory Area|２列目と３列目はメモリのアドレスとラベルを各表示。　"
        u"４列目と５列目はメモリの内容を５種類の方法で表示する。";
    EXPECT_EQ(f.MryStrGrid.Hint(), kMry2);
    f.OnMenuItemJPNClick();
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_EQ(f.MryStrGrid.Hint(), kMry2);
    EXPECT_EQ(f.Memo.Hint(), hint_texts::kMemo1.ja);

    MainForm.HintMryBBMF('9');
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, u"Prg Error of else: It has happened in HintMryBBMF.\n2AD1BDD78679");
    EXPECT_EQ(f.MryStrGrid.Hint(), kMry2);
    MainForm.HintMemoMF('7'); // another mode changes nothing, silently
    EXPECT_EQ(f.Memo.Hint(), hint_texts::kMemo1.ja);
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(HintsTest, TheMemoryGridsHintFollowsTheColumnUnderTheMouse) {
    TMForm &f = Open();
    struct Case {
        bool english;
        int col;
        const char16_t *hint;
    };
    const Case cases[] = {
        {true, 8,
         u"Main Memory Area| The number shows how many times the machine code has executed."},
        {false, 1, u"Main Memory Area|１６進数によるアドレス番号表示"},
        {true, -1, u"Main Memory Area|Main Memory Area "},
        {true, 9, u"Main Memory Area|Main Memory Area "},
        {false, -1, u"Main Memory Area|メモリー領域："},
        {true, 3, u"|Col=3"},
        {false, 3, u"Main Memory Area|Memory Area Col=3"},
        // The value column's forms, in the order its cells read them.
        {true, 4,
         u"Main Memory Area| (Left to Right) A content of memory in character, hexadecimal, "
         u"unsigned decimal and signed decimal number."},
        {true, 0,
         u"Main Memory Area| Right-click there to set an address break point, and \"BkP\" will "
         u"appear.  One more click deletes the break point."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.col);
        c.english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        MainForm.MryStrGridMouseMove(c.col);
        EXPECT_EQ(f.MryStrGrid.Hint(), c.hint);
    }
    // Within one column the hint does not change again: the grid is not touched.
    const auto revision = f.MryStrGrid.Revision();
    MainForm.MryStrGridMouseMove(0);
    EXPECT_EQ(f.MryStrGrid.Revision(), revision);
}

TEST_F(HintsTest, AFastRunShowsItsNoticeOverTheGridUntilTheRunEnds) {
    struct Case {
        bool english;
        bool fastest;
        const char16_t *text;
        TScreenRect grid;
    };
    const Case cases[] = {
        {true,
         false,
         u"The comet2 is on running fast.\nPress Esc key to break the comet2.",
         {10, 20, 600, 300}},
        {false, true, u"最速 実行  リスク付", {310, 220, 600, 300}},
        {true, true, u"The fastest running is on\n)at risk.\n", {0, 0, 600, 300}},
    };
    TMForm &f = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fastest);
        c.english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        // The grid where the screen has it (the window moved, its panels laid out).
        f.ScreenPlaceSource = [&c](const TComponent &control, TScreenRect &place) {
            if (control.Name() != u"MryStrGrid")
                return false;
            place = c.grid;
            return true;
        };
        Type(EndlessJump());
        int pumps = 0;
        bool shown = false;
        f.WindowRunHost().pump = [&] {
            THintWindow &notice = f.RunFastHintWindow;
            shown = notice.Visible() && notice.HintLabel.Caption() == c.text &&
                    notice.Left() == c.grid.Left + 445 && notice.Top() == c.grid.Top + 94 &&
                    notice.ClientWidth() == 222 && notice.ClientHeight() == 50;
            if (++pumps == 2)
                f.OnFormKeyDown(27, 0); // Esc, as the window's key handler gets it
        };
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the box that tells of the stop by Esc
        if (c.fastest)
            f.RunRiskyFastMenuItemClick();
        else
            ASSERT_TRUE(f.RunFastAction.Execute());
        EXPECT_TRUE(shown);
        EXPECT_GE(pumps, 2);
        ASSERT_NE(MainForm.mm, nullptr);
        EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
        EXPECT_FALSE(f.RunFastHintWindow.Visible());
        f.WindowRunHost().pump = nullptr;
        Boxes().Clear();
    }
}

// A small window puts the memory grid near its right and bottom edges: the notice moves left
// and up to stay inside the window's frame, and keeps its place where it fits.
TEST_F(HintsTest, TheFastRunNoticeStaysInsideTheWindow) {
    struct Case {
        const char *name;
        TScreenRect frame;
        TScreenRect grid;
        int left, top;
    };
    const Case cases[] = {
        {"Fits", {0, 0, 1600, 1000}, {500, 200, 1100, 500}, 945, 294},
        {"PastTheRightEdge", {100, 50, 1024, 700}, {604, 290, 520, 300}, 902, 384},
        {"PastTheBottomEdge", {0, 0, 1024, 700}, {504, 640, 520, 40}, 802, 650},
    };
    TMForm &f = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.Bounds = c.frame;
        ExpectNoticeAt(f, 1, c.grid, c.left, c.top);
    }
    f.ScreenPlaceSource = nullptr;
}

// A window that reaches past its screen's edge (the design's size on a small screen, or moved
// partly off it) would carry the notice off the screen: the notice stays on the screen's free
// area as well, also where that area starts beside a panel of the desktop.
TEST_F(HintsTest, TheFastRunNoticeStaysOnTheScreensFreeArea) {
    struct Case {
        const char *name;
        TScreenRect screen;
        TScreenRect frame;
        TScreenRect grid;
        int left, top;
    };
    const Case cases[] = {
        {"Fits", {0, 0, 1600, 1000}, {0, 0, 1500, 930}, {500, 200, 980, 600}, 945, 294},
        {"PastTheScreensRightEdge",
         {0, 0, 1024, 700},
         {0, 0, 1500, 930},
         {504, 290, 980, 600},
         802,
         384},
        {"PastTheScreensBottom",
         {0, 0, 1024, 700},
         {0, 0, 1500, 930},
         {504, 640, 980, 280},
         802,
         650},
        {"BesideTheDesktopsPanels",
         {60, 30, 1306, 738},
         {60, 30, 1500, 930},
         {1000, 700, 500, 200},
         1144,
         718},
    };
    TMForm &f = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.ScreenBounds = c.screen;
        f.Bounds = c.frame;
        ExpectNoticeAt(f, 2, c.grid, c.left, c.top);
    }
    f.ScreenPlaceSource = nullptr;
    f.ScreenBounds = {};
}

} // namespace
} // namespace orvanta::test
