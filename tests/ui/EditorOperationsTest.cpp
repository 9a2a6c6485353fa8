// The editor's operations on the whole window: the clean-up of full-width characters, the
// comment toggle, the edit commands and when they are open, the editor choice, the caption with
// the file's name, the caret in the status bar and the control panel's look.

#include "WindowFixture.h"

#include "CorrectScode/OpcodeTable.h"
#include "foundation/MachineInstructions.h"
#include "platform/Clipboard.h"
#include "platform/components/TKeys.h"
#include "ui/ZenToHanSpace.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

// The clean-up goes character by character. Outside a constant in apostrophes and outside a
// comment after a semicolon, a full-width character becomes one half-width blank. A tab goes in
// front where a whole op code stands in column one, ended by a blank, a tab or the end of the
// line.
TEST(ZenToHanSpace, BlanksOutsideConstantsAndCommentsAndATabBeforeAnOpCode) {
    struct Case {
        const char *name;
        std::u16string line;
        std::u16string cleaned;
    };
    const Case kCases[] = {
        {"OpCodeInColumnOne", u"LD GR1,A", u"\tLD GR1,A"},
        {"OpCodeBeforeATab", u"LD\tGR1,A", u"\tLD\tGR1,A"},
        {"RetAlone", u"RET", u"\tRET"},
        {"LabelBeginningWithRet", u"RETURN", u"RETURN"},
        {"LabelBeginningWithEnd", u"ENDLP LD GR1,A", u"ENDLP LD GR1,A"},
        {"LowerCase", u"ld gr1,a", u"ld gr1,a"},
        {"StartIsNoOpCode", u"START", u"START"},
        {"CommentLine", u";全角", u";全角"},
        {"CommentAfterBlanks", u"  ;全角　", u"  ;全角　"},
        {"Empty", u"", u""},
        {"FullWidthBlankBetween", u"LD　GR1,A", u"\tLD GR1,A"},
        {"FullWidthBlankFirst", u"　LD GR1,A", u" LD GR1,A"},
        {"KanaOutside", u"LD GR1,あ", u"\tLD GR1, "},
        {"ConstantAndComment", u"LD GR1,='あ' ;コメント", u"\tLD GR1,='あ' ;コメント"},
        {"DoubledApostrophe", u"DC 'It''sあ'　", u"\tDC 'It''sあ' "},
        {"OpenConstant", u"DC 'あ　", u"\tDC 'あ　"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZenToHanSpaceLine(c.line), c.cleaned);
    }
}

// The clean-up knows the op codes the assembler knows: each of them but EXIT, which the assembler
// refuses, takes a tab, and END does too; so a new instruction's mnemonic follows by itself.
TEST(ZenToHanSpace, EveryOpCodeOfTheAssemblerButExitTakesATab) {
    for (const std::u16string_view op : OpcodeTable::Names()) {
        SCOPED_TRACE(U16ToUtf8(std::u16string(op)));
        // The blank and operand give the mnemonic a clear end, so it is tested as a word of its
        // own.
        const std::u16string line = std::u16string(op) + u" X";
        const bool refused = op == instr::MnemonicOf(op_code::kExit);
        EXPECT_EQ(ZenToHanSpaceLine(line), refused ? line : u"\t" + line);
    }
    EXPECT_EQ(ZenToHanSpaceLine(u"END X"), u"\tEND X");
}

// The result has four lines, not six: the line of three blanks and the empty one at the end are
// dropped. MAIN is no op code, so its line gets no tab.
TEST_F(WindowTest, TheCleanUpTrimsTheTextAndOneUndoTakesItAllBack) {
    TMForm &f = Open();
    const Lines typed{u"MAIN　START", u"LD　GR1,A", u"RET", u"END", u"   ", u""};
    f.Memo.SetLines(typed);
    // The edit commands work on the focused editor, and the undo below is one of them.
    f.Memo.SetFocus();
    ASSERT_TRUE(f.ZenToHanSpaceAction.Execute());
    EXPECT_EQ(f.Memo.Lines(), (Lines{u"MAIN START", u"\tLD GR1,A", u"\tRET", u"\tEND"}));
    ASSERT_TRUE(f.EditUndo1.Execute());
    EXPECT_EQ(f.Memo.Lines(), typed);
}

