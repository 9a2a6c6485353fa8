// The main window as it is made, before any start-up step: the list of its components, the main
// menu with the texts it is created with, the grids' sizes and fonts, every control's parent,
// edge and place, and the design a widget layer reads beside the models (`TMFormDesign.h`).
#include "ui/TMForm.h"
#include "ui/TMFormDesign.h"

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
}

using A = TAlign;

// Every control's parent (empty: the window), corner and size, and the edge it sticks to; the
// panels in the order they take their room. An aligned control's size across its edge is the
// one it starts with.
constexpr TDesignPlace kLayout[] = {
    // name, parent, left, top, width, height, edge
    {u"CtrlPanel", u"", 0, 0, 0, 134, A::Top},
    {u"NonCtrlPanel", u"", 0, 0, 0, 0, A::Client},
    {u"MsgWarnPanel", u"NonCtrlPanel", 0, 0, 0, 55, A::Bottom},
    {u"MsgSplitter", u"NonCtrlPanel", 0, 0, 0, 4, A::Bottom},
    {u"NonMsgWarnPanel", u"NonCtrlPanel", 0, 0, 0, 0, A::Client},
    {u"EditPanel", u"NonMsgWarnPanel", 0, 0, 0, 0, A::Left},
    {u"MemoMrySplitter", u"NonMsgWarnPanel", 0, 0, 4, 0, A::Left},
    // Holds the error grid's panel and the registers-and-memory panel beside the editor.
    {u"NonEditPanel", u"NonMsgWarnPanel", 0, 0, 0, 0, A::Client},
    {u"MsgErrorPanel", u"NonEditPanel", 0, 0, 0, 0, A::Right},
    {u"RegMryMainPanel", u"NonEditPanel", 0, 0, 0, 0, A::Client},
    {u"RegPanel", u"RegMryMainPanel", 0, 0, 0, 0, A::Top},
    {u"MryStackPanel", u"RegMryMainPanel", 0, 0, 0, 0, A::Bottom},
    {u"MryStackSplitter", u"RegMryMainPanel", 0, 0, 0, 4, A::Bottom},
    {u"Memo", u"EditPanel", 0, 0, 0, 0, A::Client},
    // The second editor of the design, folded away beside the first.
    {u"RichEdit1", u"EditPanel", 0, 0, 0, 0, A::Left},
    {u"MsgStrGrid", u"MsgWarnPanel", 0, 0, 0, 0, A::Client},
    {u"MsgErrorStrGrid", u"MsgErrorPanel", 0, 0, 0, 0, A::Client},
    {u"RegAStrGrid", u"RegPanel", 0, 0, 0, 0, A::Client},
    {u"StackStrGrid", u"MryStackPanel", 0, 0, 0, 0, A::Client},
    {u"MryStrGrid", u"RegMryMainPanel", 0, 0, 0, 0, A::Client},
    {u"StatusBar1", u"", 0, 0, 0, 22, A::Bottom},
    {u"StatusBar2", u"", 0, 0, 0, 22, A::Bottom},
    // The control panel: the clock's frame lies beneath the track bar and the labels it frames.
    {u"SpeedTrackBarGroupBox", u"CtrlPanel", 4, 2, 212, 128, A::None},
    {u"jKazuLabel", u"CtrlPanel", 12, 20, 196, 36, A::None},
    {u"SpeedTrackBar", u"CtrlPanel", 12, 58, 196, 36, A::None},
    {u"StateLabel", u"CtrlPanel", 12, 98, 196, 30, A::None},
    {u"TraceGroupBox", u"CtrlPanel", 222, 2, 230, 128, A::None},
    {u"ScodeCheckBox", u"TraceGroupBox", 10, 30, 105, 28, A::None},
    {u"MryCheckBox", u"TraceGroupBox", 118, 30, 105, 28, A::None},
    {u"StackCheckBox", u"TraceGroupBox", 10, 76, 105, 28, A::None},
    {u"RegCheckBox", u"TraceGroupBox", 118, 76, 105, 28, A::None},
    {u"EffAdrCntBitBtn", u"CtrlPanel", 458, 4, 150, 124, A::None},
    {u"RollBackBitBtn", u"CtrlPanel", 614, 4, 150, 124, A::None},
    {u"StackAreaOpenButton", u"CtrlPanel", 770, 6, 130, 30, A::None},
    {u"MsgStrGridOpenButton", u"CtrlPanel", 770, 40, 130, 30, A::None},
    {u"RegStrGrid", u"CtrlPanel", 770, 78, 240, 46, A::None},
};

