#pragma once
// Checks on message lists: whether a block of lines stands in a list, and the list as readable
// lines for a failure message.

#include "platform/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta::test {

/// True when `block` stands in `list` as consecutive entries.
inline bool HasLines(const std::vector<std::u16string> &list,
                     const std::vector<std::u16string> &block) {
    if (block.size() > list.size())
        return false;
    for (std::size_t at = 0; at + block.size() <= list.size(); ++at) {
        if (std::equal(block.begin(), block.end(), list.begin() + static_cast<long>(at)))
            return true;
    }
    return false;
}

/// The list as readable lines for a failure message.
inline std::string DumpLines(const std::vector<std::u16string> &list) {
    std::string out;
    for (const std::u16string &line : list)
        out += "  [" + U16ToUtf8(line) + "]\n";
    return out;
}

} // namespace orvanta::test
