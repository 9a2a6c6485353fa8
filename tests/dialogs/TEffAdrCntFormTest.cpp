// The effective-address window: what a paused run shows in it, its notations of addresses and
// words, the language a switch or its paint gives it (the paused machine's fields kept), its
// place from the settings file, and the main window's paint and commands that show it.
#include "PausedRunFixture.h"

#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"
#include "foundation/AssemblerSettings.h"

namespace orvanta::test {
namespace {

using EffAdrTest = PausedRunTest;

/// The eight value fields and the label field, in the window's order.
std::vector<std::u16string> Fields(const TEffAdrCntForm &w) {
    return {w.HexValLabel.Caption(),     w.UDecValLabel.Caption(),  w.SDecValLabel.Caption(),
            w.ByLabelAdrLabel.Caption(), w.HexValLabel2.Caption(),  w.UDecValLabel2.Caption(),
            w.SDecValLabel2.Caption(),   w.MojiValLabel2.Caption(), w.BinValLabel2.Caption()};
}

TEST_F(EffAdrTest, APausedRunShowsTheNextInstructionsAddressAndWord) {
    PauseAt(kLdAdr);
    EXPECT_EQ(Fields(Eff()),
              (std::vector<std::u16string>{u"0015", u"21", u"+ 21", u"Adr(DATA) + 5", u"0041",
                                           u"65", u"+ 65", u"'A'", u" 0000 0000 0100 0001"}));
    ASSERT_TRUE(form->RunOneStepAction.Execute());
    ASSERT_EQ(MainForm.mm->GetPR(), kRetAdr);
    EXPECT_EQ(Fields(Eff()),
              (std::vector<std::u16string>{u"", u"", u"", u"", u"", u"", u"", u"  ", u""}));
}

TEST_F(EffAdrTest, AddressesAndWordsInEveryNotation) {
    struct Case {
        const char *name;
        int address;
        int word;
        std::vector<std::u16string> fields;
    };
    const Case kCases[] = {
        {"TopAddressAndSignBit",
         0xFFFF,
         0x8000,
         {u"FFFF", u"65535", u" -1", u"", u"8000", u"32768", u" -32768", u"  ",
          u" 1000 0000 0000 0000"}},
        {"ZeroAndApostrophe",
         0,
         39,
         {u"0000", u"0", u" 0", u"", u"0027", u"39", u"+ 39", u"'''", u" 0000 0000 0010 0111"}},
        {"NegativeWordIsNoCharacter",
         126,
         -1,
         {u"007E", u"126", u"+ 126", u"", u"FFFF", u"65535", u" -1", u"  ",
          u" 1111 1111 1111 1111"}},
        {"Tilde",
         1,
         126,
         {u"0001", u"1", u"+ 1", u"", u"007E", u"126", u"+ 126", u"'~'", u" 0000 0000 0111 1110"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        form->WindowRunHost().DspEffAdrInBox(c.address, u"");
        form->WindowRunHost().DspValAtEffAdrInBox(c.word);
        EXPECT_EQ(Fields(Eff()), c.fields);
    }
    // A negative address clears the window.
    Eff().DspEffAdrInBox(-1, u"DATA");
    EXPECT_EQ(Eff().HexValLabel.Caption(), u"");
    EXPECT_EQ(Eff().MojiValLabel2.Caption(), u"  ");
}

/// LD GR2,0,GR7 paused with GR7 := `address` (the LAD's operand), after a PUSH of #1234 left
/// that word at #FFFE. Addresses: 1 LAD GR1, 3 PUSH, 5 LAD GR7, 7 LD, 9 POP, 10 RET, 11 DATA.
std::vector<std::string> LoadThroughGR7(const std::string &address) {
    return {"MAIN\tSTART",
            "\tLAD\tGR1,#1234",
            "\tPUSH\t0,GR1",
            "\tLAD\tGR7," + address,
            "\tLD\tGR2,0,GR7",
            "\tPOP\tGR1",
            "\tRET",
            "DATA\tDC\t#0041",
            "\tEND"};
}
constexpr int kLoadThroughGR7Adr = 7;

/// The address and the five notations of the word at it.
std::vector<std::u16string> AddressAndWord(const TEffAdrCntForm &w) {
    return {w.HexValLabel.Caption(),   w.HexValLabel2.Caption(),  w.UDecValLabel2.Caption(),
            w.SDecValLabel2.Caption(), w.MojiValLabel2.Caption(), w.BinValLabel2.Caption()};
}

TEST_F(EffAdrTest, TheWordShownIsTheOneAtTheAddressOrNoneOutsideTheMemory) {
    struct Case {
        const char *name;
        std::string address;
        std::vector<std::u16string> shown;
    };
    const Case kCases[] = {
        {"OrdinaryAddress",
         "DATA",
         {u"000B", u"0041", u"65", u"+ 65", u"'A'", u" 0000 0000 0100 0001"}},
        // Not the word at 6800: the stack's word, as the stack grid's row #FFFE shows it.
        {"StackArea",
         "#FFFE",
         {u"FFFE", u"1234", u"4660", u"+ 4660", u"  ", u" 0001 0010 0011 0100"}},
        {"FirstAddressAfterMemory",
         "6801",
         {u"1A91", u"", u"", u"", u"  ", u"Address outside the memory"}},
        // The stack area's lowest word, the stack grid's row 0, as the initial values left it.
        {"FirstAddressOfTheStackArea",
         "#FE0C",
         {u"FE0C", u"0000", u"0", u" 0", u"  ", u" 0000 0000 0000 0000"}},
        // The bottom cell just below the stack area, which the machine holds though the stack
        // grid has no row for it; the initial values leave it 0.
        {"BottomCellJustBelowTheStackArea",
         "#FE0B",
         {u"FE0B", u"0000", u"0", u" 0", u"  ", u" 0000 0000 0000 0000"}},
        {"LastAddressBeforeTheStackArea",
         "#FE0A",
         {u"FE0A", u"", u"", u"", u"  ", u"Address outside the memory"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        PauseAt(kLoadThroughGR7Adr, LoadThroughGR7(c.address));
        EXPECT_EQ(AddressAndWord(Eff()), c.shown);
        form->KExitActionExecute();
    }
}

// #FE0B rewritten by the dialog is the word the window shows there and the word POP reads from
// there: the window shows what the machine holds. LAD, which reads no operand, takes the window
// to the address. Addresses: 1 LAD GR7, 3 LAD GR2, 5 POP, 6 RET.
TEST_F(EffAdrTest, TheBottomCellRewrittenByTheDialogIsTheWordShownAndTheWordPopped) {
    PauseAt(
        1, {"MAIN\tSTART", "\tLAD\tGR7,#FE0B", "\tLAD\tGR2,0,GR7", "\tPOP\tGR1", "\tRET", "\tEND"});
    TReWriteMryForm rewrite;
    rewrite.Create();
    rewrite.AdrValEdit.SetText(u"#FE0B");
    rewrite.MryValEdit.SetText(u"#5678");
    rewrite.ApplyBitBtn.Click();
    ASSERT_EQ(rewrite.ReadyLabel.Caption(), u"Rewriting is finished.");
    ASSERT_TRUE(form->RunOneStepAction.Execute());
    ASSERT_EQ(MainForm.mm->GetPR(), 3);
    EXPECT_EQ(AddressAndWord(Eff()),
              (std::vector<std::u16string>{u"FE0B", u"5678", u"22136", u"+ 22136", u"  ",
                                           u" 0101 0110 0111 1000"}));
    ASSERT_TRUE(MainForm.mm->SetSP(0xFE0B));
    ASSERT_TRUE(form->RunOneStepAction.Execute()); // LAD GR2
    ASSERT_TRUE(form->RunOneStepAction.Execute()); // POP GR1
    EXPECT_EQ(MainForm.mm->GR[1], 0x5678);
    EXPECT_EQ(MainForm.mm->GetSP(), 0xFE0C);
    // The machine goes with the fixture and tells of the SP that went below the stack area.
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
}

TEST_F(EffAdrTest, TheNoteOfAnAddressOutsideTheMemoryFollowsTheLanguageAndGoesWithTheNextWord) {
    PauseAt(kLoadThroughGR7Adr, LoadThroughGR7("#8000"));
    EXPECT_EQ(Eff().BinValLabel2.Caption(), u"Address outside the memory");
    form->OnMenuItemJPNClick();
    EXPECT_EQ(Eff().BinValLabel2.Caption(), U("メモリの範囲外のアドレスです"));
    EXPECT_EQ(Eff().HexValLabel.Caption(), u"8000"); // the address stays
    form->OnMenuItemENUClick();
    EXPECT_EQ(Eff().BinValLabel2.Caption(), u"Address outside the memory");
    // A word shown next leaves no note behind, even after a switch.
    form->WindowRunHost().DspValAtEffAdrInBox(0x41);
    form->OnMenuItemJPNClick();
    EXPECT_EQ(Eff().BinValLabel2.Caption(), u" 0000 0000 0100 0001");
}

TEST_F(EffAdrTest, ASwitchWhilePausedShowsTheOtherLanguageAtOnceAndKeepsTheMachinesFields) {
    PauseAt(kLdAdr);
    const std::vector<std::u16string> paused = Fields(Eff());
    EXPECT_EQ(Eff().Caption(), u"Effective Address and the Content in memory");
    EXPECT_EQ(Eff().HexLabel.Caption(), u"Hexadecimal");
    form->OnMenuItemJPNClick();
    // At once, not at the window's next paint.
    EXPECT_EQ(Eff().Caption(), U("実効アドレスとその内容（値）"));
    EXPECT_EQ(Eff().CntAtEffAdrGroupBox.Caption(), U("実効アドレスが指すその内容（値）"));
    EXPECT_EQ(Eff().HexLabel.Caption(), U("１６進数"));
    EXPECT_EQ(
        Eff().ByLabelAdrLabel.Hint(),
        U("Address of Label + GRx|加算値（ラベルのアドレス番号＋インデックスレジスタの値）で実"
          "効アドレスを表す。"));
    EXPECT_EQ(Fields(Eff()), paused);
    // The "#" and "=" labels keep their design captions.
    EXPECT_EQ(Eff().Label1.Caption(), u"#");
    EXPECT_EQ(Eff().Label17.Caption(), u"=");
    Eff().Paint();
    EXPECT_EQ(Fields(Eff()), paused);
    // The next clock shows its own instruction's fields.
    ASSERT_TRUE(form->RunOneStepAction.Execute());
    EXPECT_EQ(Eff().MojiValLabel2.Caption(), u"  ");
}

TEST_F(EffAdrTest, BeforeAnyRunItsPaintTakesTheAssemblersLanguageWithItsPlaceholders) {
    EXPECT_EQ(Eff().ByLabelAdrLabel.Caption(), u"Address(Label) + GRx");
    BDG.SetLang(Language::Japanese); // the assembler's language, changed behind the window
    EXPECT_EQ(Eff().HexLabel.Caption(), u"Hexadecimal");
    Eff().Paint();
    EXPECT_EQ(Eff().HexLabel.Caption(), U("１６進数"));
    EXPECT_EQ(Eff().ByLabelAdrLabel.Caption(), u"Address(Label)+GRx");
    EXPECT_EQ(
        (std::vector<std::u16string>{Eff().HexValLabel2.Caption(), Eff().UDecValLabel2.Caption(),
                                     Eff().SDecValLabel2.Caption(), Eff().MojiValLabel2.Caption(),
                                     Eff().BinValLabel2.Caption()}),
        (std::vector<std::u16string>{u"Hex", u"uDec", u"sDec", u"Char", u"Binary code"}));
}

TEST_F(EffAdrTest, TheShowCommandsGiveTheWindowsLanguageAndThePaintShowsItAgain) {
    // Closing it lasts until the main window is painted again.
    ASSERT_TRUE(Eff().Visible());
    EXPECT_TRUE(Eff().ShowWithoutActivating());
    EXPECT_TRUE(Eff().Close());
    EXPECT_FALSE(Eff().Visible());
    form->OnFormPaint();
    EXPECT_TRUE(Eff().Visible());
    EXPECT_FALSE(Eff().Active()); // the editor keeps the keyboard

    struct Case {
        const char *name;
        std::function<void()> press;
    };
    const Case kCases[] = {
        {"Action", [this] { (void)form->DspEffAdrCntAction.Execute(); }},
        {"ToolButton", [this] { form->EffAdrCntToolButton.Click(); }},
        {"BitButton", [this] { form->EffAdrCntBitBtn.Click(); }},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)Eff().Close();
        Eff().SetLangFlag(Language::Japanese);
        forms.TakeEvents();
        c.press();
        EXPECT_TRUE(Eff().Visible());
        EXPECT_EQ(Eff().LangFlag(), Language::English);
        EXPECT_EQ(forms.TakeEvents().front(),
                  (ScriptedFormHost::Event{ScriptedFormHost::Kind::Shown, u"EffAdrCntForm"}));
    }
}

TEST_F(EffAdrTest, ThePositionKeysChooseTheDesignPlaceOrTheMainWindowsCentre) {
    EXPECT_EQ(Eff().Position(), TPosition::poDesigned);
    EXPECT_EQ(Eff().Left(), 354);
    EXPECT_EQ(Eff().Top(), 99);
    EXPECT_EQ(Eff().ClientWidth(), 261);
    EXPECT_EQ(Eff().ClientHeight(), 228);
    store.WriteInteger(u"DspEffAdrCntForm", u"PosLeft", 10);
    Eff().ReadIniFile();
    EXPECT_EQ(Eff().Position(), TPosition::poMainFormCenter);
    EXPECT_EQ(store.ReadInteger(u"DspEffAdrCntForm", u"PosTop", -5), -5); // never written
}

TEST_F(EffAdrTest, ItsRectangleIsWhereTheTimeMachineBoxGoes) {
    RunHost::WindowRect rect;
    Eff().ReportBounds(300, 120, 261, 228);
    ASSERT_TRUE(form->WindowRunHost().GetEffAdrWindowRect(rect));
    EXPECT_EQ(rect.left, 300);
    EXPECT_EQ(rect.height, 228);
    (void)Eff().Close();
    EXPECT_FALSE(form->WindowRunHost().GetEffAdrWindowRect(rect));
}

TEST_F(EffAdrTest, ItsCopyOfTheLongHintGoesToBothStatusBars) {
    ASSERT_TRUE(Eff().OnShowHint);
    Eff().OnShowHint(u"Hexadecimal effective address");
    EXPECT_EQ(Eff().StatusBar1.SimpleText(), u"Hexadecimal effective address");
    EXPECT_EQ(form->StatusBar2.SimpleText(), u"Hexadecimal effective address");
}

} // namespace
} // namespace orvanta::test
