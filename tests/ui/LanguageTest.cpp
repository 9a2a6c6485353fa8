// The window in both languages: every caption of the menus and the control panel after a switch
// from either language to either, the order of the switch's steps, the hints each language
// writes and copies, and a switch while a program runs.

#include "WindowFixture.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/LangTool.h"
#include "foundation/TBasicData.h"
#include "foundation/TimeVcl.h"
#include "platform/components/TComponentText.h"

#include <map>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

/// A caption in English and in Japanese; `jaWritten` false: the Japanese setter leaves it, and it
/// reads the window's own text again (`ja`, or the text it was made with when null).
struct CaptionRow {
    // The name the component has on the window. It is the argument of FindComponent and also the
    // key under which the made captions are kept, so each row needs a name of its own.
    const char *name;
    const char16_t *en;
    const char16_t *ja;
    bool jaWritten;
};

// Captions are compared as whole strings, so the spacing, the access key, the full-width signs and
// the spelling are all part of what is expected. The access key may differ between the languages:
// AllLinesUpperCaseMenuItem has U in English and O in Japanese. A change of a caption in the
// window needs the same change here. The order of the rows has no meaning, as each is looked up by
// its name.
const CaptionRow kCaptions[] = {
    {"FileMenuItem", u"File (&F)", u"ファイル (&F)", true},
    {"FileNewMenuItem", u"New File (&N)", u"新規作成 (&N)", true},
    {"FileOpenMenuItem", u"Open (&O)...", u"開く (&O)...", true},
    {"FileSaveMenuItem", u"Save (&S)", u"上書き保存 (&S)", true},
    {"FileSaveAsMenuItem", u"Save As (&A)...", u"名前を付けて保存 (&A)...", true},
    {"ScodePrintMenuItem", u"Print Source Code (&Z)", u"ソースコードの印刷 (&Z)", true},
    {"MryPrintMenuItem", u"Print Memory Area (&M)", u"メモリ領域全体の印刷 (&M)", true},
    {"MrySelectPrintMEenuItem", u"Print Part of Memory Area", u"メモリの指定領域の印刷", false},
    {"ImportTxtMenuItem", u"Import Source Code ... (&I)", u"インポート機能... (&I)", true},
    {"FileExitMenuItem", u"Exit (&X)", u"すべて終了 (&X)", true},
    {"EditMenuItem", u"Edit (&E)", u"編集 (&E)", true},
    {"UndoMenuItem", u"Undo(&U)", u"元に戻す(&U)", true},
    {"CutMenuItem", u"Cut (&T)", u"切り取り (&T)", true},
    {"CopyMenuItem", u"Copy (&C)", u"コピー (&C)", true},
    {"PasteMenuItem", u"Paste (&P)", u"貼り付け (&P)", true},
    {"SelectAllMenuItem", u"Select All (&A)", u"すべて選択 (&A)", true},
    {"ALineUpperCaseMenuItem", u"Change a line to UPPERCASE (&L)",
     u"指定の一行を大文字に変換する (&L)", true},
    {"AllLinesUpperCaseMenuItem", u"Change all the text to UPPERCASE (&U)",
     u"全行を小文字から大文字に変換する (&O)", true},
    {"FindMainMenuItem", u"Search (&S)", u"検索 (&S)", true},
    {"FindMenuItem", u"Find ...(&F)", u"検索 ...(&F)", true},
    {"ReplaceMenuItem", u"Replace ...(&R)", u"置換 ...(&R)", true},
    {"FindAFileInFilesMenuItem", u"Find a file in files ...(&S)", u"ファイルを探す (&S)", true},
    {"GoToLineMenuItem", u"Move to your specified line ...(&L)", u"指定行へ移動する ...(&L)", true},
    {"MoveToMryAdrMenuItem", u"Move to your specified address in memory ...(&A)",
     u"指定のアドレスへ移動する ...(&A)", true},
    {"MoveToMryValMenuItem", u"Search for a specified value in memory and Move there ...(&V)",
     u"指定の値を持つメモリのアドレスに移動する...(&V)", true},
    {"ViewMenuItem", u"View (&V)", u"表示 (&V)", true},
    {"FontMenuItem", u"Font (&F)", u"エディタのフォントの選択 (&F)", true},
    {"StyleMenuItem", u"Display Style (&S)", u"表示スタイルの選択 (&S)", true},
    {"MenuItemJPN", u"Japnanese (&J)", u"日本語表示 (&N)", true},
    {"MenuItemENU", u"English (&E)", u"英語　表示 (&E)", true},
    {"AssembleMainMenuItem", u"Assemble (&A)", u"アセンブル (&A)", true},
    {"AssembleMenuItem", u"Assemble (&A)", u"アセンブルする (&A)", true},
    {"RegMryIniSetMenuItem", u"Initial Settings of Memory and GRx (&I)",
     u"レジスタとメモリの初期化の設定 (&I)", true},
    {"BinaryCodeOffsetMenuItem", u"Offset Settings in Memory (&O)",
     u"オフセット配置（アセンブル時の機械語）の設定 (&O)", true},
    {"SettingsAssemblerMenuItem", u"Assembler &Settings", u"アセンブラの設定(&S)", true},
    {"RunMainMenuItem", u"Run (&R)", u"実行 (&R)", true},
    {"RunAutoStepMenuItem", u"Run (&R)", u"実行 (&R)", true},
    {"RunOneStepMenuItem", u"Pause and Run Step by Step (&T)", u"一時停止兼連続実行 (&T)", true},
    {"RunAutoStepAgainMenuItem", u"Run again (&G)", u"連続実行再開 (&G)", true},
    {"KExitMenuItem", u"Termination of comet2 (&X)", u"強制終了 COMET2 (&X)", true},
    {"RunFastMenuItem", u"Run fast (&F)", u"高速実行 (&F)", true},
    {"RunRiskyFastMenuItem", u"Run the fastest at risk (&R)", u"最速実行 リスク付き (&R)", true},
    {"ToolMenuItem", u"Tool (&T)", u"ツール (&T)", true},
    {"ReWriteMryValMenuItem", u"Rewrite Memory Value (&M)", u"メモリの書き換え(&M)", true},
    {"ReWriteRegValMenuItem", u"Rewrite Register Value (&R)", u"レジスタの書き換え(&R)", true},
    {"DspEffAdrCntFormMenuItem", u"Effective Address and the Value Box (&E)",
     u"実効アドレスとその値表示", false},
    {"ClockCtrlBoxMenuItem", u"Roll Back (&T)", u"ロールバック機能の起動(&T)", true},
    {"ClockCtrlBoxSetteiMenuItem", u"R.B. Setting (&S)", u"ロールバック機能の設定(&S)", true},
    {"HelpMenuItem", u"Help (&H)", u"ヘルプ (&H)", true},
    {"MenuItemHelpJPN", u"View Help JPN (&H)", u"日本語のヘルプ (&H)", true},
    {"MenuItemHelpENU", u"CASL2 Spec. ENU (&S)", u"英語の CASL2 仕様書 (&E)", true},
    {"OnlineHelpMenuItem", u"Online Support (&O)", u"オンラインサポート情報", true},
    {"HelpAboutMenuItem", u"About Orvanta (&A)", u"バージョン情報 (&A)", true},
    {"jKazuLabel", u"Clock and Time Counter\nClock Frequency",
     u"Clock and Time Counter\nClock Frequency", true},
    {"StateLabel", u"State of comet2", nullptr, false},
    {"SpeedTrackBarGroupBox", u"Clock Frequency:", u"クロック周波数設定", false},
    {"TraceGroupBox", u"Auto-Scrolling in Runtime", u"自動 スクロール", true},
    {"ScodeCheckBox", u"Source", u"ソース", true},
    {"MryCheckBox", u"Memory", u"メモリ", true},
    {"StackCheckBox", u"Stack Area", u"スタック", false},
    {"RegCheckBox", u"Registers", u"レジスタ", true},
    {"EffAdrCntBitBtn", u"Effective Address\n\nand\n\nthe pointed Value",
     u"実効アドレス\nと\nその指し示す値 の\n\nダイアログを起動", true},
    {"RollBackBitBtn", u"Roll Back in Time", u"ロールバック機能を起動", true},
};

