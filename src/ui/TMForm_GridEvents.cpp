// What the learner's mouse does over the grids: clicks, presses, the wheel, the pop-ups' first
// items, the two open buttons and the register grid's hints; the controls these need and their
// bindings, made with the window (selected cells are painted in MachineGrids.cpp).
#include "foundation/CToolVcl.h"
#include "platform/components/TKeys.h"
#include "ui/MachineGrids.h"
#include "ui/TMForm.h"
#include "ui/TMFormTexts.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace {

// Height of an opened area, counted in rows. Both open buttons multiply it by their grid's default
// row height and use the product twice: as the height to open to and as the limit that tells an
// open panel from a closed one.
constexpr int kOpenRows = 5;

/// One row up or down within the rows the grid can show at its top.
bool MoveTopRowByOne(TStringGrid &grid, int step) {
    // The highest top row that still fills the view: 100 rows with 20 in view give 80. When the
    // rows all fit, the difference is zero or negative and max makes it 0, which also keeps the
    // bounds of the clamp below in order, as std::clamp requires.
    const int last = std::max(grid.RowCount() - grid.VisibleRowCount(), 0);
    // At either end the step is absorbed: from 80 of 80 a step of 1 stays at 80, and from 0 a step
    // of -1 stays at 0.
    grid.SetTopRow(std::clamp(grid.TopRow() + step, 0, last));
    // True also when the row did not move; the wheel handlers of both message grids hand this
    // result on as their own.
    return true;
}

/// Copies the grid's selected cells to the clipboard (the result is not needed here).
void CopySelectedCells(const TStringGrid &grid) {
    (void)ToolVcl.ToClipboard(grid);
}

} // namespace

// ---- the controls and their bindings -----------------------------------------------------------

void TMForm::DesignGridControls() {
    // Nothing is fixed in the register grid: its current cell is the blank top-left one.
    RegAStrGrid.SetTopRow(0);
    RegAStrGrid.SetSelection({0, 0, 0, 0});
    StackAreaOpenButton.SetCaption(u"Stack Area Open");
    MsgStrGridOpenButton.SetCaption(u"Message Area Open");
    // Each message grid has a menu item of its own, because the item's click handler, not the
    // menu, decides which grid is copied.
    PopupMenuOnMsgStrGrid.Items = {&Copytheselectedmessagesonclick1};
    PopupMenuOnMsgErrorStrGrid.Items = {&MenuItem_0};
    for (TComponent *c : std::initializer_list<TComponent *>{
             &NonEditPanel, &StackAreaOpenButton, &MsgStrGridOpenButton, &PopupMenuOnMsgStrGrid,
             &PopupMenuOnMsgErrorStrGrid, &Copytheselectedmessagesonclick1, &MenuItem_0})
        (void)Adopt(*c);
    // These first texts are Japanese whatever Lang holds; a press on a message grid writes its
    // menu texts anew in the current language.
    WriteTextTable(*this, mform_texts::GridMenuDesignTexts(), Language::Japanese);
}

