// The line copy from the frame checker's line table into BD's source rows.

#include "TakePrgOut/FileInTexts.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/TBasicData.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace orvanta {

namespace {

/// The row with its first two runs of blanks and tabs reduced to one blank each: they separate
/// label, op code and operand field. From the third run on the text is the operand field and
/// its comment, which later steps edit knowing where literals and constants are.
std::u16string ReduceSeparators(std::u16string_view row) {
    std::u16string out;
    out.reserve(row.size());
    int runs = 0;
    std::size_t i = 0;
    while (i < row.size()) {
        if (!Tool::IsTabOrSpace(row[i])) {
            out += row[i++];
            continue;
        }
        if (++runs > 2) {
            out += row.substr(i);
            break;
        }
        out += u' ';
        while (i < row.size() && Tool::IsTabOrSpace(row[i]))
            ++i;
    }
    return out;
}

bool IsCommentRow(std::u16string_view row) {
    return (!row.empty() && row[0] == u';') ||
           (row.size() > 1 && Tool::IsTabOrSpace(row[0]) && row[1] == u';');
}

} // namespace

int TTakePrgOut::CopyLinesToBD(TBasicData &bd) {
    const int n = GetLineTabKazu();
    bool anyText = false;
    for (int k = 0; k < n; ++k) {
        std::u16string row = ReduceSeparators(GetLineTab(k));
        if (IsCommentRow(row))
            row.clear();
        anyText = anyText ||
                  std::any_of(row.begin(), row.end(), [](char16_t c) { return !IsTabOrSpace(c); });
        bd.SetPSc4(k, row);
    }
    bd.SetLineKazu(n);
    if (anyText)
        return 0;

    Count(MsgKind::Error);
    explain::AddLines(MainMsgList, filein_texts::kEmptySource.Pick(GetEngFlag()), {}, false);
    return 1;
}

} // namespace orvanta