/// Whose hint the English setter writes (both setters, then English alone) and the Japanese one.
const char *const kHintsOfBoth[] = {"CtrlPanel",
                                    "SpeedTrackBar",
                                    "FileNew1Action",
                                    "DeleteToolButton",
                                    "UndoToolButton",
                                    "EditUndo1",
                                    "FindToolButton",
                                    "ReplaceToolButton",
                                    "RunFastAction",
                                    "RunAutoStepAction",
                                    "RunAutoStepAgainAction",
                                    "RunOneStepAction",
                                    "KExitAction",
                                    "jKazuLabel",
                                    "MoveToMryValToolButton",
                                    "DspEffAdrCntAction",
                                    "EffAdrCntToolButton",
                                    "RollBackToolButton",
                                    "HelpToolButton",
                                    "RichEdit1",
                                    "AssembleAction",
                                    "HaultToolButton",
                                    "RunRiskyFastMenuItem",
                                    "AssembleMenuItem",
                                    "EffAdrCntBitBtn",
                                    "FileOpen1",
                                    "FileSaveAction",
                                    "FileSaveAs1",
                                    "ALineUpperCaseMenuItem",
                                    "FileInFilesToolButton",
                                    "SearchFindAFileInFilesAction",
                                    "GoToLineMenuItem",
                                    "GoToLineToolButton",
                                    "MoveToMryAdrMenuItem",
                                    "MoveToMryAdrToolButton",
                                    "MoveToMryValMenuItem",
                                    "StyleMenuItem",
                                    "MemoMrySplitter",
                                    "MryStackSplitter",
                                    "MsgSplitter",
                                    "Memo",
                                    "StackStrGrid",
                                    "MsgErrorStrGrid",
                                    "MsgStrGrid",
                                    "TraceGroupBox",
                                    "ScodeCheckBox",
                                    "MryCheckBox",
                                    "RegCheckBox",
                                    "StackCheckBox",
                                    "RollBackBitBtn",
                                    "MryPrintDlg1",
                                    "StdClockMenuItem",
                                    "StdChronoMenuItem",
                                    "QueryPerformanceCountMenuItem",
                                    "ZenToHanSpaceAction",
                                    "FindAFileInFilesMenuItem"};
