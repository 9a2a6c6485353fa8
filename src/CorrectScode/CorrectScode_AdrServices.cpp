// Address services the operand checks call: a label's address or a hexadecimal constant into a
// line's address word, and whether a text may stand as a label of the current program.

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace orvanta {

int CorrectScode::SetLabelAdrToOprnd(int n, int j) {
    const int prg = BD.GetPrgNrAtPresent();
    const int start = GetStartLine(prg);
    if (j < 0 || j > kLineRows) {
        ReportInternalError(u"Prg Error: SetLabelAdrToOprnd: label line " + IntToU16(j) +
                            u" is outside the line table.");
        return 0;
    }
    int adr = BD.GetAbAdrAtStart(prg);
    for (int line = start; line < j; ++line)
        adr += GetWordKazu(line);
    if (n == start) {
        SetFirstWord(n, adr);
    } else {
        SetSecondWord(n, adr);
    }
    return 0;
}

int CorrectScode::SetHexAdrToOprnd(int n, int k) {
    // Past the '#': any length, stopping at the first non-hex digit (a-f taken as A-F).
    SetSecondWord(n, ParseHex(GetOprndStr(n, k), 1).value);
    return 0;
}

bool CorrectScode::CkLabelInPrg(int /*n*/, std::u16string_view text) const {
    if (text.empty() || text[0] < u'A' || text[0] > u'Z')
        return true;
    const int prg = GetPrgNrAtPresent();
    const int end = GetEndLine(prg);
    for (int line = GetStartLine(prg); line < end; ++line) {
        if (GetLabelStr(line) == text)
            return true;
    }
    return false;
}

} // namespace orvanta
