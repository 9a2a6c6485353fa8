// The find-value window on an assembled program: which memory rows hold a value, the match
// labels numbered against the total, the end of a search and the new start after it, a change
// of the value, closing, and the count the steps agree with.
#include "DialogFixture.h"

#include "dialogs/TMoveToMryValForm.h"
#include "ui/WordFormats.h"

namespace orvanta::test {
namespace {

// The scroll tests count on this height: from top row 0, a match in row 29 is in view and one in
// row 30 is not.
constexpr int kRowsInView = 30;
/// The START line takes address 0 and RET address 1: the data words stand from row 2 on.
constexpr int kData = 2;

/// A box that notes, as it is shown, what the window's label then reads.
class LabelWatchingBox : public RecordingMessageBox {
public:
    // Only a reference is kept, so the label, and the window it sits on, must outlive the box.
    explicit LabelWatchingBox(const TLabel &label) : label_(label) {}
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override {
        // Read before the call is passed on, because the label is emptied once the box has been
        // answered and a check after the click could no longer see the total.
        labelAtBox.push_back(label_.Caption());
        return RecordingMessageBox::Show(text, caption, kind, buttons);
    }
    std::vector<std::u16string> labelAtBox;

private:
    const TLabel &label_;
};

class MoveToMryValFormTest : public DialogTest {
protected:
    // The window is made hidden here, and since it reads its key only when made, a test that needs
    // a stored value has to destroy it and make it again.
    MoveToMryValFormTest() {
        Open();
        form->MryStrGrid.ReportVisibleRowCount(kRowsInView);
        CreateMoveToMryValForm();
    }
    ~MoveToMryValFormTest() override { DestroyMoveToMryValForm(); }

