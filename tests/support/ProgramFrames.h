#pragma once
// The programs of a test source: their START and END lines written into every store that keeps
// them, as the frame scan of a pass leaves them.

#include <utility>
#include <vector>

namespace orvanta::test {

/// Programs with their START and END lines (first, last) in the settings, the source store and
/// the assembler; the program table gets the START lines.
void SetProgramFrames(const std::vector<std::pair<int, int>> &frames);

} // namespace orvanta::test
