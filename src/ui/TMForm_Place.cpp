// Where the window puts things: a dialog over the main window, the selection of the grids, the
// rows the memory and stack grids scroll to, and the memory navigation tools of the views.

#include "Comet2/comet2.h"
#include "platform/KeepInside.h"
#include "platform/MessageBox.h"
#include "ui/TMForm.h"

namespace orvanta {

int TMForm::PlaceDialog(TDialogPlace &form, int a, int b) {
    form.PositionDesigned = true;
    const int height = Bounds.Height;
    const int top = a > 0 && b > 0 ? height * a / b : height / 5;
    const int left = NonCtrlPanel.Width() / 2 - form.Width / 2;
    // The window's own place counts, so the dialog opens over the window, on its screen.
    form.Left = KeepInside(Bounds.Left + left, form.Width, ScreenBounds.Left, ScreenBounds.Width);
    form.Top = KeepInside(Bounds.Top + top, form.Height, ScreenBounds.Top, ScreenBounds.Height);
    return 0;
}

int TMForm::PlaceDialog(TForm &form, int a, int b) {
    TDialogPlace place{form.ClientWidth(), form.ClientHeight()};
    (void)PlaceDialog(place, a, b);
    form.Place(place.Left, place.Top);
    return 0;
}

void TMForm::KeepOnScreen(TForm &form) const {
    form.Place(
        KeepInside(form.Left(), form.Width() + FrameWidth, ScreenBounds.Left, ScreenBounds.Width),
        KeepInside(form.Top(), form.Height() + FrameHeight, ScreenBounds.Top, ScreenBounds.Height));
}

TScreenRect TMForm::ScreenPlaceOf(const TComponent &control) const {
    TScreenRect place{0, 0, control.Width(), control.Height()};
    if (ScreenPlaceSource && ScreenPlaceSource(control, place))
        return place;
    place.Left = Bounds.Left;
    place.Top = Bounds.Top;
    for (const TComponent *c = &control; c != nullptr; c = c->Parent()) {
        place.Left += c->Left();
        place.Top += c->Top();
    }
    return place;
}

void TMForm::SelectMryStrGridRow(int row) {
    MryStrGrid.SetSelection({1, row, 6, row});
}

void TMForm::ClearSelOfStrGrid(TStringGrid &grid) {
    // One cell of the last column, where no text stands out.
    const int col = grid.ColCount() - 1;
    const int row = &grid == &StackStrGrid ? 0 : grid.RowCount() - 1;
    grid.SetSelection({col, row, col, row});
}

void TMForm::SelectTopLeftOfStrGrid(TStringGrid &grid) {
    grid.SetSelection({0, 0, 0, 0});
}

void TMForm::SelectStackStrGridRowOfAdr(int adr) {
    const int row = adr - comet2::kStackGridFirstAdr;
    StackStrGrid.SetSelection({1, row, 7, row});
}

void TMForm::EnableMryNaviTools(bool flag) {
    MoveToMryAdrToolButton.SetEnabled(flag);
    MoveToMryValToolButton.SetEnabled(flag);
    MenuItemOf(u"MoveToMryAdrMenuItem").SetEnabled(flag);
    MenuItemOf(u"MoveToMryValMenuItem").SetEnabled(flag);
}

void TMForm::ScrollMryStrGridToRow(int row) {
    if (row < 0)
        return;
    const int top = MryStrGrid.TopRow();
    if (row > top && row < top + MryStrGrid.VisibleRowCount())
        return;
    MryStrGrid.SetTopRow(row);
}

void TMForm::ScrollStackStrGridToAdr(int adr) {
    if (adr <= comet2::kStackGridFirstAdr)
        return;
    const int row = adr - comet2::kStackGridFirstAdr;
    const int top = StackStrGrid.TopRow();
    if (row > top && row < top + StackStrGrid.VisibleRowCount())
        return;
    // One row above, so the word under SP is not the grid's edge.
    StackStrGrid.SetTopRow(adr - comet2::kStackGridFirstAdr - 1);
}

TMenuItem &TMForm::MenuItemOf(std::u16string_view name) {
    if (auto *item = dynamic_cast<TMenuItem *>(FindComponent(name)))
        return *item;
    ReportInternalError(u"Prg Error: no menu item " + std::u16string(name) + u"\nMenuItemOf");
    static TMenuItem missing{u"MissingMenuItem"};
    return missing;
}

} // namespace orvanta
