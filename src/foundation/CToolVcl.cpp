/*
 * Small helpers for the editor and the grids, working on controls the caller passes in. The object
 * itself keeps just the text slots and the language, which picks the wording of the message boxes
 * and the caret panel.
 */
#include "foundation/CToolVcl.h"

#include "foundation/CToolVclTexts.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/components/TMemo.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"

namespace orvanta {

namespace texts = ctoolvcl_texts;

CToolVcl ToolVcl;

const std::u16string &CToolVcl::GetSlot(int i) const {
    // The function returns a reference, so a bad index needs an empty string that outlives the
    // call.
    static const std::u16string none;
    return i >= 0 && i < kSlotKazu ? slots_.at(static_cast<std::size_t>(i)) : none;
}

void CToolVcl::SetSlot(int i, const std::u16string &text) {
    if (i >= 0 && i < kSlotKazu)
        slots_.at(static_cast<std::size_t>(i)) = text;
}

std::u16string CToolVcl::ToClipboard(const TStringGrid &strGrid) {
    const TGridRect &s = strGrid.Selection();
    // Both bounds are inclusive: a single cell has Left equal to Right, and just a reversed range
    // counts as empty.
    if (s.Left > s.Right || s.Top > s.Bottom) {
        (void)ShowMessage(std::u16string(texts::kNoSelection.Pick(lang_)));
        return {};
    }
    std::u16string text;
    for (int row = s.Top; row <= s.Bottom; ++row) {
        for (int col = s.Left; col <= s.Right; ++col) {
            if (col > s.Left)
                text += u'\t';
            text += strGrid.Cell(col, row);
        }
        // The last row gets its line end too, so two selected rows give two CR LF pairs.
        text += u"\r\n";
    }
    if (!Current<Clipboard>().SetText(text)) {
        (void)ShowMessage(std::u16string(texts::kCopyFailed.Pick(lang_)));
        return {};
    }
    return text;
}

void CToolVcl::DspCaretPos(const TMemo &memo, TStatusBar &statusBar) const {
    const TMemoPos caret = memo.CaretPos();
    const std::u16string line = IntToU16(caret.Line + 1);
    const std::u16string col = IntToU16(caret.Col + 1);
    statusBar.SetPanelText(1, Pick(lang_, u" " + line + u" 行目   " + u" " + col + u" 文字目",
                                   u"(line, col)=(" + line + u", " + col + u")"));
}

int CToolVcl::ScrollStrGridToRow(TStringGrid &strGrid, int row) {
    if (row < 0)
        return -1;
    const int top = strGrid.TopRow();
    // With top row 10 and 5 visible rows, 11 to 14 leave the grid alone, while 9 or 15 becomes the
    // new top row.
    if (row <= top || row >= top + strGrid.VisibleRowCount())
        strGrid.SetTopRow(row);
    return 0;
}

void CToolVcl::SelectStrGridRow(TStringGrid &strGrid, int row) {
    // The same row as top and bottom keeps the selection one row high; column 0 stays outside it.
    strGrid.SetSelection({1, row, 6, row});
}

} // namespace orvanta
