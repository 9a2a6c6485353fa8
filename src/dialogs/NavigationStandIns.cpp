// Stand-ins for the editor and grid tools of CToolVcl that the navigation dialogs call, until
// the editor operations bring the real ones. Each does the least its caller needs.

#include "foundation/CToolVcl.h"
#include "platform/Text.h"
#include "platform/components/TMemo.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"

namespace orvanta {

void CToolVcl::DspCaretPos(const TMemo &editor, TStatusBar &statusBar) const {
    int start = editor.SelStart();
    int line = 0;
    for (const std::u16string &text : editor.Lines()) {
        if (start <= static_cast<int>(text.size()))
            break;
        start -= static_cast<int>(text.size()) + 1;
        ++line;
    }
    statusBar.SetPanelText(1, u"(line, col)=(" + IntToU16(line + 1) + u", " + IntToU16(start + 1) +
                                  u")");
}

int CToolVcl::ScrollStrGridToRow(TStringGrid &grid, int row) {
    if (row < 0)
        return -1;
    const int top = grid.TopRow();
    if (row <= top || row >= top + grid.VisibleRowCount())
        grid.SetTopRow(row);
    return 0;
}

void CToolVcl::SelectStrGridRow(TStringGrid &grid, int row) {
    grid.SetSelection({1, row, 6, row});
}

} // namespace orvanta
