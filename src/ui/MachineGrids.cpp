// The machine's views in the main window's grids: the memory grid's full refresh from the machine,
// the rows of an instruction, the stack grid's full refresh, and the painter of selected cells.
#include "ui/MachineGrids.h"

#include "Comet2/comet2.h"
#include "foundation/TLabelStore.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/components/TStringGrid.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/WordFormats.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {

namespace {

constexpr int kMaxMemory = comet2::MaxMemory; // 6800: rows 0 to 6799 hold programs
constexpr int kMaxLabelKazu = 350;
constexpr int kYoYu = 5; ///< words of margin below the end of memory
constexpr int kLabelCol = 2;
constexpr int kLabelWidth = 13;
/// Rows of the stack grid: row r shows address kStackGridFirstAdr + r.
constexpr int kStackCellOfRow0 = comet2::kStackTop - comet2::kStackGridFirstAdr;
constexpr int kStackRows = kStackCellOfRow0 + 1;

/// Column 2 of a row that shows no label: «   12:       ».
std::u16string AddressText(int row) {
    return GetUDecStr5(row) + u":       ";
}

/// The labels at the cursor that stand at `row`, joined, cut or right-aligned to 13; the
/// cursor moves past them.
std::u16string LabelText(int row, int count, int &cursor) {
    std::u16string text;
    while (cursor < count && LS.GetLabelAdr(cursor) == row && !LS.GetLabelName(cursor).empty()) {
        text += u' ';
        text += LS.GetLabelName(cursor);
        ++cursor;
    }
    text += u':';
    if (text.size() > kLabelWidth)
        text.resize(kLabelWidth);
    else
        text.insert(0, kLabelWidth - text.size(), u' ');
    return text;
}

/// The font's size in points at 96 dots per inch, rounded as the window's fonts are.
int FontSizeInPoints(const TFont &font) {
    if (font.Size > 0)
        return font.Size;
    return (std::abs(font.Height) * 72 + 48) / 96;
}

} // namespace

// ---- the full refresh --------------------------------------------------------------------------

void DspMryStrGrid(const comet2 &machine) {
    if (MForm == nullptr)
        return;
    TStringGrid &grid = MForm->MryStrGrid;
    const int n = machine.GetMaxMemoryInFile();
    if (kMaxMemory < n + kYoYu) {
        Current<RunHost>().ShowOwnedBox(
            u"MaxMemory < (max_memory_inFile + iYoYu)\n\n=(" + IntToU16(kMaxMemory) + u" < (" +
                IntToU16(n) + u" + " + IntToU16(kYoYu) +
                u")\n\nOrvanta の用意したメモリの限界に接近しています。\n\n"
                u"プログラムを修正してメモリ使用数を減らす必要があります！\n\nDspMryStrGridMF530",
            u"警告", BoxIcon::Warning);
    }
    int labelKazu = LS.GetLabelKazu();
    if (labelKazu > kMaxLabelKazu) {
        ReportInternalError(u"Warning!\niMaxLabelKazu < iLabelKazuTemp\nDspMryStrGrid530");
        labelKazu = kMaxLabelKazu;
    }
    const TMainForm::LineList *lines = MainForm.DspLineList.get();
    const int lineKazu = lines != nullptr ? static_cast<int>(lines->size()) : 0;
    // A program area beyond the memory's last cell reads cells up to 6800 and counts below it.
    const int programRows = std::min(n, kMaxMemory + 1);
    int cursor = 0;
    int lastLine = -1;
    for (int row = 0; row < programRows; ++row) {
        if (cursor < labelKazu && LS.GetLabelAdr(cursor) == row) {
            grid.SetCell(kLabelCol, row, LabelText(row, labelKazu, cursor));
        } else {
            grid.SetCell(kLabelCol, row, AddressText(row));
            if (cursor < labelKazu && LS.GetLabelAdr(cursor) < row)
                ++cursor;
        }
        DspWordAtStrGridRow(&machine, machine.GetMryValAtAdr(row), row, grid);
        grid.SetCell(6, row, u"");
        std::u16string source;
        const int line = MainForm.GetScodeLineOfAdr(row);
        if (line >= 0 && line < lineKazu && line != lastLine) {
            const std::u16string &text = (*lines)[static_cast<std::size_t>(line)];
            if (!text.empty()) {
                source = text.front() == u' ' ? u" " + text : text;
                lastLine = line;
            }
        }
        grid.SetCell(7, row, source);
        grid.SetCell(8, row,
                     row < kMaxMemory ? comet2::ExecKazuText(machine.GetExecKazuAtAdr(row)) : u"");
    }
    for (int row = std::max(n, 0); row < kMaxMemory; ++row) {
        grid.SetCell(kLabelCol, row, AddressText(row));
        DspWordAtStrGridRow(&machine, machine.GetMryValAtAdr(row), row, grid);
        grid.SetCell(6, row, u"");
        grid.SetCell(7, row, u"");
        grid.SetCell(8, row, u"");
    }
}

// ---- the rows of an instruction ----------------------------------------------------------------

void SelectMryRowsOfInstr(const comet2 &machine, int address) {
    if (MForm == nullptr)
        return;
    const int op = instr::CodeOf(machine.GetMryValAtAdr(address));
    const int last = comet2::WordKazuOfOpCode(op) == 2 ? address + 1 : address;
    MForm->MryStrGrid.SetSelection({1, address, 7, last});
}

// ---- the stack grid ----------------------------------------------------------------------------

void DspStackStrGrid(const comet2 &machine) {
    if (MForm == nullptr)
        return;
    for (int r = 0; r < kStackRows; ++r)
        DspWordAtStrGridRow(&machine, machine.GetStackAreaWord(kStackCellOfRow0 - r), r,
                            MForm->StackStrGrid);
}

// ---- selected cells ----------------------------------------------------------------------------

void PaintStrGridCell(const TStringGrid &grid, int colour, int col, int row, const TRect &rect,
                      int state, TCanvas &canvas) {
    if ((state & gdSelected) == 0)
        return;
    canvas.BrushColor = colour;
    canvas.FillRect(rect);
    canvas.Font.Color = clWhite;
    // The text stands vertically centred in the cell (a row of the design's height, or a lower
    // one in a short window): the font's height is negative.
    const int x = rect.Left + FontSizeInPoints(grid.Font()) / 2;
    const int y = rect.Top + (rect.Bottom - rect.Top) / 2 + grid.Font().Height / 2;
    canvas.TextOut(x, y, grid.Cell(col, row));
}

} // namespace orvanta
