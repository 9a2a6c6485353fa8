/*
 * Turns the run's requests into calls on the form's controls, the controller, the message box and
 * the separate input, output and effective-address windows. Requests that wait for an answer go
 * through a guard object that holds the fast run's clock until the window call returns. Timers are
 * addressed by an enumerator that is mapped to the form's own timer, and redraws of an assembly's
 * views pass through one switch. Event pumping and the beep depend on hooks that may be unset.
 */
#include "ui/TMFormRunHost.h"

#include "dialogs/RecentFiles.h"
#include "dialogs/TEffAdrCntForm.h"
#include "foundation/CToolVcl.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "ui/MachineGrids.h"
#include "ui/StartUp.h"
#include "ui/TInForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/TOutForm1.h"

#include <cstdlib>

namespace orvanta {

namespace {

// A box asked for without an icon is shown as an information box, the same as one that asks for
// that icon.
MsgBoxKind KindOf(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Warning:
        return MsgBoxKind::Warning;
    case BoxIcon::Error:
        return MsgBoxKind::Error;
    case BoxIcon::None:
    case BoxIcon::Information:
        break;
    }
    return MsgBoxKind::Info;
}

// The uTimer case leaves the switch and shares the final return, so every path yields a reference
// to a timer of the form.
TTimer &TimerOf(TMForm &form, HostTimer timer) {
    switch (timer) {
    case HostTimer::uIN_Timer:
        return form.uIN_Timer;
    case HostTimer::StateTimer:
        return form.StateTimer;
    case HostTimer::MsgTimer:
        return form.MsgTimer;
    case HostTimer::uTimer:
        break;
    }
    return form.uTimer;
}

// Line height used when the editor's font reports a height of 0.
constexpr int kDefaultLineHeight = 14;

/// A box or window the learner answers during a fast run: the run's stopwatch holds while it
/// stands open, and a box is read beside grids that show the machine as it stands.
class FastRunAnswer {
public:
    // The result tells whether this object really took hold of the clock; the destructor needs it
    // so that it releases only a hold of its own.
    explicit FastRunAnswer(bool box) : held_(MainForm.HoldFastRunForAnswer(box)) {}
    ~FastRunAnswer() {
        if (held_)
            MainForm.ReleaseRunClock();
    }
    // A copy would carry the same flag and release the clock a second time.
    FastRunAnswer(const FastRunAnswer &) = delete;
    FastRunAnswer &operator=(const FastRunAnswer &) = delete;

private:
    bool held_;
};

constexpr bool kBox = true;
constexpr bool kRunWindow = false;

} // namespace

void TMFormRunHost::ShowPlainDialog(const std::u16string &text) {
    // The guard has to be a named local: an unnamed temporary would be destroyed at the end of
    // this statement, before the box is shown.
    const FastRunAnswer answer(kBox);
    (void)Current<MessageBox>().Show(text, std::u16string(kAppTitle), MsgBoxKind::Info,
                                     MsgBoxButtons::Ok);
}

void TMFormRunHost::ShowSystemBox(const std::u16string &text, const std::u16string &caption,
                                  BoxIcon icon) {
    const FastRunAnswer answer(kBox);
    (void)Current<MessageBox>().Show(text, caption, KindOf(icon), MsgBoxButtons::Ok);
}

void TMFormRunHost::ShowOwnedBox(const std::u16string &text, const std::u16string &caption,
                                 BoxIcon icon) {
    const FastRunAnswer answer(kBox);
    (void)Current<MessageBox>().Show(text, caption, KindOf(icon), MsgBoxButtons::Ok);
}

void TMFormRunHost::SetHaultToolButtonEnabled(bool enabled) {
    form_.HaultToolButton.SetEnabled(enabled);
}

void TMFormRunHost::SetTimerEnabled(HostTimer timer, bool enabled) {
    TimerOf(form_, timer).SetEnabled(enabled);
}

bool TMFormRunHost::IsTimerEnabled(HostTimer timer) const {
    return TimerOf(form_, timer).Enabled();
}

void TMFormRunHost::ProcessMessages() {
    // An empty std::function throws when called, so without an installed hook the request does
    // nothing.
    if (pump)
        pump();
}