// For these the test reads the component's own hint in English only. After the switch to Japanese
// it asks ShownHint instead, which must give some text, and not the one it gave in English. A name
// belongs in kHintsOfBoth instead when its own hint has to be filled in both languages.
const char *const kHintsOfEnglishOnly[] = {"FileNewTemplateToolButton",
                                           "FileOpenToolButton",
                                           "FileSaveToolButton",
                                           "EditDelete1",
                                           "CutToolButton",
                                           "EditCut1",
                                           "CopyToolButton",
                                           "EditCopy1",
                                           "PasteToolButton",
                                           "EditPaste1",
                                           "AllLineUpperCaseAction",
                                           "ALineUpperCaseAction",
                                           "SearchFind1",
                                           "SearchReplace1",
                                           "AssembleToolButton",
                                           "RunAutoStepToolButton",
                                           "RunOneStepToolButton",
                                           "RunAutoStepAgainToolButton",
                                           "KExitToolButton",
                                           "RunFastToolButton",
                                           "GotoLineAction",
                                           "MoveToMryAdrAction",
                                           "MoveToMryValAction",
                                           "BinaryCodeOffsetMenuItem",
                                           "ReWriteMryValMenuItem",
                                           "ClockCtrlBoxMenuItem",
                                           "AllLinesUpperCaseMenuItem"};
// These are looked at after the switch to Japanese alone; nothing is expected of their own hints
// while English is shown.
const char *const kHintsOfJapaneseOnly[] = {"FindMenuItem", "ReplaceMenuItem"};

