// The copies that keep one fact in several stores: labels and program names between the line
// tables, the source store and the program table.

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

int TBasicData::CopyPrgLabelsFromCS(int i) {
    int count = 0;
    const int first = std::max(CS.GetStartLine(i), 0);
    const int end = std::min(CS.GetEndLine(i), kLineRows);
    for (int line = first; line < end; ++line) {
        if (IsAsciiUpper(CS.GetLabelMozi(line, 0))) {
            LabelStr.Set(line, CS.GetLabelStr(line));
            ++count;
        } else {
            LabelStr.Set(line, u"");
        }
    }
    return count;
}

void TBasicData::CopyAllLabelsFromCS() {
    for (int i = 0; i < std::min(PrgKazuInFile, kPrgSlots); ++i)
        CopyPrgLabelsFromCS(i);
}

namespace {
/// The program table's record i receives the name, CS's START line and its own number.
void StoreNameInPrgTable(int i, const std::u16string &name) {
    PrgTable.SetPrgNameH(i, name);
    PrgTable.SetPrgNameW(i, name);
    PrgTable.SetRecordLine(i, CS.GetStartLine(i));
    PrgTable.SetRecordPrgNr(i, i);
}
} // namespace

void TBasicData::SetPrgNameFromLabel(int i) {
    PrgName.Set(i, LabelStr.Get(StartLine.Get(i)));
    StoreNameInPrgTable(i, PrgName.Get(i));
}

void TBasicData::SetAllPrgNames() {
    for (int i = 0; i < std::min(PrgKazuInFile, kPrgSlots); ++i)
        SetPrgNameFromLabel(i);
}

void TBasicData::SyncPrgNames() {
    for (int i = 0; i < std::min(PrgKazuInFile, kPrgSlots); ++i) {
        const int line = StartLine.Get(i);
        PrgName.Set(i, LabelStr.Get(line));
        CS.SetLabelStr(line, LabelStr.Get(line));
        StoreNameInPrgTable(i, PrgName.Get(i));
    }
}

} // namespace orvanta
