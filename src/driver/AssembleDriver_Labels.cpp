// Label addresses and the label store: the relative address of every label (the words before
// it in its program), its absolute address once the program has a start, and the label texts
// of the programs in use copied into BD and LS.

#include "CorrectScode/CorrectScode.h"
#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

bool HasLabel(int line) {
    const char16_t c = CS.GetLabelMozi(line, 0);
    return IsAsciiUpper(c);
}

/// Lines of the line tables, so that a frame read from the stores never indexes past them.
constexpr int kTableLines = TBasicData::kClearedLines;

} // namespace

void AssembleDriver::SetLabelRelAdr(int i) {
    const int first = std::max(BD.GetStartLine(i), 0);
    const int last = std::min(BD.GetEndLine(i), kTableLines - 1);
    int words = 0;
    for (int line = first; line <= last; ++line) {
        if (HasLabel(line))
            CS.SetLabelRelAdr(line, words);
        words += CS.GetWordKazu(line);
    }
}

void AssembleDriver::SetLabelAbAdrOfPrg(int i) {
    const int s = PrgTable.GetRecord(i).AbAdr;
    const int start = std::max(CS.GetStartLine(i), 0);
    CS.SetLabelAbAdr(start, s);
    BD.SetAbAdrAtLine(start, s);
    LS.SetLabelAbAdr(start, s);
    const int end = std::min(CS.GetEndLine(i), kTableLines);
    for (int line = start; line < end; ++line) {
        if (!HasLabel(line))
            continue;
        const int adr = s + CS.GetLabelRelAdr(line);
        CS.SetLabelAbAdr(line, adr);
        BD.SetAbAdrAtLine(line, adr);
        LS.SetLabelAbAdr(line, adr);
    }
}

void AssembleDriver::CopyLabelNames() {
    int count = 0;
    for (int i = 0; i < CS.GetPrgKazuInFile(); ++i) {
        if (!BDG.GetPrgInUse(i))
            continue;
        const int end = std::min(CS.GetEndLine(i), kTableLines);
        for (int line = std::max(CS.GetStartLine(i), 0); line < end; ++line) {
            if (HasLabel(line)) {
                BD.SetLabelStr(line, CS.GetLabelStr(line));
                LS.SetLineLabelName(line, CS.GetLabelStr(line));
                ++count;
            } else {
                // Whatever the field held (a blank, a stray character) is no label.
                BD.SetLabelStr(line, u"");
                CS.SetLabelStr(line, u"");
                LS.SetLineLabelName(line, u"");
            }
        }
    }
    LS.SetLabelKazu(count);
}

} // namespace orvanta
