/*
 * Stores the grid's cells row by row in one flat vector, so a cell lies at row * colCount_ + col.
 * Cell access is checked against the grid's bounds first, and the column widths are resized
 * together with the cells to stay in step with colCount_.
 */
#include "platform/components/TStringGrid.h"

#include <algorithm>

namespace orvanta {

void TStringGrid::SetSize(int cols, int rows) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    std::vector<std::u16string> cells(static_cast<std::size_t>(cols) *
                                      static_cast<std::size_t>(rows));
    // The old cells are read with the old column count and written with the new one, so colCount_
    // may change only after this loop.
    for (int r = 0; r < std::min(rows, rowCount_); ++r) {
        for (int c = 0; c < std::min(cols, colCount_); ++c) {
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                  static_cast<std::size_t>(c)] =
                std::move(cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(colCount_) +
                                 static_cast<std::size_t>(c)]);
        }
    }
    cells_ = std::move(cells);
    // Surviving columns keep their own widths; only added ones get the default.
    colWidths_.resize(static_cast<std::size_t>(cols), defaultColWidth_);
    colCount_ = cols;
    rowCount_ = rows;
    Changed();
}

void TStringGrid::SetDefaultColWidth(int pixels) {
    defaultColWidth_ = pixels;
    // This also overwrites widths set for single columns.
    std::fill(colWidths_.begin(), colWidths_.end(), pixels);
    Changed();
}

int TStringGrid::ColWidth(int c) const {
    if (c < 0 || c >= colCount_)
        return 0;
    return colWidths_[static_cast<std::size_t>(c)];
}

void TStringGrid::SetColWidth(int c, int pixels) {
    if (c < 0 || c >= colCount_)
        return;
    Assign(colWidths_[static_cast<std::size_t>(c)], pixels);
}

std::u16string TStringGrid::Cell(int col, int row) const {
    if (!Inside(col, row))
        return {};
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                  static_cast<std::size_t>(col)];
}

void TStringGrid::SetCell(int col, int row, const std::u16string &text) {
    if (!Inside(col, row))
        return;
    auto &cell = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                        static_cast<std::size_t>(col)];
    if (cell == text)
        return;
    cell = text;
    if (OnCellChanged)
        OnCellChanged(col, row);
}

void TStringGrid::KeepRowInView(int row, int rowsAbove) {
    if (visibleRowCount_ <= 0 || row < 0 || row >= rowCount_ || RowInView(row))
        return;
    // With 10 rows visible, row 50 and rowsAbove 3, the top row becomes 47; a rowsAbove of 20 is
    // cut to 9, giving 41 with row 50 as the last visible one.
    SetTopRow(std::max(row - std::clamp(rowsAbove, 0, visibleRowCount_ - 1), 0));
}

void TStringGrid::ClearCells() {
    // One change notice covers the whole grid; OnCellChanged is not called for the cells.
    std::fill(cells_.begin(), cells_.end(), std::u16string());
    Changed();
}

} // namespace orvanta