// The run's commands right after the file commands, and the run's tools after them: a narrow
// window folds the buttons at the end into the bar's overflow, never those a run needs.
constexpr DesignToolButton kToolButtons[] = {
    {u"FileNewToolButton"},
    {u"FileNewTemplateToolButton"},
    {u"FileOpenToolButton"},
    {u"FileSaveToolButton"},
    {u""},
    {u"AssembleToolButton"},
    {u"RunAutoStepToolButton"},
    {u"RunOneStepToolButton"},
    {u"RunAutoStepAgainToolButton"},
    {u"KExitToolButton"},
    {u"RunFastToolButton"},
    {u"HaultToolButton"},
    {u""},
    {u"EffAdrCntToolButton"},
    {u"RollBackToolButton"},
    {u""},
    {u"UndoToolButton"},
    {u"CutToolButton"},
    {u"CopyToolButton"},
    {u"PasteToolButton"},
    {u"DeleteToolButton"},
    {u""},
    {u"FindToolButton"},
    {u"ReplaceToolButton"},
    {u"FileInFilesToolButton"},
    {u"GoToLineToolButton"},
    {u"MoveToMryAdrToolButton"},
    {u"MoveToMryValToolButton"},
    {u""},
    {u"HelpToolButton"},
};

constexpr DesignScrollBars kScrollBars[] = {
    {u"RegAStrGrid", false, false},
    {u"RegStrGrid", false, false},
    {u"MsgStrGrid", false, true},
    {u"StackStrGrid", false, true},
};

constexpr DesignGridPopup kGridPopups[] = {
    {u"MsgStrGrid", u"PopupMenuOnMsgStrGrid"},
    {u"MsgErrorStrGrid", u"PopupMenuOnMsgErrorStrGrid"},
};

constexpr std::u16string_view kBeneathSiblings[] = {u"SpeedTrackBarGroupBox"};

// Every register, eight rows of memory, three of the messages and of an open stack area.
constexpr DesignLeastRows kLeastRows[] = {
    {u"RegPanel", u"RegAStrGrid", 11},
    {u"MryStrGrid", u"MryStrGrid", 8},
    {u"MsgWarnPanel", u"MsgStrGrid", 3},
    {u"MryStackPanel", u"StackStrGrid", 3},
};

constexpr std::u16string_view kCompactGrids[] = {u"RegAStrGrid", u"MryStrGrid", u"StackStrGrid"};

} // namespace

std::span<const DesignToolButton> DesignToolButtons() {
    return kToolButtons;
}
std::span<const DesignScrollBars> DesignGridScrollBars() {
    return kScrollBars;
}
std::span<const DesignGridPopup> DesignGridPopups() {
    return kGridPopups;
}
std::span<const std::u16string_view> DesignBeneathSiblings() {
    return kBeneathSiblings;
}
std::span<const DesignLeastRows> DesignLeastHeights() {
    return kLeastRows;
}
std::span<const std::u16string_view> DesignCompactGrids() {
    return kCompactGrids;
}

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

void TMForm::DesignLayout() {
    for (const TDesignPlace &p : kLayout) {
        TComponent *c = FindComponent(p.name);
        TComponent *parent = p.parent.empty() ? nullptr : FindComponent(p.parent);
        if (c == nullptr || (!p.parent.empty() && parent == nullptr)) {
            ReportInternalError(u"Error of else!\nThe design names no component " +
                                std::u16string(c == nullptr ? p.name : p.parent) +
                                u" of MForm.\nTMForm::DesignLayout");
            continue;
        }
        c->SetParent(parent);
        c->SetAlign(p.align);
        c->SetBounds(p.left, p.top, p.width, p.height);
    }
}

void TMForm::DesignCtrlPanel() {
    SpeedTrackBarGroupBox.SetCaption(u"クロック周波数設定");
    SpeedTrackBar.SetRange(0, 10);
    SpeedTrackBar.SetPosition(5);
    TraceGroupBox.SetCaption(u"自動 スクロール");
    for (auto [box, caption] :
         {std::pair{&ScodeCheckBox, u"ソース"}, std::pair{&MryCheckBox, u"メモリ"},
          std::pair{&StackCheckBox, u"スタック"}, std::pair{&RegCheckBox, u"レジスタ"}}) {
        box->SetCaption(caption);
        box->SetChecked(true);
    }
    jKazuLabel.SetCaption(u"Clock and Time Counter\nClock Frequency");
    // Both labels change while a program runs: painted on the panel's colour, a new text
    // repaints the label alone and not the controls beneath it.
    jKazuLabel.SetColor(CtrlPanel.Color());
    // A long run's count and seconds are wider than the label: they show whole, a little smaller.
    jKazuLabel.SetShrinkToFit(true);
    StateLabel.SetColor(CtrlPanel.Color());
    StateLabel.SetAlignment(TAlignment::taCenter);
    EffAdrCntBitBtn.SetCaption(u"実効アドレス\nと\nその指し示す値 の\n\nダイアログを起動");
    RollBackBitBtn.SetCaption(u"ロールバック機能を起動");
    HaultToolButton.SetEnabled(false);
}

} // namespace orvanta
