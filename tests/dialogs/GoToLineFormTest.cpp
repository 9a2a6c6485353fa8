// The go-to-line dialog as a learner uses it from the menu, the tool button and the controller's
// action: the width of the number box, what OK makes of the typed text, the line selected, the
// caret's place, the texts of both languages and the one key it writes.
#include "DialogFixture.h"

#include "dialogs/TGoToLineForm.h"

namespace orvanta::test {
namespace {

using Line = TGoToLineForm;

// Drives the dialog from the main form's menu and tool button. A test has to call Open before it
// uses the helpers, since they go through the main form; the dialog's script is queued first
// because the click runs it modally.
class GoToLineFormTest : public DialogTest {
protected:
    /// Opens the dialog from the menu; `act` runs while it is shown (it is left open after).
    void ShowFromMenu(const std::function<void(TGoToLineForm &)> &act) {
        forms.ScriptModal(u"GoToLineForm", {On<Line>(act)});
        form->MenuItemOf(u"GoToLineMenuItem").Click();
    }
    /// Opens the dialog, types `text` as a paste would put it there and presses OK.
    void GoTo(const std::u16string &text) {
        forms.ScriptModal(u"GoToLineForm", {On<Line>([text](TGoToLineForm &d) {
                              // The text is put in whole, past the box's limits on digits and
                              // length, so OK has to cope with letters and blanks.
                              d.LineNrEdit.ReportText(text);
                              d.OkBitBtn.Click();
                          })});
        form->GoToLineToolButton.Click();
    }
    [[nodiscard]] std::u16string StoredText() const {
        // The fallback tells a key that was not written from an empty text that was, as pressing
        // OK on an empty box leaves it.
        return store.ReadString(u"Search", u"GoToLineForm_EditBoxText", u"(none)");
    }
};

TEST_F(GoToLineFormTest, TheNumberBoxTakesAsManyDigitsAsTheLineCountHas) {
    struct Case {
        int lines;
        int maxLength;
    };
    TMForm &f = Open();
    // The limit is the number of digits in the line count: 58 lines give two, 1200 give four.
    for (const Case &c : {Case{9, 1}, Case{58, 2}, Case{1200, 4}}) {
        SCOPED_TRACE(c.lines);
        f.Memo.SetLines(NumberedLines(c.lines));
        ShowFromMenu([&c](TGoToLineForm &d) {
            EXPECT_EQ(d.LineNrEdit.MaxLength(), c.maxLength);
            EXPECT_EQ(d.IntStrLabel.Caption(), IntToU16(c.lines));
            // Shown with the preset selected in the box that has the keyboard.
            EXPECT_EQ(d.LineNrEdit.Text(), u"20");
            EXPECT_TRUE(d.LineNrEdit.Focused());
            // Both characters of the preset are selected, so the first digit typed replaces it.
            // The preset is 20 even with nine lines, where the box takes a single digit.
            EXPECT_EQ(d.LineNrEdit.SelLength(), 2);
            EXPECT_TRUE(d.LineNrEdit.NumbersOnly());
        });
    }
}

TEST_F(GoToLineFormTest, OkMakesTheTypedTextALineNumberAndSelectsThatLine) {
    struct Case {
        const char *name;
        std::u16string typed;
        std::u16string boxAfter;
        int selectedLine; // from 0; -1 for the selection left as it was
    };
    const Case kCases[] = {
        {"PastedLetterBecomesABlank", u"1a2", u"1 2", 0},
        {"BlanksAround", u" 12 ", u"12", 11},
        {"LineWithLeadingBlanks", u"8", u"8", 7},
        {"Empty", u"", u"", -1},
        {"Zero", u"0", u"0", -1},
        {"OnlyLetters", u"ab", u"", -1},
        {"PastTheLastLine", u"1201", u"1201", -1},
    };
    TMForm &f = Open();
    f.Memo.SetLines(NumberedLines(1200));
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the selection of the case before, so that -1 can only mean that this case
        // selected nothing.
        f.Memo.SetSelection(0, 0);
        GoTo(c.typed);
        // The text is stored for the refused inputs as well, in its cleaned form: " 12 " is kept
        // as "12".
        EXPECT_EQ(StoredText(), c.boxAfter) << "the box's text after OK is written";
        EXPECT_EQ(SelectedLine(f.Memo), c.selectedLine);
        if (c.selectedLine >= 0) {
            // From its first non-blank character to its end.
            const std::u16string &line = f.Memo.Lines()[static_cast<std::size_t>(c.selectedLine)];
            const std::u16string code = TrimLeft(line);
            // The selection starts after the leading blanks, whose number is the line's length
            // less the length of the trimmed text.
            EXPECT_EQ(f.Memo.SelStart(), f.Memo.LineStartIndex(c.selectedLine) +
                                             static_cast<int>(line.size() - code.size()));
            EXPECT_EQ(f.Memo.SelLength(), static_cast<int>(code.size()));
        }
    }
    EXPECT_TRUE(Boxes().Calls().empty()) << "the dialog never shows a message";
}

TEST_F(GoToLineFormTest, CancelWritesNothingAndTheNextDialogShowsThePresetAgain) {
    TMForm &f = Open();
    f.Memo.SetLines(NumberedLines(30));
    // A caret away from the start, so that a selection set by mistake would show.
    f.Memo.SetSelection(3, 0);
    forms.ScriptModal(u"GoToLineForm", {On<Line>([](TGoToLineForm &d) {
                          d.LineNrEdit.ReportText(u"5");
                          d.CancelBitBtn.Click();
                      })});
    f.MenuItemOf(u"GoToLineMenuItem").Click();
    EXPECT_EQ(StoredText(), u"(none)");
    EXPECT_EQ(f.Memo.SelStart(), 3);
    EXPECT_EQ(f.Memo.SelLength(), 0);

    GoTo(u"7");
    EXPECT_EQ(store.ReadString(u"Search", u"GoToLineForm_EditBoxText", u""), u"7");
    // The 7 was stored by OK, but the dialog does not read the key back and starts from its
    // preset.
    ShowFromMenu([](TGoToLineForm &d) { EXPECT_EQ(d.LineNrEdit.Text(), u"20"); });
}

TEST_F(GoToLineFormTest, TheCaretsPlaceFollowsTheLineChosen) {
    TMForm &f = Open();
    // The language is chosen first because the panel's wording depends on it.
    f.OnMenuItemENUClick();
    f.Memo.SetLines(NumberedLines(30));
    GoTo(u"12");
    // The column is left open, since the check is about the line that was asked for.
    EXPECT_TRUE(f.StatusBar1.PanelText(1).starts_with(u"(line, col)=(12, "))
        << U16ToUtf8(f.StatusBar1.PanelText(1));
}

TEST_F(GoToLineFormTest, TextsOfBothLanguages) {
    struct Case {
        int lang;
        std::string caption, zen, label3, label2, label1;
    };
    // The texts stand in reading order around the line count and the number box: "All", the count,
    // "lines at max.", then "Move to the line", the box and "in Src code."
    const Case kCases[] = {
        {0, "指定行へ移動", "全 ", " 行 （ソースコード）のうち、", "指定行：", "へ移動する。"},
        {1, "Where to go?", "All ", " lines at max.", "Move to the line ", " in Src code."},
    };
    TMForm &f = Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.lang);
        c.lang == 1 ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        ShowFromMenu([&c](TGoToLineForm &d) {
            EXPECT_EQ(d.Caption(), U(c.caption));
            EXPECT_EQ(d.ZenLabel.Caption(), U(c.zen));
            EXPECT_EQ(d.Label3.Caption(), U(c.label3));
            EXPECT_EQ(d.Label2.Caption(), U(c.label2));
            EXPECT_EQ(d.Label1.Caption(), U(c.label1));
            EXPECT_EQ(d.LineNrEdit.Hint(),
                      c.lang == 1 ? u"|Input a line number." : U("|移動先の行番号を入力します。"));
        });
    }
}

// The way the dialog is opened decides its place: the menu sets its position itself, while the
// action leaves it to be centred on the main form.
TEST_F(GoToLineFormTest, TheMenuPlacesTheDialogAndTheControllersActionCentresIt) {
    TMForm &f = Open();
    // Top 50 and height 600 put the dialog opened from the menu at 50 + 100 = 150, a sixth of the
    // way down the main form.
    f.Bounds = {100, 50, 1000, 600};
    f.ScreenBounds = {0, 0, 1920, 1080};
    f.Memo.SetLines(NumberedLines(10));
    ShowFromMenu([](TGoToLineForm &d) {
        EXPECT_EQ(d.Position(), TPosition::poDesigned);
        EXPECT_EQ(d.Top(), 50 + 600 / 6);
    });
    forms.ScriptModal(u"GoToLineForm", {On<Line>([](TGoToLineForm &d) {
                          EXPECT_EQ(d.Position(), TPosition::poMainFormCenter);
                          d.LineNrEdit.ReportText(u"4");
                          d.OkBitBtn.Click();
                      })});
    ASSERT_TRUE(f.GotoLineAction.Execute());
    EXPECT_EQ(SelectedLine(f.Memo), 3);
}

} // namespace
} // namespace orvanta::test