/// The window with seven lines "L1" to "L7", the editor focused.
class ToggleTest : public WindowTest {
protected:
    ToggleTest() : f(Open()) {
        f.Memo.SetLines({u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7"});
        f.Memo.SetFocus();
    }
    /// The character index of column `col` of line `line` (both from 1).
    int At(int line, int col) const { return f.Memo.LineStartIndex(line - 1) + col - 1; }
    // `from` is the lower index in either direction, so the length is not negative; `upwards`
    // tells at which end the caret stands.
    void Select(int from, int to, bool upwards) { f.Memo.SetSelection(from, to - from, upwards); }
    TMForm &f;
};

TEST_F(ToggleTest, TheSelectedLinesToggleAndAnEndAtALineStartLeavesThatLineOut) {
    struct Case {
        const char *name;
        int fromLine, fromCol, toLine, toCol;
        bool upwards;
    };
    const Case kCases[] = {
        {"MiddleOfThreeToMiddleOfFive", 3, 2, 5, 2, false},
        {"StartOfThreeToStartOfSix", 3, 1, 6, 1, false},
        {"StartOfSixUpToStartOfThree", 3, 1, 6, 1, true},
    };
    const Lines toggled{u"L1", u"L2", u";L3", u";L4", u";L5", u"L6", u"L7"};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The text is set anew so that a case does not start from what the one before it left.
        f.Memo.SetLines({u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7"});
        Select(At(c.fromLine, c.fromCol), At(c.toLine, c.toCol), c.upwards);
        f.MenuItemOf(u"CommentMenuItem").Click();
        EXPECT_EQ(f.Memo.Lines(), toggled);
        // The toggled lines stay selected: a second toggle takes them back.
        f.MenuItemOf(u"CommentMenuItem").Click();
        EXPECT_EQ(f.Memo.Lines()[2], u"L3");
        EXPECT_EQ(f.Memo.Lines()[5], u"L6");
    }
}

TEST_F(ToggleTest, ASemicolonGoesAnyOtherLineGetsOneAndOneUndoTakesItBack) {
    // Each line is toggled by its own first character, not the block as a whole: `;X` loses its
    // semicolon while the empty line and `Y` gain one in the same call.
    const Lines before{u";X", u"", u"Y"};
    f.Memo.SetLines(before);
    Select(0, 4, false);
    // The arguments are the first and last line, counted from 0 and both included. `Y` changes
    // too, although the selection ends at its start: two characters, a break, an empty line and a
    // break make index 4.
    EXPECT_EQ(f.ToggleCommentLines(0, 2), 0);
    EXPECT_EQ(f.Memo.Lines(), (Lines{u"X", u";", u";Y"}));
    f.EditUndo1Execute();
    EXPECT_EQ(f.Memo.Lines(), before);
}

TEST_F(ToggleTest, WithoutASelectionNothingChangesNorIsTheCaretShown) {
    // A marker text: had the key handler written the caret's position, it would be gone.
    f.StatusBar1.SetPanelText(1, u"before");
    f.Memo.SetSelection(At(2, 1), 0);
    f.OnMemoKeyUp(vkOemPlus, ssCtrl);
    f.MenuItemOf(u"CommentMenuItem").Click();
    EXPECT_EQ(f.Memo.Lines()[1], u"L2");
    EXPECT_EQ(f.StatusBar1.PanelText(1), u"before");
    // Not even an edit without effect may be recorded, or the learner's next undo would seem to do
    // nothing.
    EXPECT_FALSE(f.Memo.CanUndo());
}

TEST_F(ToggleTest, TheCommentKeysToggleOnceAndShowTheCaretOtherKeysOnlyShowIt) {
    struct Case {
        const char *name;
        int key;
        int shift;
        bool toggles;
    };
    // Ctrl+Alt+M is the menu item's own key: the editor's key handler leaves it alone.
    const Case kCases[] = {
        {"CtrlSemicolonOrEquals", vkOemPlus, ssCtrl, true},
        {"CtrlPlus", vkOemPlus, ssCtrl | ssShift, true},
        {"CtrlAltM", 'M', ssCtrl | ssAlt, false},
        {"PlainKey", 'A', ssNone, false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        f.Memo.SetLines({u"L1", u"L2", u"L3"});
        f.StatusBar1.SetPanelText(1, u"before");
        Select(At(2, 1), At(2, 3), false);
        f.OnMemoKeyUp(c.key, c.shift);
        EXPECT_EQ(f.Memo.Lines()[1], c.toggles ? u";L2" : u"L2");
        // The position is shown after the toggle: the new semicolon moves the caret from column 3
        // to column 4. A key that does not toggle leaves it at 3.
        EXPECT_EQ(f.StatusBar1.PanelText(1),
                  c.toggles ? u" 2 行目    4 文字目" : u" 2 行目    3 文字目");
    }
}

TEST_F(WindowTest, TheCommentItemIsRefusedWhileAProgramRuns) {
    TMForm &f = Open();
    Type(CountDown());
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.RunOneStepAction.Execute());
    // With four characters selected the toggle would have a line to work on, so an unchanged line
    // means a refusal and not a missing selection.
    f.Memo.SetSelection(0, 4);
    // The handler is called directly, past the menu item, so the refusal cannot rest on the item
    // being greyed.
    f.OnCommentMenuItemClick();
    EXPECT_EQ(f.Memo.Lines()[0], u"MAIN\tSTART");
}

TEST_F(WindowTest, EditCommandsActOnTheFocusedEditorWhereTheyCan) {
    // Declared before the slot, the clipboard is destroyed after it, so the slot does not outlive
    // the object it refers to. The window is opened once both are in place.
    RecordingClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    TMForm &f = Open();
    f.Memo.SetLines({u"LD GR1,A"});
    const auto open = [&f] {
        return std::vector<bool>{f.EditUndo1.Enabled(),      f.EditCut1.Enabled(),
                                 f.EditCopy1.Enabled(),      f.EditPaste1.Enabled(),
                                 f.EditSelectAll1.Enabled(), f.EditDelete1.Enabled()};
    };
    // Undo, cut, copy, paste, select all, delete.
    f.MryStrGrid.SetFocus();
    // The editor has a selection but not the focus, so focus alone explains why all six commands
    // are closed.
    f.Memo.SetSelection(0, 2);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, false, false, false}));
    f.Memo.SetFocus();
    EXPECT_EQ(open(), (std::vector<bool>{false, true, true, true, true, true}));
    f.Memo.SetSelection(3, 0);
    // With a bare caret there is nothing to cut, copy or delete; paste and select all need no
    // selection.
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, true, true, false}));

    f.Memo.SetSelection(3, 3);
    ASSERT_TRUE(f.EditCopy1.Execute());
    EXPECT_EQ(clipboard.Text(), u"GR1");
    EXPECT_TRUE(f.EditPaste1.Enabled());
    ASSERT_TRUE(f.EditCut1.Execute());
    EXPECT_EQ(f.Memo.Lines(), Lines{u"LD ,A"});
    EXPECT_TRUE(f.EditUndo1.Enabled());
    // After the cut the text is `LD ,A`, so index 4 is the `A`.
    f.Memo.SetSelection(4, 1);
    ASSERT_TRUE(f.EditDelete1.Execute());
    EXPECT_EQ(f.Memo.Lines(), Lines{u"LD ,"});
    (void)clipboard.SetText(u"GR2\r\nB");
    f.Memo.SetSelection(3, 0);
    ASSERT_TRUE(f.EditPaste1.Execute());
    EXPECT_EQ(f.Memo.Lines(), (Lines{u"LD GR2", u"B,"}));
    ASSERT_TRUE(f.EditSelectAll1.Execute());
    // `LD GR2` has 6 characters and `B,` has 2; the line break counts as one, although CR and LF
    // were pasted.
    EXPECT_EQ(f.Memo.SelLength(), 9);
    // Cut, delete and paste take one undo step apiece; copy and select all add none, so three
    // undos reach the first text.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(f.EditUndo1.Execute());
    EXPECT_EQ(f.Memo.Lines(), Lines{u"LD GR1,A"});
    EXPECT_FALSE(f.EditUndo1.Enabled());
    // A read-only editor lets the text be copied only.
    f.Memo.SetReadOnly(true);
    f.Memo.SetSelection(0, 2);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, true, false, true, false}));
}

