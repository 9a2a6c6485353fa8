#include "platform/components/TMemo.h"

namespace orvanta {

int TMemo::LineStartIndex(int n) const {
    if (n < 0 || n >= LineCount())
        return -1;
    int index = 0;
    for (int i = 0; i < n; ++i) {
        // One character per line break, as the editor counts positions.
        index += static_cast<int>(lines_[static_cast<std::size_t>(i)].size()) + 1;
    }
    return index;
}

} // namespace orvanta
