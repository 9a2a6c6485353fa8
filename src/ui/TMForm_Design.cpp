// The main window as it is made, before any start-up step: the list of its components, the main
// menu with the texts it is created with, the grids' sizes and fonts, the panels' places.
#include "ui/TMForm.h"

namespace orvanta {

namespace {

const std::u16string kGridFont = u"ＭＳ ゴシック";

/// One item of the main menu as created: its menu, its name and its text.
struct MenuRow {
    std::u16string_view parent;
    std::u16string_view name;
    std::u16string_view caption;
};

// The menus in their order, with the texts the window is created with (Japanese).
constexpr MenuRow kMenuRows[] = {
    {u"", u"FileMenuItem", u"ファイル (&F)"},
    {u"FileMenuItem", u"FileNewMenuItem", u"新規作成 (&N)"},
    {u"FileMenuItem", u"FileNewTemplateMenuItem", u"新規ひな型プログラム(&T)"},
    {u"FileMenuItem", u"FileOpenMenuItem", u"開く (&O)..."},
    {u"FileMenuItem", u"FileSaveMenuItem", u"上書き保存 (&S)"},
    {u"FileMenuItem", u"FileSaveAsMenuItem", u"名前を付けて保存 (&A)..."},
    {u"FileMenuItem", u"ScodePrintMenuItem", u"ソースコードの印刷 (&Z)"},
    {u"FileMenuItem", u"MryPrintMenuItem", u"メモリ領域全体の印刷 (&M)"},
    {u"FileMenuItem", u"MrySelectPrintMEenuItem", u"メモリの指定領域の印刷"},
    {u"FileMenuItem", u"ImportTxtMenuItem", u"インポート機能... (&I)"},
    {u"FileMenuItem", u"FileExitMenuItem", u"すべて終了 (&X)"},
    {u"", u"EditMenuItem", u"編集 (&E)"},
    {u"EditMenuItem", u"UndoMenuItem", u"元に戻す(&U)"},
    {u"EditMenuItem", u"CutMenuItem", u"切り取り (&T)"},
    {u"EditMenuItem", u"CopyMenuItem", u"コピー (&C)"},
    {u"EditMenuItem", u"PasteMenuItem", u"貼り付け (&P)"},
    {u"EditMenuItem", u"SelectAllMenuItem", u"すべて選択 (&A)"},
    {u"EditMenuItem", u"ALineUpperCaseMenuItem", u"指定の一行を大文字に変換する (&L)"},
    {u"EditMenuItem", u"AllLinesUpperCaseMenuItem", u"全行を小文字から大文字に変換する (&O)"},
    {u"EditMenuItem", u"CommentMenuItem", u"選択行のコメントの切り替え"},
    {u"EditMenuItem", u"ZenToHanSpaceMenuItem", u"全角の空白を半角の空白に置換する"},
    {u"", u"FindMainMenuItem", u"検索 (&S)"},
    {u"FindMainMenuItem", u"FindMenuItem", u"検索 ...(&F)"},
    {u"FindMainMenuItem", u"SearchFindFirstMenuItem", u"最初から検索"},
    {u"FindMainMenuItem", u"FindNextMenuItem", u"次を検索"},
    {u"FindMainMenuItem", u"ReplaceMenuItem", u"置換 ...(&R)"},
    {u"FindMainMenuItem", u"FindOptionMenuItem", u"検索のオプション"},
    {u"FindMainMenuItem", u"FindAFileInFilesMenuItem", u"ファイルを探す (&S)"},
    {u"FindMainMenuItem", u"GoToLineMenuItem", u"指定行へ移動する ...(&L)"},
    {u"FindMainMenuItem", u"MoveToMryAdrMenuItem", u"指定のアドレスへ移動する ...(&A)"},
    {u"FindMainMenuItem", u"MoveToMryValMenuItem",
     u"指定の値を持つメモリのアドレスに移動する...(&V)"},
    {u"", u"ViewMenuItem", u"表示 (&V)"},
    {u"ViewMenuItem", u"FontMenuItem", u"エディタのフォントの選択 (&F)"},
    {u"ViewMenuItem", u"StyleMenuItem", u"表示スタイルの選択 (&S)"},
    {u"ViewMenuItem", u"MemoRichMenuItem", u"エディタの選択(&E)"},
    {u"MemoRichMenuItem", u"MemoMenuItem", u"Memo(&M)"},
    {u"MemoRichMenuItem", u"RichEditMenuItem", u"RichEdit(&R)"},
    {u"ViewMenuItem", u"MenuItemJPN", u"日本語表示 (&N)"},
    {u"ViewMenuItem", u"MenuItemENU", u"英語　表示 (&E)"},
    {u"", u"AssembleMainMenuItem", u"アセンブル (&A)"},
    {u"AssembleMainMenuItem", u"AssembleMenuItem", u"アセンブルする (&A)"},
    {u"AssembleMainMenuItem", u"RegMryIniSetMenuItem", u"レジスタとメモリの初期化の設定 (&I)"},
    {u"AssembleMainMenuItem", u"BinaryCodeOffsetMenuItem",
     u"オフセット配置（アセンブル時の機械語）の設定 (&O)"},
    {u"AssembleMainMenuItem", u"SettingsAssemblerMenuItem", u"アセンブラの設定(&S)"},
    {u"", u"RunMainMenuItem", u"実行 (&R)"},
    {u"RunMainMenuItem", u"RunAutoStepMenuItem", u"実行 (&R)"},
    {u"RunMainMenuItem", u"RunOneStepMenuItem", u"一時停止兼連続実行 (&T)"},
    {u"RunMainMenuItem", u"RunAutoStepAgainMenuItem", u"連続実行再開 (&G)"},
    {u"RunMainMenuItem", u"KExitMenuItem", u"強制終了 COMET2 (&X)"},
    {u"RunMainMenuItem", u"RunFastMenuItem", u"高速実行 (&F)"},
    {u"RunMainMenuItem", u"RunRiskyFastMenuItem", u"最速実行 リスク付き (&R)"},
    {u"", u"ToolMenuItem", u"ツール (&T)"},
    {u"ToolMenuItem", u"ReWriteMryValMenuItem", u"メモリの書き換え(&M)"},
    {u"ToolMenuItem", u"ReWriteRegValMenuItem", u"レジスタの書き換え(&R)"},
    {u"ToolMenuItem", u"DspEffAdrCntFormMenuItem", u"実効アドレスとその値表示"},
    {u"ToolMenuItem", u"ClockCtrlBoxMenuItem", u"ロールバック機能の起動(&T)"},
    {u"ToolMenuItem", u"ClockCtrlBoxSetteiMenuItem", u"ロールバック機能の設定(&S)"},
    {u"ToolMenuItem", u"TimeAnalystMenuItem", u"時間関数の選択(&T)"},
    {u"TimeAnalystMenuItem", u"StdClockMenuItem", u"std::&clock()"},
    {u"TimeAnalystMenuItem", u"StdChronoMenuItem", u"std::ch&rono"},
    {u"TimeAnalystMenuItem", u"QueryPerformanceCountMenuItem", u"&Query Performance Count"},
    {u"", u"HelpMenuItem", u"ヘルプ (&H)"},
    {u"HelpMenuItem", u"MenuItemHelpGenereal", u"ヘルプ (&H)"},
    {u"HelpMenuItem", u"MenuItemHelpJPN", u"日本語のヘルプ (&H)"},
    {u"HelpMenuItem", u"MenuItemHelpENU", u"英語の CASL2 仕様書 (&E)"},
    {u"HelpMenuItem", u"OnlineHelpMenuItem", u"オンラインサポート情報"},
    {u"HelpMenuItem", u"N21", u"-"},
    {u"HelpMenuItem", u"MenuItemHtmlHelp", u"HTML ヘルプ"},
    {u"HelpMenuItem", u"HelpAboutMenuItem", u"バージョン情報 (&A)"},
    {u"HelpMenuItem", u"AboutBoxLegacy6MenuItem", u"バージョン情報 6"},
    {u"HelpMenuItem", u"AboutBoxGlobalAreaMenuItem", u"バージョン情報 (グローバル)"},
};

void DesignGrid(TStringGrid &grid, int cols, int rows, int fixedCols, int fixedRows, int rowHeight,
                int fontHeight) {
    grid.SetSize(cols, rows);
    grid.SetFixed(fixedCols, fixedRows);
    grid.SetDefaultRowHeight(rowHeight);
    grid.SetFont(TFont{kGridFont, fontHeight, 0, 0, false});
    grid.SetAlign(TAlign::Client);
}

} // namespace

void TMForm::Register() {
    // Declaration order: commands and controls, the menus, the tool buttons.
    // clang-format off
    components_ = {
        &FileNew1Action, &FileSaveAction, &RunAutoStepAction, &RunAutoStepAgainAction,
        &KExitAction, &RunFastAction, &AssembleAction, &RunOneStepAction, &GotoLineAction,
        &MoveToMryAdrAction, &MoveToMryValAction, &ALineUpperCaseAction, &AllLineUpperCaseAction,
        &DspEffAdrCntAction, &Memo, &uTimer, &uIN_Timer, &StateTimer, &MsgTimer, &MemoMrySplitter,
        &MryStackSplitter, &MsgSplitter, &RegAStrGrid, &RegStrGrid, &MryStrGrid, &StackStrGrid,
        &MsgErrorStrGrid, &MsgStrGrid, &SpeedTrackBar, &RegCheckBox, &MryCheckBox, &StackCheckBox,
        &ScodeCheckBox, &TraceGroupBox, &CtrlPanel, &NonCtrlPanel, &EditPanel, &MsgErrorPanel,
        &RegMryMainPanel, &RegPanel, &MsgWarnPanel, &MryStackPanel, &NonMsgWarnPanel, &StatusBar1,
        &StatusBar2, &jKazuLabel, &StateLabel, &EffAdrCntBitBtn, &RollBackBitBtn,
        &ApplicationEvents1, &ActionList1, &OpenDialog, &SaveDialog};
    // clang-format on
    RegisterMenusAndButtons();
    RegisterCommandsAndTools();
    for (const auto &item : DropDownMenuItem) {
        components_.push_back(item.get());
        PopupMenu2.Items.push_back(item.get());
    }
    components_.push_back(&MryPrintDlg1);
}

void TMForm::RegisterMenusAndButtons() {
    // clang-format off
    const std::initializer_list<TComponent *> menus = {
        &FileSaveAsMenuItem, &DspEffAdrCntFormMenuItem, &RunAutoStepMenuItem, &RunOneStepMenuItem,
        &RunAutoStepAgainMenuItem, &RunFastMenuItem, &KExitMenuItem, &AssembleMainMenuItem,
        &AssembleMenuItem, &StyleMenuItem, &RunRiskyFastMenuItem, &ClockCtrlBoxMenuItem,
        &ReWriteMryValMenuItem, &ReWriteRegValMenuItem, &RegMryIniSetMenuItem,
        &BinaryCodeOffsetMenuItem, &MenuItemENU, &MenuItemJPN, &UndoMenuItem, &ReplaceMenuItem,
        &QueryPerformanceCountMenuItem, &StdChronoMenuItem, &StdClockMenuItem,
        &TimeAnalystMenuItem, &MemoRichMenuItem, &AboutBoxLegacy6MenuItem,
        &SearchFindFirstMenuItem, &FindNextMenuItem, &AboutBoxGlobalAreaMenuItem,
        &ImportTxtMenuItem, &MenuItemHtmlHelp, &N21, &PopupMenu2};
    const std::initializer_list<TComponent *> buttons = {
        &RunFastToolButton, &FileNewToolButton, &FileSaveToolButton, &AssembleToolButton,
        &RunAutoStepToolButton, &RunOneStepToolButton, &RunAutoStepAgainToolButton,
        &KExitToolButton, &HaultToolButton, &UndoToolButton, &DeleteToolButton, &FindToolButton,
        &ReplaceToolButton, &RollBackToolButton, &EffAdrCntToolButton};
    // clang-format on
    components_.insert(components_.end(), menus);
    components_.insert(components_.end(), buttons);
}

void TMForm::RegisterCommandsAndTools() {
    // clang-format off
    const std::initializer_list<TComponent *> more = {
        &FileOpen1, &FileSaveAs1, &EditUndo1, &EditCut1, &EditCopy1, &EditPaste1,
        &EditSelectAll1, &EditDelete1, &SearchFindFirst1, &SearchFind1, &SearchFindNext1,
        &SearchReplace1, &SearchFindAFileInFilesAction, &DialogFontEdit1,
        &SettingOfAssemblerAction, &ZenToHanSpaceAction, &TimeAnalysisAction, &FileSrcPrintSetup1, &HelpTopicSearch1, &HelpOnHelp1, &HelpContextAction1,
        &FileNewTemplateToolButton, &FileOpenToolButton, &CutToolButton, &CopyToolButton,
        &PasteToolButton, &FileInFilesToolButton, &GoToLineToolButton, &MoveToMryAdrToolButton,
        &MoveToMryValToolButton, &HelpToolButton, &RichEdit1, &SpeedTrackBarGroupBox};
    // clang-format on
    components_.insert(components_.end(), more);
}

void TMForm::Design() {
    for (const MenuRow &row : kMenuRows) {
        auto *item = dynamic_cast<TMenuItem *>(FindComponent(row.name));
        if (item == nullptr)
            item = &AddComponent<TMenuItem>(std::u16string(row.name));
        item->SetCaption(std::u16string(row.caption));
        if (item->Action() != nullptr && item->Action()->Caption().empty())
            item->Action()->SetCaption(std::u16string(row.caption));
        if (row.parent.empty()) {
            MainMenu.push_back(item);
        } else if (auto *parent = dynamic_cast<TMenuItem *>(FindComponent(row.parent))) {
            parent->Items.push_back(item);
            item->SetParent(parent);
        }
    }
    DesignControls();
    SetShortCutsOfDesign();
    DesignPrinting();
    DesignLanguageTexts();
}

void TMForm::DesignControls() {
    DesignGrid(MryStrGrid, 35, 7000, 1, 1, 23, -13);
    MryStrGrid.SetHint(u"Main Memory Area|Main Memory Area");
    // The register grid as its layout leaves it: 10 columns, 11 rows, nothing fixed.
    DesignGrid(RegAStrGrid, 10, 11, 0, 0, 23, -13);
    DesignGrid(StackStrGrid, 20, 500, 1, 1, 23, -13);
    StackStrGrid.SetHint(u"Stack Area in Main Memory|Stack Area in Main Memory");
    DesignGrid(MsgStrGrid, 2, 40, 1, 0, 20, -15);
    MsgStrGrid.SetDefaultColWidth(654);
    DesignGrid(MsgErrorStrGrid, 2, 50, 0, 0, 27, -16);
    MsgErrorStrGrid.SetDefaultColWidth(50);

    DesignPanels();
    DesignCtrlPanel();
    for (TTimer *timer : {&uTimer, &uIN_Timer, &StateTimer, &MsgTimer})
        timer->SetEnabled(false);
    uTimer.SetInterval(500);
    uIN_Timer.SetInterval(500);
    MsgTimer.SetInterval(5000);
    StatusBar1.SetPanelCount(3);
    StatusBar2.SetPanelCount(1);
    Memo.SetFont(TFont{kGridFont, 0, 14, 0, false});
}

void TMForm::DesignPanels() {
    // The panels in the order they take their room.
    CtrlPanel.SetAlign(TAlign::Top);
    NonCtrlPanel.SetAlign(TAlign::Client);
    MsgWarnPanel.SetParent(&NonCtrlPanel);
    MsgWarnPanel.SetAlign(TAlign::Bottom);
    MsgWarnPanel.SetHeight(55);
    MsgSplitter.SetParent(&NonCtrlPanel);
    MsgSplitter.SetAlign(TAlign::Bottom);
    NonMsgWarnPanel.SetParent(&NonCtrlPanel);
    NonMsgWarnPanel.SetAlign(TAlign::Client);
    EditPanel.SetParent(&NonMsgWarnPanel);
    EditPanel.SetAlign(TAlign::Left);
    MemoMrySplitter.SetParent(&NonMsgWarnPanel);
    MemoMrySplitter.SetAlign(TAlign::Left);
    MsgErrorPanel.SetParent(&NonMsgWarnPanel);
    MsgErrorPanel.SetAlign(TAlign::Right);
    RegMryMainPanel.SetParent(&NonMsgWarnPanel);
    RegMryMainPanel.SetAlign(TAlign::Client);
    RegPanel.SetParent(&RegMryMainPanel);
    RegPanel.SetAlign(TAlign::Top);
    MryStackPanel.SetParent(&RegMryMainPanel);
    MryStackPanel.SetAlign(TAlign::Bottom);
    MryStackSplitter.SetParent(&RegMryMainPanel);
    MryStackSplitter.SetAlign(TAlign::Bottom);
    Memo.SetParent(&EditPanel);
    Memo.SetAlign(TAlign::Client);
    // The second editor of the design, folded away beside the first.
    RichEdit1.SetParent(&EditPanel);
    RichEdit1.SetAlign(TAlign::Left);
    MsgStrGrid.SetParent(&MsgWarnPanel);
    MsgErrorStrGrid.SetParent(&MsgErrorPanel);
    RegAStrGrid.SetParent(&RegPanel);
    StackStrGrid.SetParent(&MryStackPanel);
    MryStrGrid.SetParent(&RegMryMainPanel);
    StatusBar1.SetAlign(TAlign::Bottom);
    StatusBar2.SetAlign(TAlign::Bottom);
}

void TMForm::DesignCtrlPanel() {
    // The clock's frame, behind the track bar and the labels it frames.
    SpeedTrackBarGroupBox.SetParent(&CtrlPanel);
    SpeedTrackBarGroupBox.SetCaption(u"クロック周波数設定");
    SpeedTrackBar.SetParent(&CtrlPanel);
    SpeedTrackBar.SetRange(0, 10);
    SpeedTrackBar.SetPosition(5);
    TraceGroupBox.SetParent(&CtrlPanel);
    TraceGroupBox.SetCaption(u"自動 スクロール");
    for (auto [box, caption] :
         {std::pair{&ScodeCheckBox, u"ソース"}, std::pair{&MryCheckBox, u"メモリ"},
          std::pair{&StackCheckBox, u"スタック"}, std::pair{&RegCheckBox, u"レジスタ"}}) {
        box->SetParent(&TraceGroupBox);
        box->SetCaption(caption);
        box->SetChecked(true);
    }
    RegStrGrid.SetParent(&CtrlPanel);
    jKazuLabel.SetParent(&CtrlPanel);
    jKazuLabel.SetCaption(u"Clock and Time Counter\nClock Frequency");
    StateLabel.SetParent(&CtrlPanel);
    // Both labels change while a program runs: painted on the panel's colour, a new text
    // repaints the label alone and not the controls beneath it.
    jKazuLabel.SetColor(CtrlPanel.Color());
    StateLabel.SetColor(CtrlPanel.Color());
    EffAdrCntBitBtn.SetParent(&CtrlPanel);
    EffAdrCntBitBtn.SetCaption(u"実効アドレス\nと\nその指し示す値 の\n\nダイアログを起動");
    RollBackBitBtn.SetParent(&CtrlPanel);
    RollBackBitBtn.SetCaption(u"ロールバック機能を起動");
    HaultToolButton.SetEnabled(false);
}

} // namespace orvanta