/// A clipboard the desktop empties without a word, as when the program that copied quits.
class SilentlyEmptiedClipboard : public Clipboard {
public:
    bool SetText(const std::u16string &text) override {
        text_ = text;
        return true;
    }
    [[nodiscard]] std::u16string Text() const override { return text_; }
    // Nothing is reported to the window, so the paste command is still open when the text is gone.
    void Empty() { text_.clear(); }

private:
    std::u16string text_;
};

// Replacing the selection with an empty text would delete `GR1` and leave an undo step. The text,
// both ends of the selection and the undo command are checked for that.
TEST_F(WindowTest, APasteFromAClipboardThatLostItsTextKeepsTheSelection) {
    SilentlyEmptiedClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    TMForm &f = Open();
    f.Memo.SetLines({u"LD GR1,A"});
    f.Memo.SetFocus();
    (void)clipboard.SetText(u"GR2");
    f.Memo.SetSelection(3, 3);
    ASSERT_TRUE(f.EditPaste1.Enabled());
    clipboard.Empty();
    (void)f.EditPaste1.Execute();
    EXPECT_EQ(f.Memo.Lines(), Lines{u"LD GR1,A"});
    EXPECT_EQ(f.Memo.SelStart(), 3);
    EXPECT_EQ(f.Memo.SelLength(), 3);
    EXPECT_FALSE(f.EditUndo1.Enabled());
}

