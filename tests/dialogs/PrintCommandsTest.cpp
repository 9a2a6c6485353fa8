// The print commands: refusals by run mode, the print dialog's offer and the range it keeps,
// the accept, cancel and hint handlers, the Esc key during a job, and commands pumped in while
// a job prints.

#include "dialogs/PrintFixture.h"
#include "platform/HelpService.h"
#include "support/ScriptedRunHost.h"

namespace orvanta::test {

namespace {

using Answer = ScriptedPrintDialog::Answer;

// Drives the print commands through their menu items, as a user would, with the recording job and
// the scripted dialog of PrintTest behind them.
class PrintCommandsTest : public PrintTest {
protected:
    // PrintTest's constructor has already created the form and filled its grids, so the commands
    // are wired to a complete window.
    PrintCommandsTest() { form->WirePrintCommands(); }

    // Looks the item up by its component name, which must be that of an existing TMenuItem, since
    // the cast result is dereferenced without a test. Odd spellings such as
    // MrySelectPrintMEenuItem have to match the form's.
    TMenuItem &Item(std::u16string_view name) {
        return *dynamic_cast<TMenuItem *>(form->FindComponent(name));
    }
};

TEST_F(PrintCommandsTest, MenuItemsPrintAndTheMemoryOnesAreRefusedDuringARun) {
    SetMaxDefinedMemory(3);
    form->Memo.SetLines({u"A"});
    EXPECT_EQ(Item(u"MryPrintMenuItem").ShortCut(), u"Ctrl+P");
    // Set beforehand so that the check after the click shows the command leaving the memo
    // editable.
    form->Memo.SetReadOnly(true);
    Item(u"MryPrintMenuItem").Click();
    EXPECT_EQ(job.beginKazu, 1);
    EXPECT_EQ(job.Title(), u"x.txtPrinting of Main Memoy and General Registers");
    EXPECT_FALSE(form->Memo.ReadOnly());

    // Stepping refuses both memory commands: the begin count stays at 1 and no dialog is shown.
    // The source printout is still allowed and raises the count to 2.
    form->SetFormRunMode(form_run_mode::kStepping);
    Item(u"MryPrintMenuItem").Click();
    Item(u"MrySelectPrintMEenuItem").Click();
    EXPECT_EQ(job.beginKazu, 1);
    EXPECT_TRUE(dialog.shown.empty());
    Item(u"ScodePrintMenuItem").Click();
    EXPECT_EQ(job.beginKazu, 2);
    EXPECT_EQ(job.Title(), U("x.txt：ソースコードの印刷"));
}

struct OfferCase {
    const char *name;
    int e;
    int toPage;
};

// The highest address offered is E + 5, while the initial upper end stops at 100. With E = 50 both
// are 55; with E = 200 the maximum is 205 but ToPage is 100.
TEST_F(PrintCommandsTest, DialogOffersAddressesUpToEPlus5AndKeepsTheRangeChosenLast) {
    const OfferCase cases[] = {{"SmallProgram", 50, 55}, {"LargeProgram", 200, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetMaxDefinedMemory(c.e);
        dialog.shown.clear();
        dialog.answers = {Answer{false}};
        Item(u"MrySelectPrintMEenuItem").Click();
        ASSERT_EQ(dialog.shown.size(), 1u);
        const auto &s = dialog.shown[0];
        EXPECT_EQ(s.Options, (TPrintDialogOptions{true, true, false}));
        EXPECT_EQ(s.MinPage, 1);
        EXPECT_EQ(s.FromPage, 1);
        EXPECT_EQ(s.ToPage, c.toPage);
        EXPECT_EQ(s.MaxPage, c.e + 5);
        EXPECT_EQ(s.HelpContext, 104);
        EXPECT_EQ(form->MryPrintDlg1.HelpType, THelpType::htContext);
        EXPECT_EQ(form->MryPrintDlg1.HelpContext, 104);
    }
    // The list was cleared before each case, so entry 0 is the LargeProgram offer. The two
    // cancelled dialogs have left the range at the selection.
    EXPECT_EQ(dialog.shown[0].PrintRange, TPrintRange::prSelection);
    // An accepted page range has to be what the next dialog offers, so the second showing is
    // cancelled and only inspected.
    dialog.answers = {Answer{true, TPrintRange::prPageNums, 3, 9}};
    Item(u"MrySelectPrintMEenuItem").Click();
    dialog.answers = {Answer{false}};
    Item(u"MrySelectPrintMEenuItem").Click();
    EXPECT_EQ(dialog.shown.back().PrintRange, TPrintRange::prPageNums);
}

// One answer of the dialog and what the job should then draw. Despite its name, rowAfterHeading is
// compared with the text drawn directly before firstMryRow.
struct AcceptCase {
    const char *name;
    Answer answer;
    std::u16string firstMryRow; ///< empty: nothing printed
    std::u16string rowAfterHeading;
};

TEST_F(PrintCommandsTest, AcceptPrintsTheChosenRangeAndCancelPrintsNothing) {
    SetMaxDefinedMemory(50);
    // Covers columns 1 to 7 of rows 20 to 22, so the Selection case must start its printout at
    // memory row 20.
    form->MryStrGrid.SetSelection({1, 20, 7, 22});
    const AcceptCase cases[] = {
        {"AddressRange",
         {true, TPrintRange::prPageNums, 3, 1000},
         MryRowText(3),
         U("メイン：メモリ領域（のうち指定のアドレス範囲）：")},
        {"Selection", {true, TPrintRange::prSelection}, MryRowText(20), u"Main Memory:"},
        {"AllPages", {true, TPrintRange::prAllPages}, MryRowText(0), u"Main Memory:"},
        {"Cancel", {false}, u"", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The job counts across all cases, so Cancel is judged against the count taken here and
        // not against zero.
        const int begins = job.beginKazu;
        form->Memo.SetReadOnly(true);
        dialog.answers = {c.answer};
        Item(u"MrySelectPrintMEenuItem").Click();
        EXPECT_FALSE(form->Memo.ReadOnly());
        if (c.firstMryRow.empty()) {
            EXPECT_EQ(job.beginKazu, begins);
            continue;
        }
        // The index must be above 0, not merely found, because the next check reads the text one
        // place before it.
        const int row = IndexOf(c.firstMryRow);
        ASSERT_GT(row, 0);
        EXPECT_EQ(Texts()[static_cast<std::size_t>(row) - 1], c.rowAfterHeading);
    }
}

// Two requests for help are expected: the first from the scripted dialog, whose answer has its
// last field set, the second from calling OnHint directly.
TEST_F(PrintCommandsTest, HelpKeyAndHintAskForContext104) {
    RecordingHelpService helpService;
    ScopedService<HelpService> helpSlot(helpService);
    dialog.answers = {Answer{false, TPrintRange::prAllPages, 0, 0, true}};
    Item(u"MrySelectPrintMEenuItem").Click();
    // Both arguments start with values the handler must replace, so an OnHint that left either
    // alone would fail.
    std::u16string hint = u"old";
    bool canShow = false;
    form->MryPrintDlg1.OnHint(hint, canShow);
    const auto &helps = helpService.calls;
    ASSERT_EQ(helps.size(), 2u);
    EXPECT_EQ(helps[0].context, 104);
    EXPECT_EQ(helps[1].context, 104);
    EXPECT_TRUE(canShow);
    EXPECT_EQ(hint,
              U("印刷範囲はメモリのアドレス番号で指定します。|印刷範囲はメモリのアドレス番号で指定"
                "します。"));
}

struct EscCase {
    const char *name;
    int lang;
    std::u16string box;
};

// The job pumps messages before each row. The 11 register rows and memory rows 0 to 8 make 20
// rows, so pump 21 comes just before memory row 9, which must not be drawn.
TEST_F(PrintCommandsTest, EscAfterRow20AbortsOnceAndNoLaterRowIsPrinted) {
    const EscCase cases[] = {
        {"English", 1, u"Printing aborted!"},
        {"Japanese", 0, U("安全に印刷を中止します｡")},
    };
    SetMaxDefinedMemory(100);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetLang(c.lang);
        // Calls and pumps are reset for each language, so the box count of 1 and the pump count of
        // 21 hold for one job only.
        host.Clear();
        host.pumpCount = 0;
        std::vector<bool> keyPreviewAtPump;
        // The pump before row 21 delivers the Esc key.
        host.onPump = [this, &keyPreviewAtPump](int pump) {
            keyPreviewAtPump.push_back(host.keyPreview);
            if (pump == 21) {
                EXPECT_TRUE(MainForm.AbortPrintJobAtEsc());
            }
        };
        // The job object serves both cases, so its abort and end counts are compared with their
        // values before this printout.
        const int aborts = job.abortKazu;
        const int ends = job.endKazu;
        form->PrintMryAllCells();
        EXPECT_EQ(job.abortKazu, aborts + 1);
        // An aborted job is not ended as well: abort takes the place of the normal end.
        EXPECT_EQ(job.endKazu, ends);
        EXPECT_EQ(host.pumpCount, 21);
        // The value is recorded before Esc is delivered, so key preview must be on at all 21
        // pumps, and off once the job is over.
        EXPECT_EQ(keyPreviewAtPump, std::vector<bool>(21, true));
        EXPECT_FALSE(host.keyPreview);
        // 11 register rows and memory rows 0 to 8 were drawn, the memory heading between.
        const auto texts = Texts();
        EXPECT_EQ(texts.back(), MryRowText(8));
        // Register rows take 11 places and the heading one, so memory row 8 is 11 + 1 + 8 = 20
        // places after register row 0.
        EXPECT_EQ(IndexOf(MryRowText(8)) - IndexOf(RegRowText(0, true)), 20);
        const auto boxes = host.CallsOf(ScriptedRunHost::Kind::OwnedBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_FALSE(form->PrintingNow());
    }
    // The callback refers to a vector that ended with the loop body, so it must not run again.
    // With no job printing, Esc is refused and adds no second box.
    host.onPump = nullptr;
    EXPECT_FALSE(MainForm.AbortPrintJobAtEsc());
    EXPECT_EQ(host.CallsOf(ScriptedRunHost::Kind::OwnedBox).size(), 1u);
}

// Pump 4 comes before the fourth source line, so three of the 30 lines are drawn; the other 2 in
// the sum are texts that are not source lines.
TEST_F(PrintCommandsTest, EscDuringTheSourcePrintoutStopsIt) {
    std::vector<std::u16string> lines(30, u"X");
    form->Memo.SetLines(lines);
    host.onPump = [](int pump) {
        if (pump == 4)
            (void)MainForm.AbortPrintJobAtEsc();
    };
    form->OnScodePrintMenuItemClick();
    EXPECT_EQ(Texts().size(), 2u + 3u);
    EXPECT_TRUE(job.Aborted());
    EXPECT_EQ(job.endKazu, 0);
    EXPECT_FALSE(host.keyPreview);
    EXPECT_FALSE(form->Memo.ReadOnly());
}

TEST_F(PrintCommandsTest, CommandsPumpedInWhileAJobPrintsDoNotRun) {
    SetMaxDefinedMemory(10);
    form->Memo.SetLines({u"A"});
    // Proves that the callback ran while the job was printing; without it the counts below could
    // be right although nothing was pumped in.
    bool printingSeen = false;
    host.onPump = [this, &printingSeen](int pump) {
        if (pump != 5)
            return;
        printingSeen = form->PrintingNow();
        Item(u"MryPrintMenuItem").Click();
        Item(u"MrySelectPrintMEenuItem").Click();
        Item(u"ScodePrintMenuItem").Click();
        // The accept handler is also called directly, since it could start a job without passing
        // through a menu item.
        form->OnMryPrintDlg1Accept();
    };
    form->PrintMryAllCells();
    EXPECT_TRUE(printingSeen);
    EXPECT_EQ(job.beginKazu, 1);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(job.endKazu, 1);
    EXPECT_FALSE(form->PrintingNow());
}

// When the job refuses to begin, neither command may draw, pump or switch key preview on, and the
// memo must stay editable.
TEST_F(PrintCommandsTest, JobThatCannotBeginDrawsNothingAndLeavesKeysAlone) {
    job.beginAnswer = false;
    form->Memo.SetLines({u"A"});
    Item(u"ScodePrintMenuItem").Click();
    Item(u"MryPrintMenuItem").Click();
    EXPECT_EQ(job.beginKazu, 0);
    EXPECT_TRUE(job.Lines().empty());
    EXPECT_EQ(host.pumpCount, 0);
    EXPECT_FALSE(host.keyPreview);
    EXPECT_FALSE(form->Memo.ReadOnly());
}

} // namespace

} // namespace orvanta::test