// Every handler captures this, so the bindings hold only while the window lives at the same
// address.
void TMForm::BindGridEvents() {
    MryStrGrid.OnClick = [this] { OnMryStrGridClick(); };
    MryStrGrid.OnMouseDown = [this](const TGridMouse &e) { OnMryStrGridMouseDown(e); };
    MryStrGrid.OnMouseUp = [this](const TGridMouse &e) { OnMryStrGridMouseUp(e); };
    MryStrGrid.OnMouseMove = [this](const TGridMouse &e) { OnMryStrGridMouseMove(e); };
    MryStrGrid.OnMouseWheelDown = [this](int shift) { return OnMryStrGridMouseWheelDown(shift); };
    MryStrGrid.OnMouseWheelUp = [this](int shift) { return OnMryStrGridMouseWheelUp(shift); };
    MsgStrGrid.OnMouseWheelDown = [this](int shift) { return MsgStrGridMouseWheelDown(shift); };
    MsgStrGrid.OnMouseWheelUp = [this](int shift) { return MsgStrGridMouseWheelUp(shift); };
    MsgErrorStrGrid.OnMouseWheelDown = [this](int shift) {
        return OnMsgErrorStrGridMouseWheelDown(shift);
    };
    MsgErrorStrGrid.OnMouseWheelUp = [this](int shift) {
        return OnMsgErrorStrGridMouseWheelUp(shift);
    };
    // The handler with Warn in its name serves MsgStrGrid; the error grid has its own.
    MsgStrGrid.OnMouseUp = [this](const TGridMouse &e) { OnMsgWarnStrGridMouseUp(e); };
    MsgErrorStrGrid.OnMouseUp = [this](const TGridMouse &e) { OnMsgErrorStrGridMouseUp(e); };
    MsgStrGrid.OnMouseDown = [this](const TGridMouse &e) { OnMsgStrGridMouseDown(e); };
    MsgErrorStrGrid.OnMouseDown = [this](const TGridMouse &e) { OnMsgErrorStrGridMouseDown(e); };
    Copytheselectedmessagesonclick1.OnClick = [this] { OnCopytheselectedmessagesonclick1Click(); };
    MenuItem_0.OnClick = [this] { MenuItem_0Click(); };
    StackAreaOpenButton.OnClick = [this] { OnStackAreaOpenButtonClick(); };
    MsgStrGridOpenButton.OnClick = [this] { OnMsgStrGridOpenButtonClick(); };
    RegAStrGrid.OnMouseMove = [this](const TGridMouse &e) { OnRegAStrGridMouseMove(e); };
    RegAStrGrid.OnDrawCell = [this](TCanvas &canvas, int col, int row, const TRect &rect,
                                    int state) {
        OnRegAStrGridDrawCell(canvas, col, row, rect, state);
    };
    MryStrGrid.OnDrawCell = [this](TCanvas &canvas, int col, int row, const TRect &rect,
                                   int state) {
        On_MryStrGridDrawCell(canvas, col, row, rect, state);
    };
    StackStrGrid.OnDrawCell = [this](TCanvas &canvas, int col, int row, const TRect &rect,
                                     int state) {
        OnEventStackStrGridDrawCell(canvas, col, row, rect, state);
    };
}

// ---- the memory grid ---------------------------------------------------------------------------

void TMForm::OnMryStrGridClick() {
    // With the focus here Memo.Focused() is false, so the next UpdateEditActions closes the edit
    // commands and leaves their keys to the grid.
    MryStrGrid.SetFocus();
}

// A left press selects columns 1 to 7 of the row, whichever column was hit: column 3 of row 12
// gives {1, 12, 7, 12}. A negative column or row means no cell was hit, and the selection stays.
void TMForm::OnMryStrGridMouseDown(const TGridMouse &e) {
    if (e.Button == TMouseButton::mbLeft && e.Col >= 0 && e.Row >= 0)
        MryStrGrid.SetSelection({1, e.Row, 7, e.Row});
}

void TMForm::OnMryStrGridMouseUp(const TGridMouse &e) {
    // Any button's release counts, the right one as the column's hint says; off the cells the
    // controller does nothing.
    (void)MainForm.ClickMryStrGridMF(e.Col, e.Row);
}

void TMForm::OnMryStrGridMouseMove(const TGridMouse &e) {
    // A drag selects cells; only the mouse passing over tells which column it is on.
    if ((e.Shift & ssMouseButtons) == 0)
        MainForm.MryStrGridMouseMove(e.Col);
}

// Scrolls ten rows with Alt, five with Shift and one otherwise; Alt is tested first, so it wins
// when both are held. With 100 rows and 20 in view, Alt takes row 60 to 70, and from 70 on it goes
// to 80, the last full page.
bool TMForm::OnMryStrGridMouseWheelDown(int shift) {
    const int rows = MryStrGrid.RowCount();
    const int inView = MryStrGrid.VisibleRowCount();
    const int top = MryStrGrid.TopRow();
    // An empty grid ends here too, since its top row 0 is not below a row count of 0.
    if (top >= rows)
        return true;
    if (shift & ssAlt)
        MryStrGrid.SetTopRow(top < rows - inView - 10 ? top + 10 : rows - inView);
    else if (shift & ssShift)
        MryStrGrid.SetTopRow(top < rows - 5 ? top + 5 : rows - inView);
    else
        MryStrGrid.SetTopRow(top + 1);
    return true;
}

// The same steps upwards, stopping at row 0: from row 7, Alt goes to 0 and Shift to 2.
bool TMForm::OnMryStrGridMouseWheelUp(int shift) {
    const int top = MryStrGrid.TopRow();
    // Leaving here at row 0 keeps the single step below from asking for row -1.
    if (top == 0)
        return true;
    if (shift & ssAlt)
        MryStrGrid.SetTopRow(top < 10 ? 0 : top - 10);
    else if (shift & ssShift)
        MryStrGrid.SetTopRow(top < 5 ? 0 : top - 5);
    else
        MryStrGrid.SetTopRow(top - 1);
    return true;
}

// ---- the message grids -------------------------------------------------------------------------

