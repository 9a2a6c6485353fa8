// The captions of the main window's menus and controls, English and Japanese. The View menu's
// language items keep their texts as learners know them ("Japnanese", the full-width blank of
// the English item), and the Japanese setter leaves a few English texts alone.

#include "ui/TMFormCaptionTexts.h"

namespace orvanta::caption_texts {

namespace {

constexpr std::u16string_view kNotWritten;

// clang-format off
const CaptionRow kRows[] = {
    // File
    {u"FileMenuItem", u"File (&F)", u"ファイル (&F)"},
    {u"FileNewMenuItem", u"New File (&N)", u"新規作成 (&N)"},
    {u"FileOpenMenuItem", u"Open (&O)...", u"開く (&O)..."},
    {u"FileSaveMenuItem", u"Save (&S)", u"上書き保存 (&S)"},
    {u"FileSaveAsMenuItem", u"Save As (&A)...", u"名前を付けて保存 (&A)..."},
    {u"ScodePrintMenuItem", u"Print Source Code (&Z)", u"ソースコードの印刷 (&Z)"},
    {u"MryPrintMenuItem", u"Print Memory Area (&M)", u"メモリ領域全体の印刷 (&M)"},
    {u"MrySelectPrintMEenuItem", u"Print Part of Memory Area", kNotWritten},
    {u"ImportTxtMenuItem", u"Import Source Code ... (&I)", u"インポート機能... (&I)"},
    {u"FileExitMenuItem", u"Exit (&X)", u"すべて終了 (&X)"},
    // Edit
    {u"EditMenuItem", u"Edit (&E)", u"編集 (&E)"},
    {u"UndoMenuItem", u"Undo(&U)", u"元に戻す(&U)"},
    {u"CutMenuItem", u"Cut (&T)", u"切り取り (&T)"},
    {u"CopyMenuItem", u"Copy (&C)", u"コピー (&C)"},
    {u"PasteMenuItem", u"Paste (&P)", u"貼り付け (&P)"},
    {u"SelectAllMenuItem", u"Select All (&A)", u"すべて選択 (&A)"},
    {u"ALineUpperCaseMenuItem", u"Change a line to UPPERCASE (&L)", u"指定の一行を大文字に変換する (&L)"},
    {u"AllLinesUpperCaseMenuItem", u"Change all the text to UPPERCASE (&U)", u"全行を小文字から大文字に変換する (&O)"},
    // Search
    {u"FindMainMenuItem", u"Search (&S)", u"検索 (&S)"},
    {u"FindMenuItem", u"Find ...(&F)", u"検索 ...(&F)"},
    {u"ReplaceMenuItem", u"Replace ...(&R)", u"置換 ...(&R)"},
    {u"FindAFileInFilesMenuItem", u"Find a file in files ...(&S)", u"ファイルを探す (&S)"},
    {u"GoToLineMenuItem", u"Move to your specified line ...(&L)", u"指定行へ移動する ...(&L)"},
    {u"MoveToMryAdrMenuItem", u"Move to your specified address in memory ...(&A)", u"指定のアドレスへ移動する ...(&A)"},
    {u"MoveToMryValMenuItem", u"Search for a specified value in memory and Move there ...(&V)", u"指定の値を持つメモリのアドレスに移動する...(&V)"},
    // View
    {u"ViewMenuItem", u"View (&V)", u"表示 (&V)"},
    {u"FontMenuItem", u"Font (&F)", u"エディタのフォントの選択 (&F)"},
    {u"StyleMenuItem", u"Display Style (&S)", u"表示スタイルの選択 (&S)"},
    {u"MenuItemJPN", u"Japnanese (&J)", u"日本語表示 (&N)"},
    {u"MenuItemENU", u"English (&E)", u"英語　表示 (&E)"},
    // Assembler
    {u"AssembleMainMenuItem", u"Assemble (&A)", u"アセンブル (&A)"},
    {u"AssembleMenuItem", u"Assemble (&A)", u"アセンブルする (&A)"},
    {u"RegMryIniSetMenuItem", u"Initial Settings of Memory and GRx (&I)", u"レジスタとメモリの初期化の設定 (&I)"},
    {u"BinaryCodeOffsetMenuItem", u"Offset Settings in Memory (&O)", u"オフセット配置（アセンブル時の機械語）の設定 (&O)"},
    {u"SettingsAssemblerMenuItem", u"Assembler &Settings", u"アセンブラの設定(&S)"},
    // Run
    {u"RunMainMenuItem", u"Run (&R)", u"実行 (&R)"},
    {u"RunAutoStepMenuItem", u"Run (&R)", u"実行 (&R)"},
    {u"RunOneStepMenuItem", u"Pause and Run Step by Step (&T)", u"一時停止兼連続実行 (&T)"},
    {u"RunAutoStepAgainMenuItem", u"Run again (&G)", u"連続実行再開 (&G)"},
    {u"KExitMenuItem", u"Termination of comet2 (&X)", u"強制終了 COMET2 (&X)"},
    {u"RunFastMenuItem", u"Run fast (&F)", u"高速実行 (&F)"},
    {u"RunRiskyFastMenuItem", u"Run the fastest at risk (&R)", u"最速実行 リスク付き (&R)"},
    // Tool
    {u"ToolMenuItem", u"Tool (&T)", u"ツール (&T)"},
    {u"ReWriteMryValMenuItem", u"Rewrite Memory Value (&M)", u"メモリの書き換え(&M)"},
    {u"ReWriteRegValMenuItem", u"Rewrite Register Value (&R)", u"レジスタの書き換え(&R)"},
    {u"DspEffAdrCntFormMenuItem", u"Effective Address and the Value Box (&E)", kNotWritten},
    {u"ClockCtrlBoxMenuItem", u"Roll Back (&T)", u"ロールバック機能の起動(&T)"},
    {u"ClockCtrlBoxSetteiMenuItem", u"R.B. Setting (&S)", u"ロールバック機能の設定(&S)"},
    // Help
    {u"HelpMenuItem", u"Help (&H)", u"ヘルプ (&H)"},
    {u"MenuItemHelpJPN", u"View Help JPN (&H)", u"日本語のヘルプ (&H)"},
    {u"MenuItemHelpENU", u"CASL2 Spec. ENU (&S)", u"英語の CASL2 仕様書 (&E)"},
    {u"OnlineHelpMenuItem", u"Online Support (&O)", u"オンラインサポート情報"},
    {u"HelpAboutMenuItem", u"About Orvanta (&A)", u"バージョン情報 (&A)"},
    // The control panel and the tool bar
    {u"jKazuLabel", u"Clock and Time Counter\nClock Frequency", u"Clock and Time Counter\nClock Frequency"},
    {u"StateLabel", u"State of comet2", kNotWritten},
    {u"SpeedTrackBarGroupBox", u"Clock Frequency:", kNotWritten},
    {u"TraceGroupBox", u"Auto-Scrolling in Runtime", u"自動 スクロール"},
    {u"ScodeCheckBox", u"Source", u"ソース"},
    {u"MryCheckBox", u"Memory", u"メモリ"},
    {u"StackCheckBox", u"Stack Area", kNotWritten},
    {u"RegCheckBox", u"Registers", u"レジスタ"},
    {u"EffAdrCntBitBtn", u"Effective Address\n\nand\n\nthe pointed Value", u"実効アドレス\nと\nその指し示す値 の\n\nダイアログを起動"},
    {u"RollBackBitBtn", u"Roll Back in Time", u"ロールバック機能を起動"},
};

// The halt button keeps "強制終了" in both languages. Cut and paste read 「切取」「貼付」, short for
// the menu's 「切り取り」「貼り付け」 (their tooltips say it in full), and the go-to buttons 「行へ」
// 「アドレスへ」, short for 「行へ移動」「アドレスへ移動」: with the full words the Japanese bar is
// wider than the window as designed, and its last buttons fall into the overflow menu.
const ToolButtonLabel kLabels[] = {
    {u"FileNewToolButton", {u"新規", u"New"}},
    {u"FileNewTemplateToolButton", {u"ひな型", u"Template"}},
    {u"FileOpenToolButton", {u"開く", u"Open"}},
    {u"FileSaveToolButton", {u"保存", u"Save"}},
    {u"UndoToolButton", {u"元に戻す", u"Undo"}},
    {u"CutToolButton", {u"切取", u"Cut"}},
    {u"CopyToolButton", {u"コピー", u"Copy"}},
    {u"PasteToolButton", {u"貼付", u"Paste"}},
    {u"DeleteToolButton", {u"削除", u"Delete"}},
    {u"FindToolButton", {u"検索", u"Find"}},
    {u"ReplaceToolButton", {u"置換", u"Replace"}},
    {u"FileInFilesToolButton", {u"ファイルを探す", u"Files"}},
    {u"GoToLineToolButton", {u"行へ", u"Line"}},
    {u"MoveToMryAdrToolButton", {u"アドレスへ", u"Address"}},
    {u"MoveToMryValToolButton", {u"値を探す", u"Value"}},
    {u"AssembleToolButton", {u"アセンブル", u"Assemble"}},
    {u"RunAutoStepToolButton", {u"実行", u"Run"}},
    {u"RunOneStepToolButton", {u"ステップ", u"Step"}},
    {u"RunAutoStepAgainToolButton", {u"再開", u"Run again"}},
    {u"KExitToolButton", {u"停止", u"Stop"}},
    {u"RunFastToolButton", {u"高速実行", u"Fast"}},
    {u"HaultToolButton", {u"強制終了", u"強制終了"}},
    {u"EffAdrCntToolButton", {u"実効アドレス", u"Eff. Address"}},
    {u"RollBackToolButton", {u"ロールバック", u"Roll Back"}},
    {u"HelpToolButton", {u"ヘルプ", u"Help"}},
};
// clang-format on

} // namespace

std::span<const CaptionRow> CaptionRows() {
    return kRows;
}

std::span<const ToolButtonLabel> ToolButtonLabels() {
    return kLabels;
}

} // namespace orvanta::caption_texts
