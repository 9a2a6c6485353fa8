// Stand-ins for what other steps build and the navigation dialogs call: the editor and grid
// tools of CToolVcl, opening a file into the editor and the recent files. Each does the least
// its caller needs until the real one arrives.

#include "dialogs/NavigationStandIns.h"
#include "foundation/CToolVcl.h"
#include "platform/SourceFile.h"
#include "platform/Text.h"
#include "platform/components/TMemo.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"
#include "ui/TMForm.h"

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

int FileOpen1Accept(TMForm &form, const std::u16string &path) {
    SourceReadResult read = SourceFile::Read(path);
    if (!read.Ok())
        return -1;
    form.Memo.SetLines(std::move(read.lines));
    (void)form.SetFileNameAtPresent(path);
    return 0;
}

void ReadWriteRecentFileAtIniFile(TMainForm & /*controller*/, const std::u16string & /*path*/) {}

} // namespace orvanta