/// A clipboard that counts the reads of its text, which the desktop changes by `Offer`.
class CountingClipboard : public Clipboard {
public:
    bool SetText(const std::u16string &text) override {
        Offer(text);
        return true;
    }
    // Reads are counted in a const method, which is why the counter is mutable. `Offer` changes
    // the text without counting.
    [[nodiscard]] std::u16string Text() const override {
        ++reads;
        return text_;
    }
    void Offer(const std::u16string &text) { text_ = text; }

    mutable int reads = 0;

private:
    std::u16string text_;
};

TEST_F(WindowTest, TheClipboardIsReadByPasteAloneAndOnce) {
    CountingClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    // The text is there before the window opens, so a read during opening would be counted as
    // well.
    clipboard.Offer(u"GR2");
    TMForm &f = Open();
    f.Memo.SetLines({u"LD GR1,A"});
    f.Memo.SetFocus();
    EXPECT_TRUE(f.EditPaste1.Enabled());
    // What the editor's widget reports as the learner moves the caret, types and leaves it.
    for (int i = 0; i < 20; ++i)
        f.Memo.ReportSelection(i % 9, 0);
    f.Memo.ReportLines({u"LD GR1,ABC", u""});
    // The first line has 10 characters and the break takes one index, so 11 is the start of the
    // empty second line.
    f.Memo.ReportSelection(11, 0);
    f.MryStrGrid.SetFocus();
    EXPECT_FALSE(f.EditPaste1.Enabled());
    f.Memo.SetFocus();
    EXPECT_EQ(clipboard.reads, 0);
    // Paste is open while the editor takes text, whatever the clipboard holds: only a paste
    // learns whether there is text, and a paste of nothing changes nothing.
    struct Paste {
        const char *name;
        std::u16string offered;
        Lines lines;
        int selStart;
        int selLength;
    };
    // Pasting nothing keeps the selection of 3 characters at index 3. Pasting `GR3` replaces it
    // and leaves a bare caret behind the new text, at 3 + 3 = 6.
    const Paste kPastes[] = {
        {"Nothing", u"", Lines{u"LD GR1,ABC", u""}, 3, 3},
        {"Text", u"GR3", Lines{u"LD GR3,ABC", u""}, 6, 0},
    };
    for (const Paste &p : kPastes) {
        SCOPED_TRACE(p.name);
        f.Memo.SetLines({u"LD GR1,ABC", u""});
        f.Memo.SetSelection(3, 3);
        clipboard.Offer(p.offered);
        EXPECT_TRUE(f.EditPaste1.Enabled());
        // Set back right before the command, so the 1 expected below belongs to this paste alone.
        clipboard.reads = 0;
        ASSERT_TRUE(f.EditPaste1.Execute());
        EXPECT_EQ(clipboard.reads, 1);
        EXPECT_EQ(f.Memo.Lines(), p.lines);
        EXPECT_EQ(f.Memo.SelStart(), p.selStart);
        EXPECT_EQ(f.Memo.SelLength(), p.selLength);
    }
    // A read-only editor takes no paste.
    f.Memo.SetReadOnly(true);
    EXPECT_FALSE(f.EditPaste1.Enabled());
    // The 1 is left from the last paste: asking whether a read-only editor takes a paste reads
    // nothing.
    EXPECT_EQ(clipboard.reads, 1);
}