int TMFormRunHost::GetStackStrGridTag() const {
    return form_.StackStrGrid.Tag();
}

void TMFormRunHost::SetStackStrGridTag(int tag) {
    form_.StackStrGrid.SetTag(tag);
}

int TMFormRunHost::GetMryStackPanelHeight() const {
    return form_.MryStackPanel.Height();
}

void TMFormRunHost::SetMryStackPanelHeight(int height) {
    form_.MryStackPanel.SetHeight(height);
}

void TMFormRunHost::SetClockLabel(const std::u16string &text, int colour) {
    form_.jKazuLabel.SetCaption(text);
    // The font is copied, recoloured and set back whole, so its other properties stay as they
    // were.
    TFont font = form_.jKazuLabel.Font();
    font.Color = colour;
    form_.jKazuLabel.SetFont(font);
}

int TMFormRunHost::GetLineHeight() const {
    const int height = form_.Memo.Font().Height;
    // A font height can be negative, so its size without the sign is taken: -16 gives 16, and 0
    // gives the default 14.
    return height != 0 ? std::abs(height) : kDefaultLineHeight;
}

int TMFormRunHost::GetMsgStrGridRowHeight() const {
    return form_.MsgStrGrid.DefaultRowHeight();
}

bool TMFormRunHost::IsMryCheckBoxChecked() const {
    return form_.MryCheckBox.Checked();
}

int TMFormRunHost::GetSpeedTrackBarPosition() const {
    return form_.SpeedTrackBar.Position();
}

std::u16string TMFormRunHost::ShowInForm(const std::u16string &preset, Language lang) {
    const FastRunAnswer answer(kRunWindow);
    // The qualified name reaches the free function; the bare name would find this method and call
    // it without end. The language comes from the caller here, while the output and reminder
    // windows take it from ToolVcl.
    return orvanta::ShowInForm(preset, lang);
}

void TMFormRunHost::ShowOutForm(const std::u16string &text) {
    const FastRunAnswer answer(kRunWindow);
    orvanta::ShowOutForm(text, ToolVcl.GetLang());
}

void TMFormRunHost::ShowInReminder(const std::u16string &text, const std::u16string &label) {
    // No guard is set here, so this call does not itself hold the run's clock.
    orvanta::ShowInReminder(text, label, ToolVcl.GetLang());
}

void TMFormRunHost::Beep() {
    if (beep)
        beep();
}

bool TMFormRunHost::IsMinimized() const {
    return form_.Minimized;
}

void TMFormRunHost::SetTimerInterval(HostTimer timer, int msec) {
    TimerOf(form_, timer).SetInterval(msec);
}

void TMFormRunHost::SetMryCell(int col, int row, const std::u16string &text) {
    form_.MryStrGrid.SetCell(col, row, text);
}

std::u16string TMFormRunHost::GetMryCell(int col, int row) const {
    return form_.MryStrGrid.Cell(col, row);
}

void TMFormRunHost::SetEditorReadOnly(bool readOnly) {
    form_.Memo.SetReadOnly(readOnly);
    // Unlocking the editor also clears its modified mark, while locking leaves the mark alone.
    // Code that needs the mark has to read it before unlocking.
    if (!readOnly)
        form_.Memo.SetModified(false);
}

void TMFormRunHost::ClearEditorSelection() {
    // The selection shrinks to length 0 at its own start, so the start position is kept.
    form_.Memo.SetSelection(form_.Memo.SelStart(), 0);
}

void TMFormRunHost::SelectScodeLine(int line) {
    MainForm.SelectScodeLine(line);
}

void TMFormRunHost::SetCaption(CaptionSetter setter, const std::u16string &text,
                               const std::u16string &path) {
    form_.ShowMFormCaption(setter, text, path);
}

void TMFormRunHost::SetKeyPreview(bool on) {
    form_.KeyPreview = on;
}

bool TMFormRunHost::IsStackCheckBoxChecked() const {
    return form_.StackCheckBox.Checked();
}

bool TMFormRunHost::IsScodeCheckBoxChecked() const {
    return form_.ScodeCheckBox.Checked();
}

void TMFormRunHost::GetEditorLinesInView(int &first, int &count) const {
    first = form_.Memo.TopLine();
    count = form_.Memo.VisibleLineCount();
}

