#pragma once
// The text forms of a 16-bit machine word that the memory, register and stack grids, the
// effective-address window, the rewrite dialogs and the printouts share. Each takes the word as
// an int holding -32768..65535; only its low 16 bits count unless said otherwise.

#include <string>

namespace orvanta {

class TStringGrid;
class comet2;

/// "'A'" for a printable character 32..126 ("'''" for the apostrophe), else three blanks; the
/// value is not cut to 16 bits here.
[[nodiscard]] std::u16string GetMoziStr(int value);
/// The low 16 bits unsigned, right-aligned in 5 ("   65").
[[nodiscard]] std::u16string GetUDecStr5(int value);
/// The low 16 bits signed, "+" before a positive number, right-aligned in 6 ("   +65").
[[nodiscard]] std::u16string GetSDecStr6(int value);
/// The 16 bits in digits, a blank before each group of four (" 0000 0000 0100 0001").
[[nodiscard]] std::u16string GetBinStr16(int value);
/// The low 16 bits as four upper-case hexadecimal digits.
[[nodiscard]] std::u16string GetHexStr4(int value);
/// The binary form in a display style: 1 circles, 2 squares, any other digits.
[[nodiscard]] std::u16string GetBinStrInStyle(int value, int style);
/// The binary form in the controller's display style; a circle or square style first widens
/// column 5 of the memory, register and stack grids to 275 pixels.
[[nodiscard]] std::u16string GetBinStrOfStyle(int value);

/// Columns 4 and 5 of a grid row for a word, in the memory grid's form (the machine is only
/// passed on; it may be null).
void DspWordAtStrGridRow(const comet2 *machine, int value, int row, TStringGrid &grid);

/// Width of column 5 in the digit style and in the circle and square styles.
inline constexpr int kBinColNarrow = 155;
inline constexpr int kBinColWide = 275;

} // namespace orvanta
