// Labels and their absolute addresses from the line tables into the source store, for the
// programs taking part in the assembly.

#include "CorrectScode/CorrectScode.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"

#include <algorithm>

namespace orvanta {

int CorrectScode::CopyLabelsToBD() {
    int count = 0;
    const int n = std::min(PrgKazuInFile, kPrgSlots);
    for (int i = 0; i < n; ++i) {
        if (!BDG.GetPrgInUse(i))
            continue;
        const int s = std::max(start_line.Get(i), 0);
        const int e = std::min(end_line.Get(i), kLineRows);
        for (int line = s; line < e; ++line) {
            BD.SetLabelStr(line, u"");
            BD.SetAbAdrAtLine(line, 0);
            const char16_t head = label_str.Mozi(line, 0);
            if (head < u'A' || head > u'Z')
                continue;
            BD.SetLabelStr(line, label_str.Get(line));
            BD.SetAbAdrAtLine(line, label_ab_adr.Get(line));
            ++count;
        }
    }
    copied_label_kazu = label_kazu = count;
    BD.SetZenLabelKazu(count);
    return 0;
}

} // namespace orvanta
