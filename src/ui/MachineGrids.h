#pragma once
// The machine's views in the main window's grids that the assembly and the run call: the memory
// grid's full refresh, the stack grid's, the rows of an instruction, and the painter of the
// selected cells of the three machine grids.

#include "platform/components/TCanvas.h"

namespace orvanta {

class comet2;
class TStringGrid;

/// Rows 0 to 6799 of the memory grid from the machine: labels or addresses, the word forms, the
/// source line on the row of its first word, the execution counts.
void DspMryStrGrid(const comet2 &machine);
/// The 500 rows of the stack grid from the machine's stack area (row r: address
/// comet2::kStackGridFirstAdr + r).
void DspStackStrGrid(const comet2 &machine);
/// Columns 1 to 7 of the one or two rows of the instruction at the address; no scrolling.
void SelectMryRowsOfInstr(const comet2 &machine, int address);
/// A selected cell filled with `colour` and its text written in white; other cells keep the
/// grid's own drawing.
void PaintStrGridCell(const TStringGrid &grid, int colour, int col, int row, const TRect &rect,
                      int state, TCanvas &canvas);

} // namespace orvanta
