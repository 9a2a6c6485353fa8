/*
 * Sets the program count in four stores, then copies each START and END pair into them, with the
 * pair's place in `frames` as the program number.
 */
#include "support/ProgramFrames.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"

namespace orvanta::test {

void SetProgramFrames(const std::vector<std::pair<int, int>> &frames) {
    const int n = static_cast<int>(frames.size());
    BDG.SetPrgKazuInFile(n);
    BD.SetPrgKazuInFile(n);
    CS.SetPrgKazuInFile(n);
    PrgTable.SetPrgKazuInFile(n);
    for (int i = 0; i < n; ++i) {
        const auto [s, e] = frames[static_cast<std::size_t>(i)];
        BD.SetStartLine(i, s);
        BD.SetEndLine(i, e);
        // CS takes the line first and the program number second, the reverse of BD.
        CS.SetStartLine(s, i);
        CS.SetEndLine(e, i);
        PrgTable.SetRecordLine(i, s);
    }
}

} // namespace orvanta::test
