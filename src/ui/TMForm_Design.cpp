// The main window as it is made, before any start-up step: the list of its components, the main
// menu with the texts it is created with, the grids' sizes and fonts, every control's parent,
// edge and place, and the design a widget layer reads beside the models (`TMFormDesign.h`).
#include "ui/TMForm.h"

#include "Comet2/comet2.h"
#include "platform/components/FontFaces.h"
#include "ui/TMFormCaptionTexts.h"
#include "ui/TMFormDesign.h"

namespace orvanta {

namespace {

const std::u16string kGridFont = font_face::kJapaneseFixed;
/// One row for each stack cell the grid shows, from the first one up to the stack top.
constexpr int kStackGridRows = comet2::kStackTop - comet2::kStackGridFirstAdr + 1;

/// One item of the main menu as made: its menu, the item (one the window declares, or one the
/// design makes by its name) and the text it is made with.
struct MenuRow {
    std::u16string_view parent;
    TMenuItem TMForm::*member; ///< null: the design makes the item
    std::u16string_view name;  ///< the name of an item the design makes
    /// Empty: the Japanese caption of the caption texts, which the window is made with.
    std::u16string_view caption;
};

constexpr MenuRow Member(std::u16string_view parent, TMenuItem TMForm::*member,
                         std::u16string_view caption = {}) {
    return {parent, member, {}, caption};
}

constexpr MenuRow Made(std::u16string_view parent, std::u16string_view name,
                       std::u16string_view caption = {}) {
    return {parent, nullptr, name, caption};
}

// The menus in their order: the table registers every item of the window's menus, so a command
// the menus offer is one the window knows (its run gate among others). Texts only for the items
// no caption setter writes in Japanese.
constexpr MenuRow kMenuRows[] = {
    Made(u"", u"FileMenuItem"),
    Made(u"FileMenuItem", u"FileNewMenuItem"),
    Made(u"FileMenuItem", u"FileNewTemplateMenuItem", u"新規ひな型プログラム(&T)"),
    Made(u"FileMenuItem", u"FileOpenMenuItem"),
    Made(u"FileMenuItem", u"FileSaveMenuItem"),
    Member(u"FileMenuItem", &TMForm::FileSaveAsMenuItem),
    Made(u"FileMenuItem", u"ScodePrintMenuItem"),
    Made(u"FileMenuItem", u"MryPrintMenuItem"),
    Made(u"FileMenuItem", u"MrySelectPrintMEenuItem", u"メモリの指定領域の印刷"),
    Member(u"FileMenuItem", &TMForm::ImportTxtMenuItem),
    Made(u"FileMenuItem", u"FileExitMenuItem"),
    Made(u"", u"EditMenuItem"),
    Member(u"EditMenuItem", &TMForm::UndoMenuItem),
    Made(u"EditMenuItem", u"CutMenuItem"),
    Made(u"EditMenuItem", u"CopyMenuItem"),
    Made(u"EditMenuItem", u"PasteMenuItem"),
    Made(u"EditMenuItem", u"SelectAllMenuItem"),
    Made(u"EditMenuItem", u"ALineUpperCaseMenuItem"),
    Made(u"EditMenuItem", u"AllLinesUpperCaseMenuItem"),
    Made(u"EditMenuItem", u"CommentMenuItem", u"選択行のコメントの切り替え"),
    Made(u"EditMenuItem", u"ZenToHanSpaceMenuItem", u"全角の空白を半角の空白に置換する"),
    Made(u"", u"FindMainMenuItem"),
    Made(u"FindMainMenuItem", u"FindMenuItem"),
    Member(u"FindMainMenuItem", &TMForm::SearchFindFirstMenuItem, u"最初から検索"),
    Member(u"FindMainMenuItem", &TMForm::FindNextMenuItem, u"次を検索"),
    Member(u"FindMainMenuItem", &TMForm::ReplaceMenuItem),
    Made(u"FindMainMenuItem", u"FindOptionMenuItem", u"検索のオプション"),
    Made(u"FindMainMenuItem", u"FindAFileInFilesMenuItem"),
    Made(u"FindMainMenuItem", u"GoToLineMenuItem"),
    Made(u"FindMainMenuItem", u"MoveToMryAdrMenuItem"),
    Made(u"FindMainMenuItem", u"MoveToMryValMenuItem"),
    Made(u"", u"ViewMenuItem"),
    Made(u"ViewMenuItem", u"FontMenuItem"),
    Member(u"ViewMenuItem", &TMForm::StyleMenuItem),
    Member(u"ViewMenuItem", &TMForm::MemoRichMenuItem, u"エディタの選択(&E)"),
    Made(u"MemoRichMenuItem", u"MemoMenuItem", u"Memo(&M)"),
    Made(u"MemoRichMenuItem", u"RichEditMenuItem", u"RichEdit(&R)"),
    Member(u"ViewMenuItem", &TMForm::MenuItemJPN),
    Member(u"ViewMenuItem", &TMForm::MenuItemENU),
    Member(u"", &TMForm::AssembleMainMenuItem),
    Member(u"AssembleMainMenuItem", &TMForm::AssembleMenuItem),
    Member(u"AssembleMainMenuItem", &TMForm::RegMryIniSetMenuItem),
    Member(u"AssembleMainMenuItem", &TMForm::BinaryCodeOffsetMenuItem),
    Made(u"AssembleMainMenuItem", u"SettingsAssemblerMenuItem"),
    Made(u"", u"RunMainMenuItem"),
    Member(u"RunMainMenuItem", &TMForm::RunAutoStepMenuItem),
    Member(u"RunMainMenuItem", &TMForm::RunOneStepMenuItem),
    Member(u"RunMainMenuItem", &TMForm::RunAutoStepAgainMenuItem),
    Member(u"RunMainMenuItem", &TMForm::KExitMenuItem),
    Member(u"RunMainMenuItem", &TMForm::RunFastMenuItem),
    Member(u"RunMainMenuItem", &TMForm::RunRiskyFastMenuItem),
    Made(u"", u"ToolMenuItem"),
    Member(u"ToolMenuItem", &TMForm::ReWriteMryValMenuItem),
    Member(u"ToolMenuItem", &TMForm::ReWriteRegValMenuItem),
    Member(u"ToolMenuItem", &TMForm::DspEffAdrCntFormMenuItem, u"実効アドレスとその値表示"),
    Member(u"ToolMenuItem", &TMForm::ClockCtrlBoxMenuItem),
    Made(u"ToolMenuItem", u"ClockCtrlBoxSetteiMenuItem"),
    Member(u"ToolMenuItem", &TMForm::TimeAnalystMenuItem, u"時間関数の選択(&T)"),
    Member(u"TimeAnalystMenuItem", &TMForm::StdClockMenuItem, u"std::&clock()"),
    Member(u"TimeAnalystMenuItem", &TMForm::StdChronoMenuItem, u"std::ch&rono"),
    Member(u"TimeAnalystMenuItem", &TMForm::QueryPerformanceCountMenuItem,
           u"&Query Performance Count"),
    Made(u"", u"HelpMenuItem"),
    Made(u"HelpMenuItem", u"MenuItemHelpGenereal", u"ヘルプ (&H)"),
    Made(u"HelpMenuItem", u"MenuItemHelpJPN"),
    Made(u"HelpMenuItem", u"MenuItemHelpENU"),
    Made(u"HelpMenuItem", u"OnlineHelpMenuItem"),
    Member(u"HelpMenuItem", &TMForm::N21, u"-"),
    Member(u"HelpMenuItem", &TMForm::MenuItemHtmlHelp, u"HTML ヘルプ"),
    Made(u"HelpMenuItem", u"HelpAboutMenuItem"),
    Member(u"HelpMenuItem", &TMForm::AboutBoxLegacy6MenuItem, u"バージョン情報 6"),
    Member(u"HelpMenuItem", &TMForm::AboutBoxGlobalAreaMenuItem, u"バージョン情報 (グローバル)"),
};

/// The Japanese caption a setter writes for the item: the text the window is made with.
std::u16string_view JapaneseCaptionOf(std::u16string_view name) {
    for (const caption_texts::CaptionRow &row : caption_texts::CaptionRows()) {
        if (row.name == name && caption_texts::Written(row.ja))
            return row.ja;
    }
    return {};
}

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
    {&TMForm::FileNewToolButton},
    {&TMForm::FileNewTemplateToolButton},
    {&TMForm::FileOpenToolButton},
    {&TMForm::FileSaveToolButton},
    {nullptr},
    {&TMForm::AssembleToolButton},
    {&TMForm::RunAutoStepToolButton},
    {&TMForm::RunOneStepToolButton},
    {&TMForm::RunAutoStepAgainToolButton},
    {&TMForm::KExitToolButton},
    {&TMForm::RunFastToolButton},
    {&TMForm::HaultToolButton},
    {nullptr},
    {&TMForm::EffAdrCntToolButton},
    {&TMForm::RollBackToolButton},
    {nullptr},
    {&TMForm::UndoToolButton},
    {&TMForm::CutToolButton},
    {&TMForm::CopyToolButton},
    {&TMForm::PasteToolButton},
    {&TMForm::DeleteToolButton},
    {nullptr},
    {&TMForm::FindToolButton},
    {&TMForm::ReplaceToolButton},
    {&TMForm::FileInFilesToolButton},
    {&TMForm::GoToLineToolButton},
    {&TMForm::MoveToMryAdrToolButton},
    {&TMForm::MoveToMryValToolButton},
    {nullptr},
    {&TMForm::HelpToolButton},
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
    // The commands and the controls and objects no table of the design names, in the order of
    // declaration; then the tool buttons by the tool bar's table. The menu items follow the
    // menus' table (Design).
    // clang-format off
    for (TComponent *c : std::initializer_list<TComponent *>{
        &FileNew1Action, &FileSaveAction, &RunAutoStepAction, &RunAutoStepAgainAction,
        &KExitAction, &RunFastAction, &AssembleAction, &RunOneStepAction, &GotoLineAction,
        &MoveToMryAdrAction, &MoveToMryValAction, &ALineUpperCaseAction, &AllLineUpperCaseAction,
        &DspEffAdrCntAction, &Memo, &uTimer, &uIN_Timer, &StateTimer, &MsgTimer, &MemoMrySplitter,
        &MryStackSplitter, &MsgSplitter, &RegAStrGrid, &RegStrGrid, &MryStrGrid, &StackStrGrid,
        &MsgErrorStrGrid, &MsgStrGrid, &SpeedTrackBar, &RegCheckBox, &MryCheckBox, &StackCheckBox,
        &ScodeCheckBox, &TraceGroupBox, &CtrlPanel, &NonCtrlPanel, &EditPanel, &MsgErrorPanel,
        &RegMryMainPanel, &RegPanel, &MsgWarnPanel, &MryStackPanel, &NonMsgWarnPanel, &StatusBar1,
        &StatusBar2, &jKazuLabel, &StateLabel, &EffAdrCntBitBtn, &RollBackBitBtn,
        &ApplicationEvents1, &ActionList1, &OpenDialog, &SaveDialog, &PopupMenu2,
        &FileOpen1, &FileSaveAs1, &EditUndo1, &EditCut1, &EditCopy1, &EditPaste1,
        &EditSelectAll1, &EditDelete1, &SearchFindFirst1, &SearchFind1, &SearchFindNext1,
        &SearchReplace1, &SearchFindAFileInFilesAction, &DialogFontEdit1,
        &SettingOfAssemblerAction, &ZenToHanSpaceAction, &TimeAnalysisAction, &FileSrcPrintSetup1,
        &HelpTopicSearch1, &HelpOnHelp1, &HelpContextAction1, &RichEdit1, &SpeedTrackBarGroupBox})
        Adopt(*c);
    // clang-format on
    for (const DesignToolButton &place : DesignToolButtons()) {
        if (place.button != nullptr)
            Adopt(this->*place.button);
    }
    for (const auto &item : DropDownMenuItem) {
        Adopt(*item);
        PopupMenu2.Items.push_back(item.get());
    }
    Adopt(MryPrintDlg1);
}

bool TMForm::NameFree(std::u16string_view name) const {
    if (FindComponent(name) == nullptr)
        return true;
    ReportInternalError(u"Error of else!\nThe design names " + std::u16string(name) +
                        u" twice.\nTMForm::NameFree");
    return false;
}

bool TMForm::Adopt(TComponent &component) {
    if (!NameFree(component.Name()))
        return false;
    components_.push_back(&component);
    return true;
}

void TMForm::Design() {
    for (const MenuRow &row : kMenuRows) {
        TMenuItem *item = nullptr;
        if (row.member == nullptr) {
            if (NameFree(row.name))
                item = &AddComponent<TMenuItem>(std::u16string(row.name));
        } else if (Adopt(this->*row.member)) {
            item = &(this->*row.member);
        }
        if (item == nullptr)
            continue;
        const std::u16string caption(row.caption.empty() ? JapaneseCaptionOf(item->Name())
                                                         : row.caption);
        item->SetCaption(caption);
        if (item->Action() != nullptr && item->Action()->Caption().empty())
            item->Action()->SetCaption(caption);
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
    DesignGrid(StackStrGrid, 20, kStackGridRows, 1, 1, 23, -13);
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
