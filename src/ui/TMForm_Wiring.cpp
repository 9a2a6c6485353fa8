// The wiring of the window at start-up: the commands the menu items and tool buttons carry, the
// handler of every command, click, key and timer, the short-cuts, and the gate that keeps the
// commands out while a fast run lets the window handle its messages.

#include "platform/FontDialog.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TApplication.h"
#include "platform/components/TCommandGate.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMFormDesign.h"
#include "ui/TMainForm.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace orvanta {

namespace {

/// A menu item of the design and the command it carries.
struct ItemCommand {
    std::u16string_view item;
    TCommand TMForm::*command;
};

constexpr ItemCommand kItemCommands[] = {
    {u"FileNewMenuItem", &TMForm::FileNew1Action},
    {u"FileSaveMenuItem", &TMForm::FileSaveAction},
    {u"FileSaveAsMenuItem", &TMForm::FileSaveAs1},
    {u"UndoMenuItem", &TMForm::EditUndo1},
    {u"CutMenuItem", &TMForm::EditCut1},
    {u"CopyMenuItem", &TMForm::EditCopy1},
    {u"PasteMenuItem", &TMForm::EditPaste1},
    {u"SelectAllMenuItem", &TMForm::EditSelectAll1},
    {u"ALineUpperCaseMenuItem", &TMForm::ALineUpperCaseAction},
    {u"AllLinesUpperCaseMenuItem", &TMForm::AllLineUpperCaseAction},
    {u"SearchFindFirstMenuItem", &TMForm::SearchFindFirst1},
    {u"FindMenuItem", &TMForm::SearchFind1},
    {u"FindNextMenuItem", &TMForm::SearchFindNext1},
    {u"ReplaceMenuItem", &TMForm::SearchReplace1},
    {u"FindAFileInFilesMenuItem", &TMForm::SearchFindAFileInFilesAction},
    {u"FontMenuItem", &TMForm::DialogFontEdit1},
    {u"AssembleMenuItem", &TMForm::AssembleAction},
    {u"SettingsAssemblerMenuItem", &TMForm::SettingOfAssemblerAction},
    {u"RunAutoStepMenuItem", &TMForm::RunAutoStepAction},
    {u"RunOneStepMenuItem", &TMForm::RunOneStepAction},
    {u"RunAutoStepAgainMenuItem", &TMForm::RunAutoStepAgainAction},
    {u"RunFastMenuItem", &TMForm::RunFastAction},
    {u"DspEffAdrCntFormMenuItem", &TMForm::DspEffAdrCntAction},
    // Links of the form's design.
    {u"ZenToHanSpaceMenuItem", &TMForm::ZenToHanSpaceAction},
    {u"MenuItemHelpGenereal", &TMForm::HelpTopicSearch1},
};

/// A tool button and the command it takes.
struct ButtonCommand {
    TToolButton TMForm::*button;
    TCommand TMForm::*command;
};

constexpr ButtonCommand kButtonCommands[] = {
    {&TMForm::FileNewToolButton, &TMForm::FileNew1Action},
    {&TMForm::FileSaveToolButton, &TMForm::FileSaveAction},
    {&TMForm::UndoToolButton, &TMForm::EditUndo1},
    {&TMForm::CutToolButton, &TMForm::EditCut1},
    {&TMForm::CopyToolButton, &TMForm::EditCopy1},
    {&TMForm::PasteToolButton, &TMForm::EditPaste1},
    {&TMForm::FindToolButton, &TMForm::SearchFind1},
    {&TMForm::ReplaceToolButton, &TMForm::SearchReplace1},
    {&TMForm::FileInFilesToolButton, &TMForm::SearchFindAFileInFilesAction},
    {&TMForm::AssembleToolButton, &TMForm::AssembleAction},
    {&TMForm::RunAutoStepToolButton, &TMForm::RunAutoStepAction},
    {&TMForm::RunOneStepToolButton, &TMForm::RunOneStepAction},
    {&TMForm::RunAutoStepAgainToolButton, &TMForm::RunAutoStepAgainAction},
    {&TMForm::RunFastToolButton, &TMForm::RunFastAction},
    {&TMForm::EffAdrCntToolButton, &TMForm::DspEffAdrCntAction},
    // A link of the form's design.
    {&TMForm::DeleteToolButton, &TMForm::EditDelete1},
};

/// A command and the handler it runs.
struct CommandHandler {
    TCommand TMForm::*command;
    void (TMForm::*handler)();
};

constexpr CommandHandler kCommandHandlers[] = {
    {&TMForm::FileNew1Action, &TMForm::FileNew1ActionExecute},
    {&TMForm::FileOpen1, &TMForm::FileOpen1Execute},
    {&TMForm::FileSaveAs1, &TMForm::FileSaveAs1Execute},
    {&TMForm::SearchFindAFileInFilesAction, &TMForm::SearchFindAFileInFilesActionExecute},
    {&TMForm::SettingOfAssemblerAction, &TMForm::SettingOfAssemblerActionExecute},
    {&TMForm::ZenToHanSpaceAction, &TMForm::ZenToHanSpaceActionExecute},
    {&TMForm::HelpTopicSearch1, &TMForm::HelpTopicSearch1Execute},
    {&TMForm::HelpOnHelp1, &TMForm::HelpOnHelp1Execute},
    {&TMForm::HelpContextAction1, &TMForm::HelpContextAction1Execute},
    {&TMForm::AssembleAction, &TMForm::AssembleActionExecute},
    {&TMForm::RunAutoStepAction, &TMForm::RunAutoStepActionExecute},
    {&TMForm::RunOneStepAction, &TMForm::RunOneStepActionExecute},
    {&TMForm::KExitAction, &TMForm::KExitActionExecute},
    {&TMForm::RunAutoStepAgainAction, &TMForm::RunAutoStepAgainActionExecute},
    {&TMForm::RunFastAction, &TMForm::RunFastActionExecute},
    {&TMForm::GotoLineAction, &TMForm::GotoLineActionExecute},
    {&TMForm::MoveToMryAdrAction, &TMForm::MoveToMryAdrActionExecute},
    {&TMForm::MoveToMryValAction, &TMForm::MoveToMryValActionExecute},
    {&TMForm::ALineUpperCaseAction, &TMForm::ALineUpperCaseActionExecute},
    {&TMForm::AllLineUpperCaseAction, &TMForm::AllLineUpperCaseActionExecute},
    {&TMForm::DspEffAdrCntAction, &TMForm::DspEffAdrCntActionExecute},
    {&TMForm::SearchFind1, &TMForm::SearchFind1Execute},
    {&TMForm::SearchFindNext1, &TMForm::SearchFindNext1Execute},
    {&TMForm::SearchReplace1, &TMForm::SearchReplace1Execute},
};

/// A menu item of the design (no command of its own) and its click handler.
struct ItemHandler {
    std::u16string_view item;
    void (TMForm::*handler)();
};

constexpr ItemHandler kItemHandlers[] = {
    {u"FileExitMenuItem", &TMForm::FileExitMenuItemClick},
    {u"FileNewTemplateMenuItem", &TMForm::OnFileNewTemplateToolButtonClick},
    {u"FileOpenMenuItem", &TMForm::OnFileOpenMenuItemClick},
    {u"ClockCtrlBoxSetteiMenuItem", &TMForm::OnClockCtrlBoxSetteiMenuItemClick},
    {u"GoToLineMenuItem", &TMForm::OnGoToLineMenuItemClick},
    {u"MoveToMryAdrMenuItem", &TMForm::MoveToMryAdrActionExecute},
    {u"MoveToMryValMenuItem", &TMForm::MoveToMryValActionExecute},
    {u"CommentMenuItem", &TMForm::OnCommentMenuItemClick},
    {u"FindOptionMenuItem", &TMForm::SearchFind1Execute},
    {u"MemoMenuItem", &TMForm::OnMemoMenuItemClick},
    {u"RichEditMenuItem", &TMForm::OnRichEditMenuItemClick},
    {u"HelpAboutMenuItem", &TMForm::HelpAboutMenuItemClick},
    {u"AboutBoxLegacy6MenuItem", &TMForm::AboutBoxLegacy6MenuItemClick},
    {u"AboutBoxGlobalAreaMenuItem", &TMForm::OnAboutBoxGlobalAreaMenuItemClick},
    {u"MenuItemHelpJPN", &TMForm::OnMenuItemHelpJPNClick},
    {u"MenuItemHelpENU", &TMForm::MenuItemHelpENUClick},
    {u"OnlineHelpMenuItem", &TMForm::OnlineHelpMenuItemClick},
    {u"MenuItemHtmlHelp", &TMForm::MenuItemHtmlHelpClick},
};

// Every key of the window, one key to one command: of the pairs the design gives one key (Ctrl+O,
// Ctrl+P, F9), the command the menu shows takes it. A menu item that carries a command gives
// the command its keys, so the command is named (the item is linked to it only after this).
constexpr DesignShortCut kDesignShortCuts[] = {
    {u"FileNew1Action", u"Ctrl+N"},
    {u"FileOpenMenuItem", u"Ctrl+O"},
    {u"FileSaveAction", u"Ctrl+S"},
    {u"FileSaveAs1", u"Ctrl+Shift+S"},
    {u"FileNewTemplateMenuItem", u"Ctrl+Alt+T"},
    {u"MryPrintMenuItem", u"Ctrl+P"},
    {u"FileExitMenuItem", u"Alt+F4"},
    {u"EditCut1", u"Ctrl+X"},
    {u"EditCopy1", u"Ctrl+C"},
    {u"EditPaste1", u"Ctrl+V"},
    {u"EditSelectAll1", u"Ctrl+A"},
    {u"EditDelete1", u"Del"},
    // Ctrl+U, not Ctrl+Z, as its hints say.
    {u"EditUndo1", u"Ctrl+U"},
    {u"SearchFind1", u"Ctrl+F"},
    {u"SearchFindNext1", u"F3"},
    {u"SearchReplace1", u"Ctrl+R"},
    {u"SearchFindAFileInFilesAction", u"Ctrl+Shift+F"},
    {u"CommentMenuItem", u"Ctrl+Alt+M"},
    {u"ALineUpperCaseAction", u"Ctrl+Shift+L"},
    // Shown on its menu item too, in both languages.
    {u"AllLineUpperCaseAction", u"Ctrl+Shift+O"},
    {u"AssembleAction", u"F4"},
    {u"RunAutoStepAction", u"F5"},
    {u"RunOneStepAction", u"F6"},
    {u"RunAutoStepAgainAction", u"F7"},
    {u"KExitAction", u"F9"},
    {u"RunFastAction", u"Ctrl+F5"},
    {u"DspEffAdrCntAction", u"Ctrl+Shift+E"},
};

} // namespace

