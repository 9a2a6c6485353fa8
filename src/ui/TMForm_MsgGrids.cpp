// The message grid and the error grid: their start-up layouts, the rows a report needs, and the
// way from a report line to its source line, after an assembly and on a click.
#include "foundation/LangTool.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kMsgStrGridCols = 16;
constexpr int kMsgStrGridDesignRows = 40;
constexpr int kMsgErrorStrGridDesignRows = 50;

std::u16string CorrectedToZero(int iType, std::u16string_view where) {
    return u"Prg Error of else: \n" + IntToU16(iType) + u"==iType\nIt is corrected to be zero.\n" +
           std::u16string(where);
}

/// The 1-based place of `tag` in `text`, 0 when it is not there.
std::size_t PlaceOf(std::u16string_view text, std::u16string_view tag) {
    const std::size_t at = text.find(tag);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

/// Selects editor line n (from 1) when n names one: 0, else -1.
int SelectReportedLine(std::u16string_view text) {
    const int n = TLangTool::GetFirstIntInStr(text);
    if (n < 1)
        return -1;
    Current<RunHost>().SelectScodeLine(n - 1);
    return 0;
}

} // namespace

// ---- layouts -----------------------------------------------------------------------------------

void TMForm::SetLayoutOfMsgStrGridAllType(int iType) {
    if (iType < 0)
        return;
    if (iType != 0 && iType != 10) {
        ReportInternalError(CorrectedToZero(iType, u"SetLayoutOfMsgStrGridAllType(int)\n"));
        iType = 0;
    }
    TStringGrid &g = MsgStrGrid;
    if (iType == 0)
        g.SetSize(kMsgStrGridCols, g.RowCount());
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetColWidth(c, 0);
    g.SetColWidth(7, 50);
    g.SetColWidth(10, 110);
    g.SetColWidth(11, 750);
    // Sample rows to the right of the report column.
    g.SetCell(7, 1, u"28");
    g.SetCell(10, 1, u"エラー：");
    g.SetCell(11, 1, u"文字定数が正しく閉じていない。");
    g.SetCell(11, 2, u"文字定数の中に１個のアポストロフィを記述する時は、");
    g.SetCell(11, 3, u"２個の連続したアポストロフィ（''）を書く。  ");
}

void TMForm::SetLayoutOfMsgErrorStrGridAllType(int iType) {
    if (iType < 0 || iType == 10)
        return;
    if (iType != 0)
        ReportInternalError(CorrectedToZero(iType, u"SetLayoutOfMsgErrorStrGridAllType(int)\n"));
    NonEditPanel.SetWidth(0);
    MryStackPanel.SetHeight(3);
    MsgWarnPanel.SetHeight(3);
    MsgErrorStrGrid.SetColWidth(0, 30);
    MsgErrorStrGrid.SetColWidth(1, 1000);
    MsgStrGrid.SetColWidth(0, 30);
    MsgStrGrid.SetColWidth(1, 1500);
}

void TMForm::FitReportRows(TStringGrid &grid, int lines, bool shrink) {
    const int design =
        &grid == &MsgErrorStrGrid ? kMsgErrorStrGridDesignRows : kMsgStrGridDesignRows;
    int rows = std::max(design, lines);
    if (!shrink)
        rows = std::max(rows, grid.RowCount());
    if (rows != grid.RowCount())
        grid.SetSize(grid.ColCount(), rows);
}

// ---- from a report line to its source line -----------------------------------------------------

int TMForm::JumpToMsgLine(TStringGrid &grid, int col, int row) {
    row = std::min(row, grid.RowCount() - 1);
    const std::u16string s = grid.Cell(col, row);
    if (s.empty())
        return -1;
    const std::u16string tag = Pick(Lang, u" 行目：", u": line=");
    const std::u16string error = Pick(Lang, u"エラー", u"Error:");
    const std::u16string warning = Pick(Lang, u"警告：", u"Warning:");
    if (s.find(tag) == std::u16string::npos ||
        (s.find(error) == std::u16string::npos && s.find(warning) == std::u16string::npos))
        return -1;
    return SelectReportedLine(s);
}

int TMainForm::ClickMsgErrorStrGridMF(int col, int row) {
    if (MForm == nullptr || col < 0 || row < 0)
        return -1;
    const std::u16string s = MForm->MsgErrorStrGrid.Cell(col, row);
    // The tag must stand where a report line puts it, not further right in an explanation.
    if (getLanguage() == Language::English) {
        const std::size_t p = PlaceOf(s, u": line=");
        if (p < 5 || p > 12)
            return 0;
    } else {
        const std::size_t p = PlaceOf(s, u" 行目");
        if (p == 0 || p >= 16)
            return 0;
    }
    return SelectReportedLine(s);
}

int TMainForm::ClickMsgStrGridMF(int col, int row) {
    if (!CkMryStrGridClickable())
        return -1;
    // A release beside the cells names no line.
    if (MForm == nullptr || col < 0 || row < 0)
        return -1;
    return SelectReportedLine(MForm->MsgStrGrid.Cell(col, row));
}

} // namespace orvanta
