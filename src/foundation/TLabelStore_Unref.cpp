// Labels that nothing references: one warning each, kept in the secondary list so that the
// report can cut a long run of them to the limit of the assembler settings.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "foundation/TLabelStore.h"
#include "foundation/TLabelStore_UnrefTexts.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

int TLabelStore::DspUnrefLabel(int i) {
    const int first = std::max(CS.GetStartLine(i), 0);
    const int end = std::min(CS.GetEndLine(i), kRows);
    for (int line = first; line < end; ++line) {
        if (!IsLabelHead(LineLabel.Mozi(line, 0)) || LineRefKazu.Get(line) != 0)
            continue;
        const std::u16string &name = LineLabel.Get(line);
        SubMsgList.push_back(explain::Fill(unref_texts::kUnrefLabel.Pick(GetLang()),
                                           {{u'k', IntToU16(line + 1)}, {u'x', name}}));
        Count(MsgKind::Warning);
    }
    return 0;
}

int TLabelStore::DspUnrefLabelAllPrg() {
    for (int i = 0; i < CS.GetPrgKazuInFile(); ++i)
        DspUnrefLabel(i);
    return 0;
}

} // namespace orvanta
