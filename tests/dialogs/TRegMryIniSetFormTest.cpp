// The initial-values dialog as a learner uses it: the three choices and the typed values filling
// memory, the stack area, DS areas and registers at the next assembly; Apply, OK, and Cancel that
// keeps them as they were; the check of a typed value; the settings read and written; the texts of
// both languages.

#include "SettingsDialogFixture.h"

#include "dialogs/TRegMryIniSetForm.h"

#include <array>

namespace orvanta::test {
namespace {

using Form = TRegMryIniSetForm;

/// Types into an edit as the learner does (the widget reports the text).
ScriptedFormHost::Step TypeInto(TEdit Form::*edit, std::u16string text) {
    // The step runs later, after this function has returned, so the member pointer and the text
    // are captured by value. Naming the edit by a member pointer lets one helper serve all three
    // edits.
    return On<Form>([edit, text](Form &d) { (d.*edit).ReportText(text); });
}

// Selects by a click, as a learner would, so whatever the dialog does on a click happens too. Item
// 3 is the "*" choice, which takes the typed value.
ScriptedFormHost::Step Choose(TRadioGroup Form::*group, int item) {
    return On<Form>([group, item](Form &d) { (d.*group).ClickItem(item); });
}

// Adds one way of opening the dialog to the settings fixture. A test has to call OpenIn first,
// since the menu item belongs to the main window.
class InitialValuesTest : public SettingsDialogTest {
protected:
    /// Shows the dialog from its menu item with the steps.
    void ShowWith(std::vector<ScriptedFormHost::Step> steps) {
        // Queued before the click, which shows the dialog modally and runs the steps while it is
        // open.
        forms.ScriptModal(u"TRegMryIniSetForm", std::move(steps));
        form->RegMryIniSetMenuItem.Click();
        // A script left over means the dialog did not open. Without this check, a test expecting
        // nothing to change could pass for that reason.
        EXPECT_EQ(forms.PendingScripts(), 0u);
    }
};

// Checks the edges of the fill: the words on both sides of the program, both ends of the stack
// area, and the first places beyond that the fill must leave at 0.
TEST_F(InitialValuesTest, TheMemoryChoiceFillsAroundTheProgramAndTheStackArea) {
    struct Case {
        const char *name;
        int item;
        int fill; ///< what every word outside the program holds
    };
    const Case kCases[] = {
        {"item 2: #BFFF", 2, 0xBFFF},
        {"item 4: no fill", 4, 0},
        {"item 0: zero", 0, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenIn(1);
        // At offset 0 no memory would lie before the program. Starting at 5 leaves addresses 0 to
        // 4 free, so the fill can be checked on both sides.
        MainForm.SetBinCodeOffsetItemIndex(1); // the program from address 5
        ShowWith({Choose(&Form::MrySetRadioGroup, c.item), Press<Form>(&Form::OkBitBtn)});
        EXPECT_TRUE(FileHasLine(ini, "MrySetRadioGroup=" + std::to_string(c.item)));
        // A machine holding other words first: item 4 leaves what it holds.
        const comet2 &m = Assemble();
        // Addresses 0 and 4 lie before the program, 9 and 100 after it, and 6799 is the last
        // address the fill reaches.
        for (int a : {0, 4, 9, 100, 6799})
            EXPECT_EQ(m.GetMryValAtAdr(a), c.fill) << a;
        // The stack area has 500 words, so its indexes run from 0 to 499.
        for (int i : {0, 250, 499})
            EXPECT_EQ(m.GetStackAreaVal(i), c.fill) << i;
        EXPECT_EQ(m.GetMryValAtAdr(6), 0x1210); // the program itself: LAD GR1,3
        // The fill stops short of address 6800 and of stack index 500. The #BFFF row is the one
        // that proves it, because there a filled word would not be 0.
        EXPECT_EQ(m.GetMryValAtAdr(6800), 0);
        EXPECT_EQ(m.GetStackAreaVal(500), 0);
    }
}

// Puts one group at a time on "*", types a value and accepts it, then follows the value into the
// machine. The group left alone must still give 0, which shows that the values do not cross over.
TEST_F(InitialValuesTest, ATypedValueOnStarReachesTheRegistersAndTheDsWordsAfterOk) {
    struct Case {
        const char *name;
        TRadioGroup Form::*group;
        TEdit Form::*edit;
        std::u16string typed, shown;
        int value;
    };
    // Values are cut to 16 bits and rewritten in the notation typed: 65539 - 65536 = 3, #1a is
    // padded and upper-cased to #001A (26), and 0x12345 keeps its low four digits, 0x2345.
    const Case kCases[] = {
        {"registers, 65539", &Form::RegSetRadioGroup, &Form::RegValEdit, u"65539", u"3", 3},
        {"DS, #1a", &Form::DSmSetRadioGroup, &Form::DSmValEdit, u"#1a", u"#001A", 26},
        {"registers, 0x12345", &Form::RegSetRadioGroup, &Form::RegValEdit, u" 0x12345 ", u"0x2345",
         0x2345},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenIn(1);
        Type({"MAIN\tSTART", "\tLD\tGR1,A", "\tRET", "A\tDS\t2", "\tEND"});
        std::u16string shown;
        // Calls the OK handler and reads the edit in the same step, while the dialog still exists,
        // to see the text as OK rewrote it.
        ShowWith({Choose(c.group, 3), TypeInto(c.edit, c.typed), On<Form>([&](Form &d) {
                      d.OkBitBtnClick();
                      shown = (d.*c.edit).Text();
                  })});
        EXPECT_EQ(shown, c.shown);
        // The rewriting is silent: no message box tells the learner that a value was cut.
        EXPECT_TRUE(Boxes().Calls().empty());
        const comet2 &m = Assemble();
        // Tells which side of the machine should hold the typed value; the other side is expected
        // to be 0.
        const bool registers = c.group == &Form::RegSetRadioGroup;
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(m.GetRegVal(r), registers ? c.value : 0) << "GR" << r;
        ASSERT_EQ(m.GetMryValAtAdr(1), 0x1010); // LD GR1,A after START's word
        // The DS area's address is taken from LD's operand, so the test does not depend on how
        // long the code before it is. DS 2 reserves this word and the next.
        const int ds = m.GetMryValAtAdr(2);     // its operand: the DS area
        EXPECT_EQ(m.GetMryValAtAdr(ds), registers ? 0 : c.value);
        EXPECT_EQ(m.GetMryValAtAdr(ds + 1), registers ? 0 : c.value);
    }
}

// Apply only tidies the text and the number inside the dialog. Handing them to the controller or
// the file is left to OK, so both must be as before once the dialog is cancelled.
TEST_F(InitialValuesTest, ApplyRewritesTheEditsAndTouchesNeitherControllerNorFile) {
    struct Case {
        std::u16string typed, shown;
        int word;
    };
    // Numbers wrap at 65536: 70000 - 65536 = 4464, and -1 becomes 65535. Text without a number, or
    // no text at all, becomes 0.
    const Case kCases[] = {
        {u"70000", u"4464", 4464},
        {u"0x12345", u"0x2345", 0x2345},
        {u"-1", u"65535", 65535},
        {u"abc", u"0", 0},
        {u"", u"0", 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.typed));
        // Item 3 puts the memory group on "*", the choice that uses the typed value.
        TemporarySettingsFile ini("[RegMryIniSetForm]\nMrySetRadioGroup=3\n");
        OpenIn(1);
        const EditData record = MainForm.MryShokikaEditData;
        const std::string fileBefore = ini.Bytes();
        std::u16string shown;
        // Starts at -1, which no row expects, so a step that did not run cannot pass for a value
        // of 0.
        int word = -1;
        std::string fileWhileOpen;
        ShowWith({TypeInto(&Form::MryValEdit, c.typed), Press<Form>(&Form::ApplyBitBtn),
                  On<Form>([&](Form &d) {
                      shown = d.MryValEdit.Text();
                      // The dialog keeps the number beside the text, and Apply has to bring both
                      // up to date.
                      word = d.iVal_MryValEdit;
                      // Read before Cancel, so a write made by Apply is caught even if closing the
                      // dialog were to put the old contents back.
                      fileWhileOpen = ini.Bytes();
                  }),
                  Press<Form>(&Form::CancelBitBtn)});
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(fileWhileOpen, fileBefore);
        EXPECT_EQ(MainForm.MryShokikaEditData, record);
    }
}

// Presses Apply before declining, the case where changed values could most easily leak out: by
// then the dialog holds 11, 22 and 33 as read numbers, and still none of them may reach the
// controller, the file or the machine.
TEST_F(InitialValuesTest, CancelEscAndTheCloseBoxKeepTheSettingsFileAndTheNextAssembly) {
    for (const DeclineWay &c : DeclineWays<Form>(&Form::CancelBitBtn)) {
        SCOPED_TRACE(c.name);
        // Registers on #AFFF; memory on #BFFF from an older file's section, which the dialog
        // shows as the start reads it.
        TemporarySettingsFile ini("[RegMryIniSetForm]\nRegSetRadioGroup=2\nDSmSetRadioGroup=0\n"
                                  "[RegMrySetForm]\nMrySetRadioGroup=2\n");
        OpenIn(1);
        Type({"MAIN\tSTART", "\tLD\tGR1,A", "\tRET", "A\tDS\t2", "\tEND"});
        const std::string before = ini.Bytes();
        // Kept for comparison after the close, since the typed 33 would show up in this record
        // first.
        const EditData regRecord = MainForm.RegShokikaEditData;
        int shownMry = -1;
        // Every group changed, a value typed for each and read by Apply, then declined.
        ShowWith({On<Form>([&shownMry](Form &d) { shownMry = d.MrySetRadioGroup.ItemIndex(); }),
                  Choose(&Form::MrySetRadioGroup, 4), Choose(&Form::DSmSetRadioGroup, 2),
                  Choose(&Form::RegSetRadioGroup, 3), TypeInto(&Form::MryValEdit, u"11"),
                  TypeInto(&Form::DSmValEdit, u"22"), TypeInto(&Form::RegValEdit, u"33"),
                  Press<Form>(&Form::ApplyBitBtn), c.close});

        // Confirms that the older section's value really was in the dialog; the checks below rest
        // on that starting point.
        EXPECT_EQ(shownMry, 2);
        EXPECT_EQ(ini.Bytes(), before);
        EXPECT_EQ(MainForm.GetMryShokikaIndex(), 2);
        EXPECT_EQ(MainForm.GetDSShokikaIndex(), 0);
        EXPECT_EQ(MainForm.GetRegShokikaIndex(), 2);
        EXPECT_EQ(MainForm.RegShokikaEditData, regRecord);
        const comet2 &m = Assemble();
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(m.GetRegVal(r), 0xAFFF) << "GR" << r;
        // Address 100 lies beyond this short program, so it shows the memory fill, and the stack
        // area gets the same fill.
        EXPECT_EQ(m.GetMryValAtAdr(100), 0xBFFF);
        EXPECT_EQ(m.GetStackAreaVal(0), 0xBFFF);
        const int ds = m.GetMryValAtAdr(2); // LD's operand: the DS area
        // The DS choice wins inside a DS area: its words are 0 although the memory around them is
        // filled with #BFFF.
        EXPECT_EQ(m.GetMryValAtAdr(ds), 0);
        EXPECT_EQ(m.GetMryValAtAdr(ds + 1), 0);
    }
}

// Compares two readings of the same file, the controller's at the start and the dialog's when it
// opens. They must agree, or the dialog would show choices that are not in effect.
TEST_F(InitialValuesTest, TheDialogOpensOnTheChoicesInEffect) {
    // The dialog's section first, else the older one, as at the start; outside 0 to 4 zero.
    struct Case {
        const char *name;
        const char *file;
        std::array<int, 3> choices; ///< memory, DS areas, registers
    };
    // The fallback works key by key. In the second row the dialog's section lacks the DS key, so 3
    // comes from the older section while 4 and 0 come from the newer one. An index of 7 or -1, or
    // a key found nowhere, gives 0.
    const Case kCases[] = {
        {"only the older section",
         "[RegMrySetForm]\nMrySetRadioGroup=2\nDSmSetRadioGroup=1\nRegSetRadioGroup=4\n",
         {2, 1, 4}},
        {"the dialog's section before the older one",
         "[RegMryIniSetForm]\nMrySetRadioGroup=4\nRegSetRadioGroup=0\n"
         "[RegMrySetForm]\nMrySetRadioGroup=2\nDSmSetRadioGroup=3\nRegSetRadioGroup=2\n",
         {4, 3, 0}},
        {"out of range", "[RegMrySetForm]\nMrySetRadioGroup=7\nRegSetRadioGroup=-1\n", {0, 0, 0}},
        {"neither section", "", {0, 0, 0}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini(c.file);
        OpenIn(1);
        // Taken before the dialog opens, so it holds what the start read and nothing the dialog
        // may have changed.
        const std::array<int, 3> inEffect{MainForm.GetMryShokikaIndex(),
                                          MainForm.GetDSShokikaIndex(),
                                          MainForm.GetRegShokikaIndex()};
        // No row expects -1, so the comparison fails if the step never fills this in.
        std::array<int, 3> shown{-1, -1, -1};
        ShowWith({On<Form>([&shown](Form &d) {
                      shown = {d.MrySetRadioGroup.ItemIndex(), d.DSmSetRadioGroup.ItemIndex(),
                               d.RegSetRadioGroup.ItemIndex()};
                  }),
                  Press<Form>(&Form::CancelBitBtn)});
        EXPECT_EQ(inEffect, c.choices);
        EXPECT_EQ(shown, c.choices);
    }
}

// Calls ReEditValStr directly on the DS edit. The method reports by its return value whether the
// text could stand, rewrites the edit, and puts text and number into the record that belongs to
// that edit.
TEST_F(InitialValuesTest, TheCheckOfATypedValueKeepsItsResultInTheGroupsRecord) {
    struct Case {
        const char *name;
        std::u16string typed;
        // The expected return value. It is true for "#001a" even though the digits are
        // upper-cased, and false once a character is dropped, as in "1 2".
        bool asTyped;
        std::u16string edit;
        EditData record;
        std::u16string box;
    };
    // An accepted # form is recorded with 0x in its text: "#001a" gives 0x001A and 26. This check
    // does not cut to 16 bits, so #12345 stays 0x12345, unlike the same digits after Apply or OK.
    // Blank or digitless text empties the edit, records zero and tells the learner in a box.
    const Case kCases[] = {
        {"empty",
         u"",
         false,
         u"",
         {u"#0000", 0, 161},
         U("入力がありません。 "
           "空白です。\nとりあえず、ゼロで初期化して続行します。\nReEditValStr(), "
           "GetSetRMS!")},
        {"no digits",
         u"x",
         false,
         u"",
         {u"#0000", 0, 161},
         U("数値の入力がないので空白と同じです。\nとりあえず、ゼロで初期化して続行します。\n"
           "ReEditValStr(), GetSetRMS!")},
        {"#001a", u"#001a", true, u"#001A", {u"0x001A", 26, 161}, u""},
        {"a long # form is taken", u"#12345", true, u"#12345", {u"0x12345", 0x12345, 161}, u""},
        {"corrected", u"1 2", false, u"12", {u"12", 12, 100}, u""},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenIn(1);
        // Starts as the opposite of the expected answer, so the test fails if the step does not
        // run.
        bool asTyped = !c.asTyped;
        EditData record, other;
        std::u16string edit;
        // An answer is queued only for rows that expect a box, and it has to be there before the
        // dialog's step brings the box up.
        if (!c.box.empty())
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        ShowWith({On<Form>([&](Form &d) {
                      // A value no row expects, so a record that was not rewritten is noticed.
                      d.DSmEditData = {u"#1111", 0x1111, 161};
                      d.DSmValEdit.ReportText(c.typed);
                      asTyped = d.ReEditValStr(d.DSmValEdit);
                      record = d.DSmEditData;
                      // The memory group's record is read as well: a check of the DS edit must
                      // leave it alone.
                      other = d.MryEditData;
                      edit = d.DSmValEdit.Text();
                  }),
                  Press<Form>(&Form::CancelBitBtn)});
        EXPECT_EQ(asTyped, c.asTyped);
        EXPECT_EQ(edit, c.edit);
        EXPECT_EQ(record, c.record);
        EXPECT_EQ(other, MainForm.MryShokikaEditData);
        const auto boxes = Boxes().TakeCalls();
        // The count must be right before the first box is read below. It also shows that accepted
        // and corrected values raise no box.
        ASSERT_EQ(boxes.size(), c.box.empty() ? 0u : 1u);
        if (!c.box.empty()) {
            EXPECT_EQ(boxes[0].text, c.box);
        }
    }
}

// On OK the typed texts are made canonical before they are checked, so the check meets only valid
// numbers. Without that order the lone "#" would bring up the box for missing digits.
TEST_F(InitialValuesTest, OddTypedValuesAreCanonicalBeforeOkChecksThemSoNothingIsAsked) {
    TemporarySettingsFile ini;
    OpenIn(0);
    ShowWith({Choose(&Form::MrySetRadioGroup, 3), Choose(&Form::DSmSetRadioGroup, 3),
              Choose(&Form::RegSetRadioGroup, 3), TypeInto(&Form::MryValEdit, U("１２")),
              TypeInto(&Form::DSmValEdit, u"-5"), TypeInto(&Form::RegValEdit, u"#"),
              Press<Form>(&Form::OkBitBtn)});
    EXPECT_TRUE(Boxes().Calls().empty());
    // Full-width digits are not read as a number, so that text becomes 0. For DS, -5 wraps to
    // 65536 - 5 = 65531, and the lone "#" becomes a hexadecimal zero.
    EXPECT_EQ(MainForm.MryShokikaEditData, (EditData{u"0", 0, 100}));
    EXPECT_EQ(MainForm.DSShokikaEditData, (EditData{u"65531", 65531, 100}));
    EXPECT_EQ(MainForm.RegShokikaEditData, (EditData{u"0x0000", 0, 161}));
    // The file keeps the text as the edit shows it, so the registers' zero is written #0000
    // although the record holds 0x0000. The number has a key of its own beside the text.
    for (const char *line :
         {"MryValEdit->Text=0", "DSmValEdit->Text=65531", "RegValEdit->Text=#0000",
          "iVal_DSmValEdit=65531", "RegSetRadioGroup=3"})
        EXPECT_TRUE(FileHasLine(ini, line)) << line << "\n" << ini.Bytes();
}

// Covers two things that need the dialog open: how it treats stored indexes outside 0 to 4, and
// how an edit's colour follows its group's choice.
TEST_F(InitialValuesTest, AnIndexOutOfRangeIsZeroAndAnEditIsGreenOnlyOnStar) {
    constexpr int kGreen = 0x008000;
    TemporarySettingsFile ini(
        "[RegMryIniSetForm]\nMrySetRadioGroup=7\nDSmSetRadioGroup=3\nRegSetRadioGroup=-1\n");
    OpenIn(1);
    // Differs from the file's 7 on purpose. The dialog then shows 0, so it takes its choice from
    // the file and not from the controller, and the 2 must survive Cancel.
    MainForm.SetMryShokikaIndex(2);
    struct Seen {
        int mry, ds, reg;
        int mryColour, dsColour, regColour;
    };
    std::vector<Seen> seen;
    const auto look = [&seen](Form &d) {
        seen.push_back({d.MrySetRadioGroup.ItemIndex(), d.DSmSetRadioGroup.ItemIndex(),
                        d.RegSetRadioGroup.ItemIndex(), d.MryValEdit.Font().Color,
                        d.DSmValEdit.Font().Color, d.RegValEdit.Font().Color});
    };
    // Looks before and after two clicks, one moving the memory group onto "*" and one moving the
    // DS group off it.
    ShowWith({On<Form>(look), Choose(&Form::MrySetRadioGroup, 3),
              Choose(&Form::DSmSetRadioGroup, 1), On<Form>(look),
              Press<Form>(&Form::CancelBitBtn)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ((std::array{seen[0].mry, seen[0].ds, seen[0].reg}), (std::array{0, 3, 0}));
    // Only the DS group starts on "*", so only its edit is green at first.
    EXPECT_EQ((std::array{seen[0].mryColour, seen[0].dsColour, seen[0].regColour}),
              (std::array{0, kGreen, 0}));
    // The colours swap at the click itself; neither Apply nor OK is needed.
    EXPECT_EQ((std::array{seen[1].mryColour, seen[1].dsColour, seen[1].regColour}),
              (std::array{kGreen, 0, 0}));
    // Cancel hands nothing over and writes nothing.
    EXPECT_EQ(MainForm.GetMryShokikaIndex(), 2);
    // Opening and cancelling does not tidy the file either: the unusable 7 is still there, though
    // the dialog showed 0.
    EXPECT_TRUE(FileHasLine(ini, "MrySetRadioGroup=7"));
}

// Opens the dialog once in each language and gathers everything in one step, then uses the Help
// button, F1 and Cancel.
TEST_F(InitialValuesTest, TheTextsOfBothLanguagesTheHelpTheHintsAndTheFocus) {
    struct Case {
        const char *name;
        int lang;
        std::u16string caption, apply;
        std::vector<std::u16string> mryItems, regItems;
        std::size_t memoLines;
        std::u16string okHint, ds1Hint;
    };
    const Case kCases[] = {
        {"English",
         1,
         u"Initialization of the contents of the Memories and General Registers",
         u"&Apply",
         {u"Zero (Recommended)", u"Random Values", u"#BFFF", u"*", u"Non-Initialization"},
         {u"Zero (Recommended)", u"Random Values", u"#AFFF", u"*", u"Non-Initialization"},
         4,
         U("| 設定します。"),
         u" The assembler generates a random value and stores it in the memory allocated by the "
         u"DS assembler directive."},
        {"Japanese",
         0,
         U("メモリとレジスタの初期化"),
         U("適用 (&A)"),
         {U("ゼロで初期化する　（推奨）"), U("乱数値を配置する"),
          U("#BFFF で初期化する （次に推奨）"), u"*", U("初期化しない（不定値）")},
         {U("ゼロで初期化する　（推奨）"), U("乱数値を配置する"),
          U("#AFFF で初期化する （次に推奨）"), u"*", U("初期化しない（不定値）")},
         16,
         U("|設定します。"),
         U("|乱数表により乱数を生成して不定値として DS アセンブラ命令で確保したメモリ領域に格納しま"
           "す。")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenIn(c.lang);
        // Clears what was recorded earlier, because the full list of calls is compared at the end.
        help.calls.clear();
        // What the learner sees while the dialog is open (it is freed at its close).
        struct Seen {
            std::u16string caption, apply, mryCaption, dsCaption, regCaption, okHint, ds1Hint;
            std::vector<std::u16string> mryItems, regItems;
            int memoLines = 0;
        } seen;
        bool memoFocused = false;
        int caret = -1, helpContext = 0;
        std::u16string status;
        ShowWith({On<Form>([&](Form &f) {
                      seen = {f.Caption(),
                              f.ApplyBitBtn.Caption(),
                              f.MrySetRadioGroup.Caption(),
                              f.DSmSetRadioGroup.Caption(),
                              f.RegSetRadioGroup.Caption(),
                              f.OkBitBtn.Hint(),
                              f.DSmSetRadioGroup.ItemHint(1),
                              f.MrySetRadioGroup.Items(),
                              f.RegSetRadioGroup.Items(),
                              f.MsgMemo.LineCount()};
                      // The focus and the caret are read in the first step, before the later
                      // clicks and keys could move them.
                      memoFocused = f.MsgMemo.Focused();
                      caret = f.MsgMemo.SelStart();
                      helpContext = f.HelpContext();
                      f.OnShowHint(u"long hint");
                      status = f.StatusBar1.SimpleText();
                  }),
                  Press<Form>(&Form::HelpBitBtn), [](TForm &f) { (void)f.PressKey(vkF1); },
                  Press<Form>(&Form::CancelBitBtn)});
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.apply, c.apply);
        EXPECT_EQ(seen.mryItems, c.mryItems);
        EXPECT_EQ(seen.regItems, c.regItems);
        // These three captions are the same in both languages, so they are checked against fixed
        // texts and have no place in the rows.
        EXPECT_EQ(seen.mryCaption, u"Memory Area");
        EXPECT_EQ(seen.dsCaption, u"DS");
        EXPECT_EQ(seen.regCaption, u"General Registers");
        EXPECT_EQ(seen.memoLines, static_cast<int>(c.memoLines));
        EXPECT_EQ(seen.okHint, c.okHint);
        EXPECT_EQ(seen.ds1Hint, c.ds1Hint);
        EXPECT_TRUE(memoFocused);
        // The caret stands at the start of the memo, so reading begins at its first line.
        EXPECT_EQ(caret, 0);
        EXPECT_EQ(helpContext, 48);
        EXPECT_EQ(status, u"long hint");
        // Here the button asks by keyword in English as well as in Japanese, unlike the offset
        // dialog, whose button uses a number in English. F1 asks for the form's own context, 48.
        EXPECT_EQ(help.calls,
                  (std::vector<RecordingHelpService::Call>{
                      {RecordingHelpService::Kind::Keyword, U("初期化 メモリとレジスタ"), 0},
                      {RecordingHelpService::Kind::Context, u"", 48}}));
    }
}

// The menu item depends on whether the automatic-step button is enabled. The same click is tried
// in both states, so the first result cannot come from a menu item that never works.
TEST_F(InitialValuesTest, TheDialogOpensOnlyWhileARunCanStart) {
    TemporarySettingsFile ini;
    TMForm &f = OpenIn(1);
    f.RunAutoStepToolButton.SetEnabled(false);
    // No script is queued for this click, as no dialog may appear; the empty event list shows that
    // none did.
    f.RegMryIniSetMenuItem.Click();
    EXPECT_TRUE(forms.TakeEvents().empty());
    f.RunAutoStepToolButton.SetEnabled(true);
    ShowWith({Press<Form>(&Form::CancelBitBtn)});
    // The list was empty before the button was enabled again, so these events belong to the second
    // click.
    EXPECT_FALSE(forms.TakeEvents().empty());
}

} // namespace
} // namespace orvanta::test