    /// Assembles the program whose data words follow RET, from row kData on.
    void Assemble(const std::vector<std::string> &data) {
        // START and RET come first so that the n-th data word, counted from 0, stands in row kData
        // + n; the row numbers in the tests depend on it.
        std::vector<std::string> lines{"MAIN\tSTART", "\tRET"};
        lines.insert(lines.end(), data.begin(), data.end());
        lines.push_back("\tEND");
        Type(lines);
        // A failed ASSERT leaves this helper only, not the test that called it, which then runs on
        // with whatever is in the grid.
        ASSERT_TRUE(form->AssembleAction.Execute());
        ASSERT_EQ(form->ErrorKazu, 0);
    }
    TMoveToMryValForm &Shown() {
        form->MoveToMryValToolButton.Click();
        return *MoveToMryValForm;
    }
    /// Types the value and presses Find; the row selected after it.
    int Find(TMoveToMryValForm &d, const std::u16string &value) {
        // Reporting a text counts as a change and ends the running search. Leaving an equal text
        // alone is what lets repeated calls step from one match to the next.
        if (d.MryValEdit.Text() != value)
            d.MryValEdit.ReportText(value);
        d.OkBitBtn.Click();
        return form->MryStrGrid.Selection().Top;
    }
};

// A word is held by its unsigned number and by its signed number without the sign: 0xFFFF reads
// 65535 and -1, so 65535 and 1 match but -1 does not. The character never counts: 0x31 shows the
// digit 1, yet only 49 matches. Hex digits are not taken as decimal either, so 0x23 holds 35 and
// not 23.
TEST(MryRowHoldsValue, TheWordsNumbersAfterItsCharacterFieldCount) {
    struct Case {
        const char *name;
        int word;
        std::vector<std::int32_t> held;
        std::vector<std::int32_t> notHeld;
    };
    const Case kCases[] = {
        {"Three", 3, {3}, {0, 4, 33}},
        {"SharpCharacter", 0x23, {35}, {23, 0x23 + 1}},
        {"DigitCharacter", 0x31, {49}, {1, 31}},
        {"MinusOneLosesItsSign", 0xFFFF, {65535, 1}, {-1, 0}},
        {"One", 1, {1}, {65535}},
        {"Zero", 0, {0}, {1}},
        {"NegativeHalf", 0x8000, {32768}, {-32768, 0}},
    };
    TStringGrid grid(u"MryStrGrid");
    grid.SetSize(9, 2);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites row 1, while row 0 stays blank for the last check, where an empty
        // cell must not pass for the number 0.
        DspWordAtStrGridRow(nullptr, c.word, 1, grid);
        for (const std::int32_t v : c.held)
            EXPECT_TRUE(MryRowHoldsValue(grid, 1, v)) << v;
        for (const std::int32_t v : c.notHeld)
            EXPECT_FALSE(MryRowHoldsValue(grid, 1, v)) << v;
    }
    EXPECT_FALSE(MryRowHoldsValue(grid, 0, 0)) << "an empty row holds nothing";
}

TEST_F(MoveToMryValFormTest, EachFindShowsTheNextMatchUntilTheEndThenStartsAgain) {
    Assemble({"A\tDC\t3", "B\tDC\t3", "C\tDC\t3"});
    TMoveToMryValForm &d = Shown();
    LabelWatchingBox box(d.MsgLabel3);
    // Takes the place of the fixture's message box until the test ends, so the box at the memory's
    // end goes to this one.
    ScopedService<MessageBox> boxSlot(box);
    const std::vector<std::string> labels = {
        "1 箇所目の一致/全 3 箇所中", "2 箇所目の一致/全 3 箇所中", "3 箇所目の一致/全 3 箇所中"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Find(d, u"3"), kData + i);
        EXPECT_EQ(form->MryStrGrid.Selection(), (TGridRect{1, kData + i, 6, kData + i}));
        EXPECT_EQ(d.MsgLabel3.Caption(), U(labels[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(form->MryStrGrid.TopRow(), 0) << "a match in rows 0 to 4 does not scroll";

    (void)Find(d, u"3");
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, u"Ma. End of the Memory\nMb. Matched Count = 3");
    EXPECT_EQ(box.Calls()[0].caption, u"Orvanta");
    EXPECT_EQ(box.labelAtBox, std::vector<std::u16string>{U("全部で 3 箇所で一致！")});
    EXPECT_EQ(d.MsgLabel3.Caption(), u"");

    EXPECT_EQ(Find(d, u"3"), kData);
    EXPECT_EQ(d.MsgLabel3.Caption(), U(labels[0]));
}

TEST_F(MoveToMryValFormTest, AValueNoRowHoldsEndsAtTheFirstFind) {
    Assemble({"A\tDC\t3"});
    TMoveToMryValForm &d = Shown();
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    (void)Find(d, u"70000");
    const auto boxes = Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"0a. The end of the memory.\n0b. No matched memory value.");
    EXPECT_EQ(d.MsgLabel3.Caption(), u"");
    EXPECT_FALSE(d.Counted);
}

TEST_F(MoveToMryValFormTest, TheSignedFieldLosesItsSignAndTheCharacterFieldIsNoNumber) {
    // The words are 1, 65535 and 35. Searching for 1 stops at the first two, since the second also
    // reads -1 and loses its sign; 23 stops nowhere, although the third word's hex digits are
    // 0023.
    Assemble({"A\tDC\t#0001", "B\tDC\t#FFFF", "C\tDC\t#0023"});
    TMoveToMryValForm &d = Shown();
    struct Case {
        std::u16string value;
        std::vector<int> stops;
    };
    const Case kCases[] = {
        {u"1", {kData, kData + 1}}, {u"35", {kData + 2}}, {u"65535", {kData + 1}}, {u"23", {}}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.value));
        std::vector<int> stops;
        for (std::size_t i = 0; i < c.stops.size(); ++i)
            stops.push_back(Find(d, c.value));
        EXPECT_EQ(stops, c.stops);
        // Counting and stepping have to agree on what a match is, or the label would number a
        // match past its own total.
        EXPECT_EQ(d.CountMatches(ParseDecimal(c.value).value), static_cast<int>(c.stops.size()))
            << "the total counts exactly the rows where the steps stop";
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the box at the memory's end
        (void)Find(d, c.value);                 // the end of this search
        Boxes().Clear();
    }
}

TEST_F(MoveToMryValFormTest, AChangeOrCloseEndsTheSearchAndAFarMatchScrolls) {
    std::vector<std::string> data;
    // Only words 40 and 45 are 7, in rows 42 and 47; the others run from 100 to 149 and cannot
    // match by accident.
    for (int i = 0; i < 50; ++i)
        data.push_back("\tDC\t" + std::to_string(i == 40 || i == 45 ? 7 : 100 + i));
    Assemble(data);
    constexpr int kFar = kData + 40;
    TMoveToMryValForm &d = Shown();
    EXPECT_EQ(Find(d, u"7"), kFar);
    EXPECT_EQ(form->MryStrGrid.TopRow(), kFar - 5) << "five rows stay above the match";
    EXPECT_EQ(d.MsgLabel3.Caption(), U("1 箇所目の一致/全 2 箇所中"));

    // The number is the same and only its spelling differs, yet the search ends: the next Find is
    // at row 42 again, not at 47.
    d.MryValEdit.ReportText(u"#0007");
    EXPECT_EQ(d.MsgLabel3.Caption(), u"") << "a new value ends the search";
    EXPECT_EQ(Find(d, u"#0007"), kFar);
    EXPECT_EQ(d.MsgLabel3.Caption(), U("1 箇所目の一致/全 2 箇所中"));

    d.CloseBitBtn.Click();
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(d.MsgLabel3.Caption(), u"");
    // The text is unchanged here, so only the closing can have restarted the search; had it gone
    // on, the result would be row 47.
    EXPECT_EQ(Find(Shown(), u"#0007"), kFar) << "the next Find starts again at row 0";
}