void TMForm::WireActions() {
    for (const ItemCommand &link : kItemCommands)
        MenuItemOf(link.item).SetAction(&(this->*link.command));
    for (const ButtonCommand &link : kButtonCommands)
        (this->*link.button).SetAction(&(this->*link.command));
    // The clock kind is chosen by the three items themselves.
    TMenuItem &analyst = MenuItemOf(u"TimeAnalystMenuItem");
    analyst.SetAction(nullptr);
    analyst.OnClick = nullptr;
    MenuItemOf(u"StdClockMenuItem").SetAction(nullptr);
    for (std::size_t i = 0; i < DropDownMenuItem.size(); ++i) {
        const int index = static_cast<int>(i);
        DropDownMenuItem[i]->OnClick = [this, index] { DropDownMenuItemClick(index); };
    }
    FileOpenToolButton.DropdownMenu = &PopupMenu2;
    BindHandlers();
    BindMenuHandlers();
    WirePrintCommands();
    InstallCommandGate();
}

void TMForm::BindHandlers() {
    for (const CommandHandler &bind : kCommandHandlers)
        (this->*bind.command).OnExecute = [this, handler = bind.handler] { (this->*handler)(); };
    DialogFontEdit1.OnExecute = [this] {
        OnDialogFontEdit1BeforeExecute();
        if (Current<FontDialog>().Execute(DialogFont))
            OnDialogFontEdit1Accept();
    };
    TimeAnalysisAction.OnExecute = [this] { TimeAnalysisActionExecute(nullptr); };
    // The Save command gives a text without a file one through Save As; the silent saves of
    // the assembly and the runs do not.
    FileSaveAction.OnExecute = [this] { (void)SaveOrSaveAs(); };
    // Undo takes its key (Ctrl+U); undoing is the editor operations' step. Cut, copy, paste,
    // select all and delete keep no handler, so their keys stay the editor's own.
    EditUndo1.OnExecute = [] {};
    // The handler is captured through an initialiser: clang 14 cannot capture a structured
    // binding by name.
    for (auto [command, handler] : {std::pair{&EditUndo1, &TMForm::EditUndo1Execute},
                                    {&EditCut1, &TMForm::EditCut1Execute},
                                    {&EditCopy1, &TMForm::EditCopy1Execute},
                                    {&EditPaste1, &TMForm::EditPaste1Execute},
                                    {&EditSelectAll1, &TMForm::EditSelectAll1Execute},
                                    {&EditDelete1, &TMForm::EditDelete1Execute}})
        command->OnExecute = [this, execute = handler] { (this->*execute)(); };
    // The edit commands follow the editor and the focus.
    Memo.OnEditStateChanged = [this] { UpdateEditActions(); };
    TComponent::OnFocusMoved() = [] {
        if (MForm != nullptr)
            MForm->UpdateEditActions();
    };
    RunRiskyFastMenuItem.OnClick = [this] { RunRiskyFastMenuItemClick(); };
    HaultToolButton.OnClick = [this] { OnHaultToolButtonClick(); };
    RollBackToolButton.OnClick = [this] { OnRollBackToolButtonClick(); };
    ClockCtrlBoxMenuItem.OnClick = [this] { OnClockCtrlBoxMenuItemClick(); };
    RollBackBitBtn.OnClick = [this] { RollBackBitBtnClick(); };
    EffAdrCntBitBtn.OnClick = [this] { EffAdrCntBitBtnClick(); };
    BinaryCodeOffsetMenuItem.OnClick = [this] { BinaryCodeOffsetMenuItemClick(); };
    RegMryIniSetMenuItem.OnClick = [this] { RegMryIniSetMenuItemClick(); };
    ReWriteMryValMenuItem.OnClick = [this] { OnReWriteMryValMenuItemClick(); };
    ReWriteRegValMenuItem.OnClick = [this] { OnReWriteRegValMenuItemClick(); };
    StyleMenuItem.OnClick = [this] { OnStyleMenuItemClick(); };
    MenuItemJPN.OnClick = [this] { OnMenuItemJPNClick(); };
    MenuItemENU.OnClick = [this] { OnMenuItemENUClick(); };
    for (TMenuItem *item : {&StdClockMenuItem, &StdChronoMenuItem, &QueryPerformanceCountMenuItem})
        item->OnClick = [this, item] { TimeAnalysisActionExecute(item); };
    FileNewTemplateToolButton.OnClick = [this] { OnFileNewTemplateToolButtonClick(); };
    FileOpenToolButton.OnClick = [this] { OnFileOpenMenuItemClick(); };
    GoToLineToolButton.OnClick = [this] { GoToLineToolButtonClick(); };
    MoveToMryAdrToolButton.OnClick = [this] { MoveToMryAdrActionExecute(); };
    MoveToMryValToolButton.OnClick = [this] { MoveToMryValActionExecute(); };
    HelpToolButton.OnClick = [this] { OnHelpToolButtonClick(); };

    Memo.OnKeyUp = [this](int key, int shift) { OnMemoKeyUp(key, shift); };
    Memo.OnDblClick = [this] { OnMemoDblClick(); };
    Memo.OnMouseDown = [this] { OnMemoMouseDown(); };
    Memo.OnMouseActivate = [this] { OnMemoMouseActivate(); };
    Memo.OnMouseEnter = [this] { Memo.SetFocus(); };
    Memo.OnClick = [this] { Memo.SetFocus(); };
    RichEdit1.OnMouseEnter = [this] { RichEdit1.SetFocus(); };
    RichEdit1.OnClick = [this] { RichEdit1.SetFocus(); };
    MryStrGrid.OnKeyDown = [this](int key, int shift) { OnMryStrGridKeyDown(key, shift); };
    RegAStrGrid.OnKeyDown = [this](int key, int shift) { RegAStrGridKeyDown(key, shift); };
    SpeedTrackBar.OnChange = [this] { OnSpeedTrackBarChange(); };
    uTimer.OnTimer = [this] { uTimerTimer(); };
    uIN_Timer.OnTimer = [this] { uIN_TimerTimer(); };
    StateTimer.OnTimer = [this] { StateTimerTimer(); };
    MsgTimer.OnTimer = [] { MsgForm.MsgTimerTimer(); };
    Application().OnHint = [this] { ApplicationEvents1Hint(); };
}