// The helpers reach the window through `form`, and the fixture does not open it, so each test
// calls Open() before it switches a language or reads a text. Languages are plain numbers here: 1
// is English and 0 Japanese, turned into the program's own value by LanguageOf where a flag is
// compared.
class LanguageTest : public WindowTest {
protected:
    // Runs before the body of the test and so before its Open(), which makes the window start in
    // Japanese. A test that wants another start sets the locale again before it opens the window.
    LanguageTest() { SetLocale(u"ja_JP.UTF-8"); }

    // The caller must name a component the window has. The check is an EXPECT because the fatal
    // ASSERT macros of GoogleTest only work in functions that return void; the name is added to
    // the message so that a failure inside a loop over a table tells which entry it was.
    TComponent &Named(const char *name) const {
        TComponent *c = form->FindComponent(U(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    std::u16string CaptionNamed(const char *name) const { return CaptionOf(Named(name)); }
    // Reads the hint stored on the component itself. The tests use ShownHint where the text a
    // learner gets matters, and this one where a setter must have written to that very component.
    std::u16string HintNamed(const char *name) const { return Named(name).Hint(); }
    // Clicks the menu item rather than calling the setters, so the whole path from the menu to the
    // last step of the switch is under test. Any number other than 1 means Japanese.
    void Switch(int lang) { lang == 1 ? form->MenuItemENU.Click() : form->MenuItemJPN.Click(); }
    // Flattens the grid row by row, so cell (col, row) stands at row * ColCount + col: with 3
    // columns, column 1 of row 2 is entry 7. Two such lists are equal only when the size of the
    // list and the text of each cell are the same.
    static std::vector<std::u16string> Texts(const TStringGrid &grid) {
        std::vector<std::u16string> cells;
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col)
                cells.push_back(grid.Cell(col, row));
        }
        return cells;
    }
    /// Every text a learner can see on the window's components, and the caption.
    std::vector<std::u16string> Everything() const {
        // The window's caption is entry 0, then come two entries for each component in the order
        // of Components(): the component at index i has its caption at 1 + 2 * i and its hint at 2
        // + 2 * i. Two lists can be compared as long as no component is added or removed between
        // them.
        std::vector<std::u16string> seen{form->Caption};
        for (const TComponent *c : form->Components()) {
            seen.push_back(CaptionOf(*c));
            seen.push_back(ShownHint(*c));
        }
        return seen;
    }
};

// One window goes through all four pairs in turn, so each pair also starts from what the pair
// before it left behind. A setter that forgets a caption shows up as the text of the other
// language under that row's name.
TEST_F(LanguageTest, EveryCaptionFollowsItsTableFromEitherLanguageToEither) {
    Open();
    // Filled before the first switch, while the captions are still those the window was made with.
    // Taken any later, it could hold a text that a setter had already written.
    std::map<std::string, std::u16string> made;
    for (const CaptionRow &row : kCaptions)
        made[row.name] = CaptionNamed(row.name);
    // The pairs are 0 to 0, 0 to 1, 1 to 0 and 1 to 1. The equal pairs click the language that is
    // already shown, which must leave the same captions as a real change.
    for (int from : {0, 1}) {
        for (int to : {0, 1}) {
            SCOPED_TRACE(testing::Message() << from << " to " << to);
            Switch(from);
            Switch(to);
            for (const CaptionRow &row : kCaptions) {
                // English always takes the row's own text. Japanese takes `ja`, or the made
                // caption when that is null: for StateLabel, going to 1 expects "State of comet2"
                // and going to 0 expects whatever the label read right after Open().
                const std::u16string want = to == 1             ? row.en
                                            : row.ja != nullptr ? row.ja
                                                                : made[row.name];
                EXPECT_EQ(CaptionNamed(row.name), want) << row.name;
            }
            // Exactly one of the two language items carries the check mark, and it is the one
            // clicked last.
            EXPECT_EQ(form->MenuItemJPN.Checked(), to == 0);
            EXPECT_EQ(form->MenuItemENU.Checked(), to == 1);
            // Shown on the item whatever the language, carried out by its command alone.
            EXPECT_EQ(form->MenuItemOf(u"AllLinesUpperCaseMenuItem").ShortCut(), u"Ctrl+Shift+O");
        }
    }
}

// Goes from Japanese to English, back, and to English again. The first checks come before any
// switch, so they read the window's own texts; the same texts after Switch(0) show that the
// English ones were not simply left standing.
TEST_F(LanguageTest, ControlsOfTheWindowsOwnTextsComeBackInJapanese) {
    TMForm &f = Open();
    EXPECT_EQ(f.StackCheckBox.Caption(), u"スタック");
    EXPECT_EQ(f.SpeedTrackBarGroupBox.Caption(), u"クロック周波数設定");
    Switch(1);
    EXPECT_EQ(f.StackCheckBox.Caption(), u"Stack Area");
    EXPECT_EQ(f.SpeedTrackBarGroupBox.Caption(), u"Clock Frequency:");
    EXPECT_EQ(f.StateLabel.Caption(), u"State of comet2");
    Switch(0);
    EXPECT_EQ(f.StackCheckBox.Caption(), u"スタック");
    EXPECT_EQ(f.SpeedTrackBarGroupBox.Caption(), u"クロック周波数設定");
    EXPECT_EQ(f.MenuItemOf(u"MrySelectPrintMEenuItem").Caption(), u"メモリの指定領域の印刷");
    // The texts no setter writes stay Japanese in English.
    Switch(1);
    // Read after the second switch to English, so neither an earlier switch nor the way back has
    // put another text on these items.
    EXPECT_EQ(f.MenuItemOf(u"CommentMenuItem").Caption(), u"選択行のコメントの切り替え");
    EXPECT_EQ(f.MenuItemOf(u"FindOptionMenuItem").Caption(), u"検索のオプション");
}

TEST_F(LanguageTest, TheSwitchRunsItsStepsInOrderAndSetsEveryLanguageFlag) {
    TMForm &f = Open();
    std::vector<std::u16string> trace;
    // Each step is copied into a string of its own, because a string_view does not keep the text
    // it points to alive after the call.
    f.OnLangSwitchStep = [&trace](std::u16string_view step) { trace.emplace_back(step); };
    // The ten steps both languages share: the flags are set first and the check marks follow,
    // before a single caption is written. The two caption steps are added below for each language.
    const std::vector<std::u16string> flags{u"TMForm::SetLang",       u"setLanguage",
                                            u"CToolVcl::SetLang",     u"TimeVcl::SetLang",
                                            u"LangTool::SetLang",     u"TakePrgOut::SetEngFlag",
                                            u"CorrectScode::SetLang", u"TBasicData::SetLang",
                                            u"BDG::SetLang",          u"Checked"};
    // English comes first because the window opened in Japanese, so both rounds are real changes
    // of the language.
    for (int lang : {1, 0}) {
        SCOPED_TRACE(lang);
        // The trace must hold the steps of this one switch; without the clearing, the second round
        // would still carry the twelve steps of the first.
        trace.clear();
        Switch(lang);
        // The caption steps run in opposite order in the two languages: English writes
        // SetCaptionsENU and then the controls, Japanese writes the controls and then
        // SetCaptionsJPN. The lists are compared whole, so a step that is missing, doubled or out
        // of place fails.
        std::vector<std::u16string> want = flags;
        if (lang == 1)
            want.insert(want.end(), {u"SetCaptionsENU", u"SetControlsCaptionENU"});
        else
            want.insert(want.end(), {u"SetControlsCaptionJPN", u"SetCaptionsJPN"});
        EXPECT_EQ(trace, want);
        // The window, the main form and the tool objects each hold a language of their own, and
        // the trace only tells that a step was announced. Reading each value back shows that the
        // step took effect; an object left behind would go on in the old language.
        EXPECT_EQ(f.Lang, LanguageOf(lang));
        EXPECT_EQ(MainForm.getLanguage(), LanguageOf(lang));
        EXPECT_EQ(ToolVcl.GetLang(), LanguageOf(lang));
        EXPECT_EQ(TimeVcl.Lang, LanguageOf(lang));
        EXPECT_EQ(LangTool.GetLang(), LanguageOf(lang));
        EXPECT_EQ(TakePrgOut.GetEngFlag(), LanguageOf(lang));
        EXPECT_EQ(CS.GetLang(), LanguageOf(lang));
        EXPECT_EQ(BD.GetLang(), LanguageOf(lang));
        EXPECT_EQ(BDG.GetLang(), LanguageOf(lang));
    }
}

// The list is taken after the first click and compared after the second on the same item. This
// catches a setter that builds its text from the one already there, or a copied hint that needs a
// second pass to settle.
TEST_F(LanguageTest, ASwitchToTheShownLanguageChangesNothing) {
    Open();
    for (int lang : {1, 0}) {
        SCOPED_TRACE(lang);
        Switch(lang);
        const std::vector<std::u16string> before = Everything();
        Switch(lang);
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(LanguageTest, AStartInTheCLocaleShowsEnglish) {
    // Replaces the Japanese locale the fixture's constructor set. It has to stand before Open(),
    // as the language is chosen when the window is made and no switch follows here.
    SetLocale(u"C");
    TMForm &f = Open();
    EXPECT_EQ(f.MenuItemOf(u"FileMenuItem").Caption(), u"File (&F)");
    EXPECT_EQ(f.MenuItemENU.Caption(), u"English (&E)");
    EXPECT_TRUE(f.MenuItemENU.Checked());
    EXPECT_FALSE(f.MenuItemJPN.Checked());
}

// A hint has two parts around the bar: the short one for the tooltip before it and the long one
// for the status bar after it. The full texts are checked for a few telling components, and for
// the others it is enough that two controls of the same command carry the same hint.
TEST_F(LanguageTest, TheTellingHintsAndTheCopiesOfEachLanguage) {
    TMForm &f = Open();
    Switch(1);
    EXPECT_EQ(HintNamed("AssembleAction"),
              u"Assemble|Assemble Button: The assembler saves the source code and then assemble "
              u"them.It converts the source code into executable machine codes.");
    EXPECT_EQ(HintNamed("KExitAction"),
              u"Stop comet2|Stop running the comet2 or break all the comet2 to get out of an "
              u"infinite loop.  It works well in \"Run\" mode.");
    EXPECT_EQ(HintNamed("QueryPerformanceCountMenuItem"),
              u"|(Recommended) QPC Query Performance Counter by MS Windows SDK ");
    // The bar at the end leaves the long part empty, so this hint has a tooltip but no status
    // text. The hints below that start with the bar are the reverse case.
    EXPECT_EQ(HintNamed("FileNew1Action"), u"New File|");
    EXPECT_EQ(HintNamed("CtrlPanel"), u"|Control Panel: コントロールパネル");
    EXPECT_EQ(HintNamed("RichEdit1"), u"|検索のプログラミングのデバッグ用に臨時に設置しています。"
                                      u"　当分、気にせず、存在しないものとお願いします。");
    EXPECT_TRUE(HintNamed("RunRiskyFastMenuItem").starts_with(u"|"));
    // The tool bar's button and the control panel's button start the same thing and must read
    // alike. The pairs are compared with each other and not with a fixed text, so the wording can
    // change without touching this test.
    EXPECT_EQ(f.EffAdrCntToolButton.Hint(), f.EffAdrCntBitBtn.Hint());
    EXPECT_EQ(f.RollBackToolButton.Hint(), f.RollBackBitBtn.Hint());
    EXPECT_TRUE(f.MryStrGrid.ShowHint());

    Switch(0);
    EXPECT_EQ(HintNamed("AssembleAction"),
              u"アセンブル|アセンブルボタン： 表示中のプログラム（ソースコード）を機械語（バイナリ"
              u"コード）に変換します｡  ソースコードを自動保存した後アセンブルを行います。");
    EXPECT_EQ(HintNamed("QueryPerformanceCountMenuItem"),
              u"|推奨：QPC Query Performance Counter MS Windows SDK の関数です。");
    EXPECT_EQ(HintNamed("FileNew1Action"), u"新規作成|");
    EXPECT_EQ(f.EffAdrCntBitBtn.Hint(), f.EffAdrCntToolButton.Hint());
    EXPECT_EQ(f.RollBackBitBtn.Hint(), f.RollBackToolButton.Hint());
    // Checked in Japanese only: the undo button must carry the same hint as the undo action.
    EXPECT_EQ(f.UndoToolButton.Hint(), HintNamed("EditUndo1"));
}

// Walks the three lists of names above, first in English and then in Japanese. The first part
// needs every listed English hint to be there; the second needs every Japanese one, and also looks
// for English texts that stayed.
TEST_F(LanguageTest, EveryComponentASetterWritesHasAHintAndNoEnglishStaysInJapanese) {
    Open();
    Switch(1);
    std::map<std::string, std::u16string> english;
    for (const char *name : kHintsOfBoth)
        EXPECT_FALSE(HintNamed(name).empty()) << name;
    for (const char *name : kHintsOfEnglishOnly) {
        EXPECT_FALSE(HintNamed(name).empty()) << name;
        // Kept as shown, not as stored, because the Japanese half compares it with what ShownHint
        // gives for the same name.
        english[name] = ShownHint(Named(name));
    }
    Switch(0);
    for (const char *name : kHintsOfBoth)
        EXPECT_FALSE(HintNamed(name).empty()) << name;
    for (const char *name : kHintsOfJapaneseOnly)
        EXPECT_FALSE(HintNamed(name).empty()) << name;
    for (const char *name : kHintsOfEnglishOnly) {
        // Both checks are needed: an empty hint would differ from the English one and pass the
        // second check, and a leftover English hint is not empty and would pass the first.
        EXPECT_FALSE(ShownHint(Named(name)).empty()) << name;
        EXPECT_NE(ShownHint(Named(name)), english[name]) << name;
    }
}

// The program is run by its timer, and the test fires the ticks itself, so nothing moves between
// the snapshots and the checks. That lets it tell a change made by the switch from one made by the
// running program.
TEST_F(LanguageTest, EnglishDuringARunChangesTheMenusAtOnceAndTheNextAssemblyReportsInIt) {
    TMForm &f = Open();
    Type(CountDown());
    // These three are ASSERTs, since the rest has no meaning unless the run has started, its timer
    // is on and one tick has been carried out.
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.uTimer.Enabled());
    ASSERT_TRUE(Tick(f.uTimer));
    // The caption, the registers and the clock count are taken after the first tick and before the
    // switch, as the state the switch must leave alone.
    const std::u16string caption = f.Caption;
    const std::vector<std::u16string> registers = Texts(f.RegStrGrid);
    const std::int64_t clocks = MainForm.GetStepClockKazu();

    Switch(1);
    EXPECT_EQ(f.MenuItemOf(u"RunMainMenuItem").Caption(), u"Run (&R)");
    EXPECT_EQ(f.Caption, caption);
    // The switch writes the state label's English text, also in a run.
    EXPECT_EQ(f.StateLabel.Caption(), u"State of comet2");
    // No tick came between the two readings, so a difference could only come from the switch
    // itself.
    EXPECT_EQ(Texts(f.RegStrGrid), registers);
    EXPECT_TRUE(f.uTimer.Enabled());
    // The timer being on is not enough; one more tick must raise the clock count, which shows that
    // the machine still runs after the switch.
    ASSERT_TRUE(Tick(f.uTimer));
    EXPECT_GT(MainForm.GetStepClockKazu(), clocks);

    // The run is ended before the next assembly. The label is then written anew by the assembler,
    // in the language chosen during the run; the spaces around the word belong to the text.
    ASSERT_TRUE(f.KExitAction.Execute());
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_EQ(f.StateLabel.Caption(), u"  Assembled! ");
}

} // namespace
} // namespace orvanta::test
