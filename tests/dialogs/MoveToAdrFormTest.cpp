// The go-to-address window beside the main window: the row a typed address selects, the top row
// it scrolls to, the verdict label, closing it, and its one key read at every showing and
// written only at the program's end.
#include "DialogFixture.h"

#include "dialogs/TMoveToAdrForm.h"

namespace orvanta::test {
namespace {

// The scroll expectations below rest on this height: with top row 0 the view holds rows 0 to 29,
// so row 30 is the first one out of sight.
constexpr int kRowsInView = 30;

class MoveToAdrFormTest : public DialogTest {
protected:
    // The address window is not made here, so that a test can look at it hidden or fill the store
    // before it reads its key.
    MoveToAdrFormTest() {
        Open();
        // The memory view, where the memory tools are open.
        Type(CountDown());
        EXPECT_TRUE(form->AssembleAction.Execute());
        form->MryStrGrid.ReportVisibleRowCount(kRowsInView);
    }
    // This body runs before the base fixture goes, so the store and the main window are still
    // there when the window writes its key. After a test that destroyed the window itself, this is
    // a second call with no window left.
    ~MoveToAdrFormTest() override { DestroyMoveToAdrForm(); }

    /// The window as start-up makes it, then shown from the tool button.
    TMoveToAdrForm &Shown() {
        // Made at most once in a test: a later call shows the same hidden window again, so a
        // reference from an earlier call stays good until the window is destroyed.
        if (MoveToAdrForm == nullptr)
            CreateMoveToAdrForm();
        form->MoveToMryAdrToolButton.Click();
        return *MoveToAdrForm;
    }
};

// A row already in view leaves the scroll alone; otherwise the top row becomes the row less 5, but
// not below 0. So 47 from top 0 gives 42, 5 from top 100 gives 0, and 30 from top 10 stays at 10
// because rows 10 to 39 are showing.
TEST_F(MoveToAdrFormTest, MoveToSelectsTheAddressRowAndScrollsItIntoView) {
    struct Case {
        const char *typed;
        int topBefore;
        int row;
        int topAfter;
        const char *label;
    };
    // The prefix picks the base: "#2F" and "0X002f" are both 47, and "017" is octal 15. "12G"
    // still goes to row 12 by its leading digits, though its label reports a failure. 999999999
    // stops at the last row, 6999, while the label keeps the number as typed.
    const Case kCases[] = {
        {"#2F", 0, 47, 42, "47：　１０進数に変換済み"},
        {"47", 0, 47, 42, "47：　１０進数に変換済み"},
        {"0X002f", 0, 47, 42, "47：　１０進数に変換済み"},
        {"017", 0, 15, 0, "15：　１０進数に変換済み"},
        {"12G", 0, 12, 0, " ： の文字は数値に変換できない。"},
        {"0x0005", 100, 5, 0, "5：　１０進数に変換済み"},
        {"30", 100, 30, 25, "30：　１０進数に変換済み"},
        {"30", 10, 30, 10, "30：　１０進数に変換済み"},
        // Just under the 30 rows in view: the top row asked for is in view, the address is not.
        {"30", 0, 30, 25, "30：　１０進数に変換済み"},
        {"34", 0, 34, 29, "34：　１０進数に変換済み"},
        {" 999999999 ", 0, 6999, 6994, "999999999：　１０進数に変換済み"},
    };
    TMoveToAdrForm &d = Shown();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.typed);
        // The case before has left its own scroll position, and the expected top row depends on
        // where the view starts.
        form->MryStrGrid.SetTopRow(c.topBefore);
        d.AdrEdit.ReportText(U(c.typed));
        d.OkBitBtn.Click();
        EXPECT_EQ(form->MryStrGrid.Selection(), (TGridRect{1, c.row, 6, c.row}));
        EXPECT_EQ(form->MryStrGrid.TopRow(), c.topAfter);
        EXPECT_EQ(d.MsgLabel3.Caption(), U(c.label));
        // The click writes the trimmed text back into the edit, which " 999999999 " shows.
        EXPECT_EQ(d.AdrEdit.Text(), Trim(U(c.typed)));
        EXPECT_TRUE(d.Visible()) << "the window stays open";
    }
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(MoveToAdrFormTest, ItIsMadeHiddenAndShownBesideTheMainWindow) {
    CreateMoveToAdrForm();
    EXPECT_FALSE(MoveToAdrForm->Visible());
    EXPECT_EQ(MoveToAdrForm->AdrEdit.Text(), u"0x0005");
    form->Bounds = {100, 60, 1000, 600};
    form->ScreenBounds = {0, 0, 1920, 1080};
    TMoveToAdrForm &d = Shown();
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(d.Modal());
    // The top is the window's top plus a sixth of its height: 60 + 100 = 160, and 120 + 100 = 220
    // after the window has moved.
    EXPECT_EQ(d.Top(), 60 + 600 / 6);
    EXPECT_EQ(d.MsgLabel3.Caption(), u"*");
    EXPECT_TRUE(d.AdrEdit.Focused());
    // All six characters of "0x0005" are selected, so typing replaces the address.
    EXPECT_EQ(d.AdrEdit.SelLength(), 6);
    // Shown again while shown: only placed again.
    form->Bounds = {100, 120, 1000, 600};
    form->MenuItemOf(u"MoveToMryAdrMenuItem").Click();
    EXPECT_EQ(d.Top(), 120 + 600 / 6);
    // Both events are Shown, none modal: making the window hidden records nothing, and the click
    // while it is already open counts as a showing too.
    EXPECT_EQ(forms.TakeEvents(),
              (std::vector<ScriptedFormHost::Event>{{ScriptedFormHost::Kind::Shown, d.Name()},
                                                    {ScriptedFormHost::Kind::Shown, d.Name()}}));
}

TEST_F(MoveToAdrFormTest, CloseEscAndTheCloseBoxHideItAndEmptyTheLabel) {
    struct Case {
        const char *name;
        std::function<void(TMoveToAdrForm &)> close;
    };
    const Case kCases[] = {
        {"CloseButton", [](TMoveToAdrForm &d) { d.CancelBitBtn.Click(); }},
        {"Esc", [](TMoveToAdrForm &d) { (void)d.PressKey(vkEscape); }},
        {"CloseBox", [](TMoveToAdrForm &d) { (void)d.Close(); }},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Closing only hides the window, so each way of closing is tried on the same one, shown
        // again.
        TMoveToAdrForm &d = Shown();
        d.OkBitBtn.Click();
        ASSERT_FALSE(d.MsgLabel3.Caption().empty());
        c.close(d);
        EXPECT_FALSE(d.Visible());
        EXPECT_EQ(d.MsgLabel3.Caption(), u"");
    }
}

TEST_F(MoveToAdrFormTest, AChangedAddressEmptiesTheVerdict) {
    TMoveToAdrForm &d = Shown();
    d.OkBitBtn.Click();
    ASSERT_EQ(d.MsgLabel3.Caption(), U("5：　１０進数に変換済み"));
    d.AdrEdit.ReportText(u"0x00051");
    EXPECT_EQ(d.MsgLabel3.Caption(), u"");
}

TEST_F(MoveToAdrFormTest, TheKeyIsReadAtEveryShowingAndWrittenOnlyAtTheEnd) {
    // Written before the first showing, so the window finds this value and not its default.
    store.WriteString(u"MoveToMryAdrForm", u"AdrEditText", u"#0010");
    TMoveToAdrForm &d = Shown();
    EXPECT_EQ(d.AdrEdit.Text(), u"#0010");
    d.AdrEdit.ReportText(u"99");
    d.CancelBitBtn.Click();
    EXPECT_EQ(store.ReadString(u"MoveToMryAdrForm", u"AdrEditText", u""), u"#0010");
    (void)Shown();
    EXPECT_EQ(d.AdrEdit.Text(), u"#0010") << "the value of the last program end";
    // Typed a second time because the showing above put the stored value back over the first 99.
    d.AdrEdit.ReportText(u"99");
    DestroyMoveToAdrForm();
    EXPECT_EQ(store.ReadString(u"MoveToMryAdrForm", u"AdrEditText", u""), u"99");
}

TEST_F(MoveToAdrFormTest, TextsOfBothLanguagesAtEveryShowing) {
    TMoveToAdrForm &d = Shown();
    EXPECT_EQ(d.Caption(), U("指定のメモリアドレスへ移動する。"));
    EXPECT_EQ(d.Label2.Caption(), U("メモリの"));
    EXPECT_EQ(d.Label1.Caption(), U("番地へ移動する。"));
    // The language is changed while the window is hidden; its texts are checked only after the
    // next showing, which is what brings them up to date.
    d.CancelBitBtn.Click();
    form->OnMenuItemENUClick();
    (void)Shown();
    EXPECT_EQ(d.Caption(), u"Move to your specified address in memory.");
    EXPECT_EQ(d.MsgLabel1.Caption(), u"Input a decimal or hexadecimal value.");
    EXPECT_EQ(d.MsgLabel2.Caption(), u"Examples:\n1.      125\n2.    #0064\n3.   0x0065");
    EXPECT_EQ(d.Label2.Caption(), u"Move to");
    EXPECT_EQ(d.Label1.Caption(), u"in memory.");
    EXPECT_EQ(d.OkBitBtn.Caption(), u"&Move to");
    EXPECT_EQ(d.CancelBitBtn.Caption(), u"&Close");
}

} // namespace
} // namespace orvanta::test