bool TMForm::MsgStrGridMouseWheelDown(int /*shift*/) {
    // The modifier keys are ignored, so unlike the memory grid this one moves a single row per
    // call.
    return MoveTopRowByOne(MsgStrGrid, 1);
}

bool TMForm::MsgStrGridMouseWheelUp(int /*shift*/) {
    return MoveTopRowByOne(MsgStrGrid, -1);
}

bool TMForm::OnMsgErrorStrGridMouseWheelDown(int /*shift*/) {
    return MoveTopRowByOne(MsgErrorStrGrid, 1);
}

bool TMForm::OnMsgErrorStrGridMouseWheelUp(int /*shift*/) {
    return MoveTopRowByOne(MsgErrorStrGrid, -1);
}

void TMForm::OnMsgWarnStrGridMouseUp(const TGridMouse &e) {
    // Only the left button counts, so a right-button release does not reach the controller as a
    // click.
    if (e.Button == TMouseButton::mbLeft)
        (void)MainForm.ClickMsgStrGridMF(e.Col, e.Row);
}

void TMForm::OnMsgErrorStrGridMouseUp(const TGridMouse &e) {
    if (e.Button != TMouseButton::mbLeft)
        return;
    (void)MainForm.ClickMsgErrorStrGridMF(e.Col, e.Row);
    // The focus moves after the controller has handled the click, whatever its result, so typing
    // and the edit commands go to the editor again.
    Memo.SetFocus();
}

void TMForm::OnMsgStrGridMouseDown(const TGridMouse & /*e*/) {
    // Written at each press of any button, so a language changed since the last press shows in the
    // menu.
    WriteTextTable(*this, mform_texts::MsgGridMenuTexts(), Lang);
}

void TMForm::OnMsgErrorStrGridMouseDown(const TGridMouse & /*e*/) {
    WriteTextTable(*this, mform_texts::ErrorGridMenuTexts(), Lang);
}

void TMForm::OnCopytheselectedmessagesonclick1Click() {
    CopySelectedCells(MsgStrGrid);
}

void TMForm::MenuItem_0Click() {
    CopySelectedCells(MsgErrorStrGrid);
}

// ---- the open buttons --------------------------------------------------------------------------

void TMForm::OnStackAreaOpenButtonClick() {
    const int rowHeight = StackStrGrid.DefaultRowHeight();
    // The panel's height is the only state of this toggle. With rows 20 high the limit is 100: a
    // panel at 60 opens to 100, and one at 100 or more closes to 20, a single row.
    if (MryStackPanel.Height() < kOpenRows * rowHeight) {
        MryStackPanel.SetHeight(kOpenRows * rowHeight);
        // The view follows the end of the stack grid: with 50 rows the top row is 46 when opened
        // and 49, the last one, when closed.
        StackStrGrid.SetTopRow(StackStrGrid.RowCount() - 4);
    } else {
        MryStackPanel.SetHeight(rowHeight);
        StackStrGrid.SetTopRow(StackStrGrid.RowCount() - 1);
    }
}

void TMForm::OnMsgStrGridOpenButtonClick() {
    const int open = kOpenRows * MsgStrGrid.DefaultRowHeight();
    // Unlike the stack area, this panel closes to nothing instead of one row, and the grid's top
    // row is left alone.
    MsgWarnPanel.SetHeight(MsgWarnPanel.Height() < open ? open : 0);
}

// ---- the register grid -------------------------------------------------------------------------

void TMForm::OnRegAStrGridMouseMove(const TGridMouse &e) {
    // Every language other than Japanese takes the second hint method.
    if (Lang == Language::Japanese)
        DspRegStrGridHint1(e.Col, e.Row);
    else
        DspRegStrGridHint2(e.Col, e.Row);
}

void TMForm::OnRegAStrGridDrawCell(TCanvas &canvas, int col, int row, const TRect &rect,
                                   int state) {
    // The three grids share one painter and differ only in the colour passed: navy here, the
    // system highlight for memory and stack. A change in the painter shows in all three.
    PaintStrGridCell(RegAStrGrid, clNavy, col, row, rect, state, canvas);
}

void TMForm::On_MryStrGridDrawCell(TCanvas &canvas, int col, int row, const TRect &rect,
                                   int state) {
    PaintStrGridCell(MryStrGrid, clHighlight, col, row, rect, state, canvas);
}

void TMForm::OnEventStackStrGridDrawCell(TCanvas &canvas, int col, int row, const TRect &rect,
                                         int state) {
    PaintStrGridCell(StackStrGrid, clHighlight, col, row, rect, state, canvas);
}

} // namespace orvanta