TEST_F(WindowTest, TheEditorStaysTheEditorWhateverTheChoiceAndTheChoiceIsWrittenBack) {
    // The choice must be stored before the window opens, since that is when it is taken over.
    store.WriteBool(u"MForm", u"Memo", false);
    TMForm &f = Open();
    EXPECT_EQ(f.GetEditorChoice(), 0);
    // The second flag is the opposite of the choice: 1 for choice 0, and 0 once the choice is 1.
    EXPECT_EQ(f.MemoFlagPair[1], 1);
    EXPECT_TRUE(f.Memo.Visible());
    EXPECT_EQ(f.Memo.Align(), TAlign::Client);
    EXPECT_FALSE(f.RichEdit1.Visible());
    Type(CountDown());
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_EQ(f.ErrorKazu, 0);
    EXPECT_EQ(f.StateLabel.Caption(), u"  アセンブル済み ");
    (void)f.WriteIniFile();
    // The default `?` is no value of the choice, so a key that was not written would show.
    EXPECT_EQ(store.ReadString(u"MForm", u"Memo", u"?"), u"0");
    // The 0 returned here is a result code, not the choice, which the next line reads as 1.
    EXPECT_EQ(f.SetEditorChoice(true), 0);
    EXPECT_EQ(f.GetEditorChoice(), 1);
    EXPECT_EQ(f.MemoFlagPair[1], 0);
}

TEST_F(WindowTest, TheClockGroupIsGreyAndTheTraceGroupElevenPoints) {
    TMForm &f = Open();
    // The value has its highest bit set and is beyond a signed 32-bit int, so both sides are
    // compared as unsigned.
    EXPECT_EQ(static_cast<unsigned>(f.SpeedTrackBarGroupBox.Color()), 0xFF00000CU);
    EXPECT_EQ(f.TraceGroupBox.Font().Size, 11);
}

TEST_F(WindowTest, TheCaptionNamesTheFileAfterItsLastSlash) {
    TMForm &f = Open();
    (void)f.SetFileNameAtPresent(u"/w/SRC/a.txt");
    f.SetCaptionWithFileName(u"x", u"y");
    // Three blanks stand before the name and before each of the two texts.
    EXPECT_EQ(f.Caption, u"Orvanta:   a.txt   x   y");
    EXPECT_EQ(f.GetFileName(), u"a.txt");
    Type(CountDown());
    ASSERT_TRUE(f.AssembleAction.Execute());
    // Assembling replaces `x` and `y` with nothing, but the blanks before them stay, 3 + 3 = 6.
    EXPECT_EQ(f.Caption, u"Orvanta:   a.txt      ");
}

TEST_F(WindowTest, TheCaretIsShownAfterAKeyAClickAndAnActivation) {
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    f.Memo.SetLines({u"MAIN\tSTART", u"\tRET"});
    f.StatusBar1.SetPanelText(0, u"zero");
    f.Memo.SetSelection(11, 0);
    f.Memo.OnKeyUp('A', ssNone);
    EXPECT_EQ(f.StatusBar1.PanelText(1), u"(line, col)=(2, 1)");
    f.Memo.SetSelection(0, 0);
    f.Memo.OnMouseDown();
    EXPECT_EQ(f.StatusBar1.PanelText(1), u"(line, col)=(1, 1)");
    // The caret is moved before each event, so a handler that wrote nothing would leave the old
    // position showing. The tab counts as one column: five characters before the caret give column
    // 6.
    f.Memo.SetSelection(5, 0);
    f.Memo.OnMouseActivate();
    EXPECT_EQ(f.StatusBar1.PanelText(1), u"(line, col)=(1, 6)");
    EXPECT_EQ(f.StatusBar1.PanelText(0), u"zero");
}

} // namespace
} // namespace orvanta::test