// What the value means depends on the view: a panel height, a row, an address or an argument
// passed on. The two grid redraws and the closing of the hint window ignore it.
void TMFormRunHost::DspAsmView(AsmView view, int value) {
    switch (view) {
    case AsmView::MsgWarnPanelHeight:
        form_.MsgWarnPanel.SetHeight(value);
        break;
    case AsmView::DspStackStrGrid:
        // The controller's machine pointer can be null; the views that draw from the machine then
        // leave the grid as it is.
        if (MainForm.mm)
            DspStackStrGrid(*MainForm.mm);
        break;
    case AsmView::DspMryStrGrid:
        if (MainForm.mm)
            DspMryStrGrid(*MainForm.mm);
        break;
    case AsmView::SelectMryRowsOfInstr:
        if (MainForm.mm)
            SelectMryRowsOfInstr(*MainForm.mm, value);
        break;
    case AsmView::SelectStackStrGridRowOfAdr:
        form_.SelectStackStrGridRowOfAdr(value);
        break;
    case AsmView::ScrollMryStrGridToRow:
        form_.ScrollMryStrGridToRow(value);
        break;
    case AsmView::ScrollStackStrGridToAdr:
        form_.ScrollStackStrGridToAdr(value);
        break;
    case AsmView::SelectScodeLineOfAdr:
        MainForm.SelectScodeLineOfAdr(value);
        break;
    case AsmView::RunFastHintWindow:
        MainForm.DspRunFastHintWindow(value, form_.RunFastHintWindow);
        break;
    case AsmView::RunFastHintWindowClosed:
        form_.RunFastHintWindow.ReleaseHandle();
        break;
    }
}

void TMFormRunHost::SelectRegRow(int r) {
    // A negative row means no register: it clears the selection instead of moving it.
    if (r >= 0)
        form_.SelectRegStrGridRow(r);
    else
        form_.ClearRegStrGridSel();
}

int TMFormRunHost::JumpToMsgLine(int col, int row) {
    // Column and row are always taken as a cell of the error grid, not of the message grid.
    return form_.JumpToMsgLine(form_.MsgErrorStrGrid, col, row);
}

void TMFormRunHost::DspEffAdrInBox(int address, const std::u16string &label) {
    // The effective-address window exists only at times, so its pointer is tested before each use;
    // without the window the request is dropped.
    if (EffAdrCntForm != nullptr)
        EffAdrCntForm->DspEffAdrInBox(address, label);
}

void TMFormRunHost::DspValAtEffAdrInBox(int word) {
    if (EffAdrCntForm != nullptr)
        EffAdrCntForm->DspValAtEffAdrInBox(word);
}

void TMFormRunHost::DspNoWordAtEffAdrInBox() {
    if (EffAdrCntForm != nullptr)
        EffAdrCntForm->DspNoWordAtEffAdrInBox();
}

void TMFormRunHost::ClearEffAdrInBox() {
    if (EffAdrCntForm != nullptr)
        EffAdrCntForm->ClearEffAdrInBox();
}

bool TMFormRunHost::GetEffAdrWindowRect(WindowRect &rect) const {
    // A missing or hidden window gives false and leaves the caller's rectangle untouched, so the
    // result must be checked before the rectangle is read.
    if (EffAdrCntForm == nullptr || !EffAdrCntForm->Visible())
        return false;
    const TEffAdrCntForm &f = *EffAdrCntForm;
    rect = {f.Left(), f.Top(), f.Width(), f.Height()};
    return true;
}

void TMFormRunHost::SetStateLabel(const std::u16string &text) {
    form_.StateLabel.SetCaption(text);
}

void TMFormRunHost::SetHintModes(char memo, char mry) {
    MainForm.HintMemoMF(memo);
    MainForm.HintMryBBMF(mry);
}

void TMFormRunHost::ReadWriteRecentFileAtIniFile() {
    // The file name is fetched from the form at the time of the call, so the form must already
    // hold the name that is to be recorded.
    orvanta::ReadWriteRecentFileAtIniFile(MainForm, form_.GetFileNameAtPresent());
}

} // namespace orvanta
