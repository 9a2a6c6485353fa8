/*
 * Keeps replacement texts by line number; FillBlanks sets the size, and SetLine never grows the
 * list.
 */
#include "foundation/SrcLineList.h"

#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace orvanta {

TSrcLineList SrcLineList;

void TSrcLineList::FillBlanks(int lineCount) {
    lines_.assign(static_cast<std::size_t>(lineCount > 0 ? lineCount : 0), u" ");
}

const std::u16string &TSrcLineList::GetLine(int n) const {
    // Static, because the caller receives a reference that must stay valid after the return.
    static const std::u16string kEmpty;
    if (!HasLine(n)) {
        ReportInternalError(u"Error of else!\nTSrcLineList::GetLine(" + IntToU16(n) + u")");
        return kEmpty;
    }
    return lines_[static_cast<std::size_t>(n)];
}

void TSrcLineList::SetLine(int n, std::u16string_view text) {
    if (HasLine(n))
        lines_[static_cast<std::size_t>(n)] = std::u16string(text);
}

} // namespace orvanta
