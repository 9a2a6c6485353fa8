#pragma once
// A string grid: its size, fixed rows and columns, default row height, column widths, cells, the
// one selection rectangle, the top row, the rows the widget reports visible, and the font.

#include "platform/components/TCanvas.h"
#include "platform/components/TComponent.h"
#include "platform/components/TKeys.h"

#include <string>
#include <vector>

namespace orvanta {

/// The mouse buttons a handler is told about.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

/// A mouse event over a grid: the button, the modifier keys (TShiftFlag bits), the position in
/// the grid's client pixels and the cell there as the widget finds it (-1, -1 off the cells).
struct TGridMouse {
    TMouseButton Button = TMouseButton::mbLeft;
    int Shift = ssNone;
    int X = 0;
    int Y = 0;
    int Col = -1;
    int Row = -1;
};

/// The selected cells: columns Left..Right, rows Top..Bottom.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect &, const TGridRect &) = default;
};

class TStringGrid : public TComponent {
public:
    explicit TStringGrid(std::u16string name)
        : TComponent(std::move(name), TComponentKind::StringGrid) {}

    [[nodiscard]] int ColCount() const { return colCount_; }
    [[nodiscard]] int RowCount() const { return rowCount_; }
    /// Resizes; cells outside the new size are gone, new cells empty.
    void SetSize(int cols, int rows);
    [[nodiscard]] int FixedCols() const { return fixedCols_; }
    [[nodiscard]] int FixedRows() const { return fixedRows_; }
    /// New fixed rows and columns. A grid that was not scrolled shows its first row below the
    /// new fixed rows at the top: one without fixed rows then shows its row 0.
    void SetFixed(int cols, int rows) {
        if (topRow_ == fixedRows_ || topRow_ < rows)
            topRow_ = rows;
        fixedCols_ = cols;
        fixedRows_ = rows;
        Changed();
    }
    [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int pixels) { Assign(defaultRowHeight_, pixels); }
    [[nodiscard]] int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int pixels);
    /// Width of column c; 0 outside the grid.
    [[nodiscard]] int ColWidth(int c) const;
    void SetColWidth(int c, int pixels);

    /// The text of a cell; empty outside the grid.
    [[nodiscard]] std::u16string Cell(int col, int row) const;
    /// Writes a cell; a cell outside the grid is ignored. Calls OnCellChanged, not OnChanged.
    void SetCell(int col, int row, const std::u16string &text);
    /// Every cell empty.
    void ClearCells();
    /// Called after a cell was written (col, row); a view batches these.
    std::function<void(int, int)> OnCellChanged;

    // The user's mouse over the grid, reported by the widget.
    std::function<void()> OnClick;
    std::function<void(const TGridMouse &)> OnMouseDown;
    std::function<void(const TGridMouse &)> OnMouseUp;
    std::function<void(const TGridMouse &)> OnMouseMove;
    /// One notch of the wheel with the modifier keys held; true when the handler moved the grid
    /// itself (the widget then does not scroll).
    std::function<bool(int)> OnMouseWheelDown;
    std::function<bool(int)> OnMouseWheelUp;
    /// Paints a cell: canvas, column, row, rectangle and the TGridDrawState bits. A cell the
    /// handler draws on is its own to fill; one it leaves gets the widget's own drawing.
    std::function<void(TCanvas &, int, int, const TRect &, int)> OnDrawCell;

    [[nodiscard]] const TGridRect &Selection() const { return selection_; }
    /// A new selection; a widget with OnSelectionChanged mirrors it alone (a one-row change must
    /// not redraw a 7,000-row grid).
    void SetSelection(const TGridRect &rect) {
        if (selection_ == rect)
            return;
        selection_ = rect;
        Moved(OnSelectionChanged);
    }
    [[nodiscard]] int TopRow() const { return topRow_; }
    void SetTopRow(int row) {
        if (topRow_ == row)
            return;
        topRow_ = row;
        Moved(OnTopRowChanged);
    }
    /// Listeners of the selection and of the top row; without them OnChanged is called.
    std::function<void()> OnSelectionChanged;
    std::function<void()> OnTopRowChanged;
    /// A key pressed while the grid has the focus (virtual key code, TShiftFlag bits).
    std::function<void(int, int)> OnKeyDown;
    /// How many rows the widget shows whole, reported after each layout.
    [[nodiscard]] int VisibleRowCount() const { return visibleRowCount_; }
    void ReportVisibleRowCount(int rows) { visibleRowCount_ = rows; }
    /// Whether `row` is wholly in view: from the top row down, as many as the widget shows whole.
    [[nodiscard]] bool RowInView(int row) const {
        return row >= topRow_ && row < topRow_ + visibleRowCount_;
    }
    /// Brings a row the program moved the learner to wholly into view, `rowsAbove` rows below
    /// the top (fewer when the view is shorter); a row in view, or a grid not laid out yet,
    /// stays as it is. The place a caller scrolls to may leave its row just under the view.
    void KeepRowInView(int row, int rowsAbove);
    /// The row and selection the user moved to, reported without calling the listener.
    void ReportTopRow(int row) { topRow_ = row; }
    void ReportSelection(const TGridRect &rect) { selection_ = rect; }

    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }
    /// Whether the grid shows its hint.
    [[nodiscard]] bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on) { Assign(showHint_, on); }
    /// A grid of paths: a cell too narrow for its text shows the text's start and end around
    /// an ellipsis and the whole text as its tool tip; the fixed rows' headings stay whole (a
    /// column is never narrower than its heading) and the last column fills the grid's width.
    [[nodiscard]] bool ElideInMiddle() const { return elideInMiddle_; }
    void SetElideInMiddle(bool on) { Assign(elideInMiddle_, on); }

private:
    void Moved(const std::function<void()> &listener) {
        if (!listener) {
            Changed();
            return;
        }
        ChangedQuietly();
        listener();
    }
    [[nodiscard]] bool Inside(int col, int row) const {
        return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_;
    }
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultRowHeight_ = 24;
    int defaultColWidth_ = 64;
    std::vector<int> colWidths_ = std::vector<int>(5, 64);
    std::vector<std::u16string> cells_ = std::vector<std::u16string>(25);
    TGridRect selection_{1, 1, 1, 1};
    int topRow_ = 1;
    int visibleRowCount_ = 0;
    TFont font_;
    bool elideInMiddle_ = false;
    bool showHint_ = false;
};

} // namespace orvanta