void TMForm::BindMenuHandlers() {
    for (const ItemHandler &bind : kItemHandlers) {
        MenuItemOf(bind.item).OnClick = [this, handler = bind.handler] { (this->*handler)(); };
    }
}

std::span<const DesignShortCut> DesignShortCuts() {
    return kDesignShortCuts;
}

void TMForm::SetShortCutsOfDesign() {
    for (const DesignShortCut &s : kDesignShortCuts)
        SetShortCutOf(s.name, s.keys);
}

void TMForm::SetShortCutOf(std::u16string_view name, std::u16string_view keys) {
    TComponent *c = FindComponent(name);
    if (auto *command = dynamic_cast<TCommand *>(c))
        command->SetShortCut(std::u16string(keys));
    else if (auto *item = dynamic_cast<TMenuItem *>(c))
        item->SetShortCut(std::u16string(keys));
    else
        ReportInternalError(u"Prg Error: no command or menu item " + std::u16string(name) +
                            u"\nSetShortCutsOfDesign");
}

namespace {

/// A control of a window shown over the main one (the run's input and output windows).
bool HeldByAShownForm(const TComponent &c) {
    return std::ranges::any_of(TForm::ShownForms(), [&c](const TForm *form) {
        return std::ranges::find(form->Components(), &c) != form->Components().end();
    });
}

} // namespace

void TMForm::InstallCommandGate() {
    // While a fast run or a print job lets the window handle its messages, only the run's stop
    // and the close pass (the Esc key, timers, paints and scrolling are no commands and go on);
    // the close waits until the run or the job is over. Every other control of this window is
    // refused, whether a table names it or not; the windows shown over it (the run's input and
    // output) keep their buttons.
    CommandGate() = [this](const TComponent &c) {
        const bool fastRun = MainForm.FastRunInProgress();
        if (!fastRun && !PrintingNow())
            return true;
        if (HeldByAShownForm(c))
            return true;
        return (fastRun && &c == &HaultToolButton) || &c == FindComponent(u"FileExitMenuItem");
    };
}

} // namespace orvanta
