// Assembling from the window: the Assemble command, one assembly through the driver, the
// assembly of the first paint, the preparation of the editor's lines, and the caret and text
// the commands keep around an assembly.

#include "foundation/PrepareSrcLines.h"
#include "foundation/TimeVcl.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace texts = command_texts;

namespace {

// Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
constexpr int kRed = 0x0000FF;
constexpr int kBlack = 0;

// The font is changed on a copy and written back, which keeps its face and size.
void SetLabel(TLabel &label, const std::u16string &text, int colour) {
    label.SetCaption(text);
    TFont font = label.Font();
    font.Color = colour;
    label.SetFont(font);
}

std::u16string JoinLines(const std::vector<std::u16string> &lines) {
    std::u16string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0)
            text.push_back(u'\n');
        text += lines[i];
    }
    return text;
}

} // namespace

// Expects SrcStrList and MslNtab to be filled by the caller. The return value is 0 whatever the
// outcome, so callers must read ErrorKazu. The controller is marked busy before the action and
// ready after it, even when no assemble action is set.
int TMForm::AssembleByDriver() {
    MainForm.BusyFlag = busy_flag::kBusy;
    MainForm.AtWork = run_state::kAssembling;
    MainForm.RunMode = run_mode::kAssembling;
    Memo.SetSelection(Memo.SelStart(), 0);
    Memo.SetReadOnly(false);
    AsmPassCount = 0;
    // The driver lives for this one action; success or failure shows in ErrorKazu and the grids.
    if (MainForm.RunActions.assemble)
        MainForm.RunActions.assemble();
    MainForm.BusyFlag = busy_flag::kReady;
    MainForm.AtWork = run_state::kIdle;
    MainForm.RunMode = run_mode::kAssembled;
    return 0;
}

// Returns -1 without touching anything when a run mode above idle is set. The editor is read-only
// while the lists are filled, but AssembleByDriver lifts that before the driver starts.
int TMForm::AssembleOnFirstPaint() {
    if (GetFormRunMode() > form_run_mode::kIdle)
        return -1;
    ErrorKazu = 0;
    SetFormRunMode(form_run_mode::kIdle);
    Memo.SetReadOnly(true);
    // The lines exactly as they stand: no saving and no preparation on this road.
    SrcStrList = Memo.Lines();
    MslNtab = Memo.Lines();
    (void)AssembleByDriver();
    HaultToolButton.SetEnabled(false);
    if (ErrorKazu != 0) {
        MainForm.DspErrorView();
        SetLabel(StateLabel, u"", kBlack);
        MainForm.BusyFlag = busy_flag::kReady;
        JumpToFirstMsgLine(MsgErrorStrGrid);
    } else {
        MainForm.DspMryView();
        SetLabel(StateLabel, std::u16string(texts::kAssembled.Pick(Lang)), kRed);
    }
    Memo.SetReadOnly(false);
    SetFormRunMode(form_run_mode::kIdle);
    return 0;
}

void TMForm::AssembleActionExecute() {
    (void)SaveAndAssemble();
}

// True means that the text was saved and the assembly was carried out, not that it succeeded: with
// errors the result is still true, and ErrorKazu tells. False comes from a refusal or from a save
// that did not go through, and then the source lists of the last assembly are still in place.
bool TMForm::SaveAndAssemble() {
    if (!RunAutoStepToolButton.Enabled() || RunUnderWay())
        return false;
    SetFormRunMode(form_run_mode::kIdle);
    SavedCaretPos = GetCaretPos();
    (void)TimeVcl.SetReadFileStart();
    if (!FileSaveActionExecute())
        return false;
    Memo.SetReadOnly(false);
    Memo.SetModified(false);
    EnableFileItems(false);
    (void)ClearSrcStringLists();
    SrcStrList = Memo.Lines();
    PrepareSrcLines();
    (void)AssembleByDriver();
    if (ErrorKazu != 0) {
        MainForm.DspErrorView();
        SetLabel(StateLabel, u"", kBlack);
        MainForm.BusyFlag = busy_flag::kReady;
        // The caret goes back first, so that a move made by the jump after it is not undone.
        SetCaretPos(SavedCaretPos);
        JumpToFirstMsgLine(MsgErrorStrGrid);
    } else {
        MainForm.DspMryView();
        SetLabel(StateLabel, std::u16string(texts::kAssembled.Pick(Lang)), kRed);
        SetCaptionWithFileName(u"", u"");
        SetCaretPos(SavedCaretPos);
        JumpToFirstMsgLine(MsgStrGrid);
    }
    EnableFileItems(true);
    Memo.SetReadOnly(false);
    Memo.SetModified(false);
    MainForm.AtWork = run_state::kIdle;
    SetFormRunMode(form_run_mode::kIdle);
    return true;
}

// Adds to SaveAndAssemble the test a run needs: a text with errors is assembled and shown, yet
// gives false here.
bool TMForm::AssembleForRun() {
    if (!RunAutoStepToolButton.Enabled() || RunUnderWay())
        return false;
    if (!SaveAndAssemble())
        return false;
    if (ErrorKazu > 0) {
        SetFormRunMode(form_run_mode::kIdle);
        return false;
    }
    return true;
}

void TMForm::PrepareSrcLines() {
    // The qualifier is needed, since the member's name hides the free function inside the class.
    MslNtab = orvanta::PrepareSrcLines(SrcStrList);
    LineKazu = static_cast<int>(MslNtab.size());
}

int TMForm::ClearSrcStringLists() {
    SrcStrList.clear();
    MslNtab.clear();
    return 0;
}

// Tries rows 1 to 9 and stops at the first one for which the jump reports 0; if none does, nothing
// more happens.
void TMForm::JumpToFirstMsgLine(TStringGrid &grid) {
    for (int row = 1; row <= 9; ++row) {
        if (JumpToMsgLine(grid, 1, row) == 0)
            return;
    }
}

// Walks the lines, taking off each length plus one for the line break. With lines "AB" and "CDE",
// a start of 4 is past 2, becomes 4 - 3 = 1 and gives x 1, y 1. A start of 2 stays at the end of
// the first line. A start beyond the text gives the line after the last.
TCaretPos TMForm::GetCaretPos() const {
    int start = Memo.SelStart();
    const auto &lines = Memo.Lines();
    for (std::size_t y = 0; y < lines.size(); ++y) {
        const int length = static_cast<int>(lines[y].size());
        if (start <= length)
            return {start, static_cast<int>(y)};
        start -= length + 1;
    }
    return {0, static_cast<int>(lines.size())};
}

// Reverses GetCaretPos for a text that may have changed since: x is held within the line, and a
// line that no longer exists only collapses the selection. With "AB" and "CDE", x 9, y 1 becomes 3
// + 3 = 6.
void TMForm::SetCaretPos(TCaretPos pos) {
    const int lineStart = Memo.LineStartIndex(pos.y);
    if (lineStart < 0) {
        Memo.SetSelection(Memo.SelStart(), 0);
        return;
    }
    const int length = static_cast<int>(Memo.Lines()[static_cast<std::size_t>(pos.y)].size());
    Memo.SetSelection(lineStart + std::min(std::max(pos.x, 0), length), 0);
}

void TMForm::NoteTextWritten() {
    writtenText_ = JoinLines(Memo.Lines());
}

// Compares the whole text with the copy NoteTextWritten took, so an edit that was typed and taken
// back is no change. The Modified flag cannot serve here, because assembling and running clear it.
bool TMForm::TextChangedSinceWritten() const {
    return JoinLines(Memo.Lines()) != writtenText_;
}

} // namespace orvanta