TEST_F(MoveToMryValFormTest, AMatchOutOfSightIsBroughtWhollyIntoView) {
    // The view shows rows 0 to 29; the matches stand just under it and then near row 0.
    std::vector<std::string> data;
    // The two sevens stand in rows 2 and 30: one near the top, the other the first row below a
    // view that starts at 0.
    for (int i = 0; i < kRowsInView + 10; ++i)
        data.push_back("\tDC\t" + std::to_string(i == 0 || i == kRowsInView - kData ? 7 : 100 + i));
    Assemble(data);
    TMoveToMryValForm &d = Shown();
    struct Case {
        const char *name;
        int topBefore;
        int row;
        int topAfter;
    };
    // Row 30 from top 0 scrolls to 30 - 5 = 25. Row 2 from top 100 would give a negative top row,
    // so it is held at 0.
    const Case kCases[] = {
        {"JustUnderTheView", 0, kRowsInView, kRowsInView - 5},
        {"NearRowZeroWhileTheGridLooksFarAway", 100, kData, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        form->MryStrGrid.SetTopRow(c.topBefore);
        d.MryValEdit.ReportText(u""); // the value typed again starts a new search at row 0
        int row = Find(d, u"7");
        EXPECT_EQ(row, kData);
        // Steps past the match in row 2 to reach row 30; in the second case the first match is
        // already the one wanted and the loop does not run.
        while (row < c.row)
            row = Find(d, u"7");
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(form->MryStrGrid.TopRow(), c.topAfter);
        EXPECT_TRUE(form->MryStrGrid.RowInView(c.row));
    }
}

TEST_F(MoveToMryValFormTest, ItIsMadeHiddenWithItsKeyAndWritesItAtTheEnd) {
    // The fixture's window goes first: destroying it writes its own text to the key, which would
    // replace the value stored on the next line.
    DestroyMoveToMryValForm();
    store.WriteString(u"MoveToMryValForm", u"MryValEditText", u"#00FF");
    CreateMoveToMryValForm();
    TMoveToMryValForm &d = *MoveToMryValForm;
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(d.MryValEdit.Text(), u"#00FF");
    EXPECT_EQ(d.MsgLabel3.Caption(), u"*") << "the design's mark until the first Find";
    (void)Shown();
    EXPECT_FALSE(d.Modal());
    d.MryValEdit.ReportText(u"12");
    d.CloseBitBtn.Click();
    (void)Shown();
    EXPECT_EQ(d.MryValEdit.Text(), u"12") << "read at creation only";
    DestroyMoveToMryValForm();
    EXPECT_EQ(store.ReadString(u"MoveToMryValForm", u"MryValEditText", u""), u"12");
}

TEST_F(MoveToMryValFormTest, LabelsStayJapaneseWhileTheTextsFollowTheLanguage) {
    Assemble({"A\tDC\t3"});
    form->OnMenuItemENUClick();
    TMoveToMryValForm &d = Shown();
    EXPECT_EQ(d.Caption(), u"Search for a specified value in memory and Move there.");
    EXPECT_EQ(d.MsgLabel1.Caption(), u"Input a value in decimal or hexadecimal.");
    EXPECT_EQ(d.OkBitBtn.Caption(), u"&Find");
    (void)Find(d, u"3");
    // The match label keeps its Japanese wording although the window's other texts are in English
    // at this point.
    EXPECT_EQ(d.MsgLabel3.Caption(), U("1 箇所目の一致/全 1 箇所中"));
    d.CloseBitBtn.Click();
    form->OnMenuItemJPNClick();
    // The new language shows at the next showing, so the window is closed and opened again around
    // the change.
    EXPECT_EQ(Shown().Caption(), U("指定値のメモリまで移動する"));
}

} // namespace
} // namespace orvanta::test
