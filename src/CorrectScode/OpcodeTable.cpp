/*
 * Gathers the op-code names into one array at compile time, so Names and Find share a constant
 * table that needs no set-up.
 */
#include "CorrectScode/OpcodeTable.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr std::array<std::u16string_view, OpcodeTable::kOpCodes> kNames = [] {
    std::array<std::u16string_view, OpcodeTable::kOpCodes> names{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < instr::kTable.size(); ++i) {
        const std::u16string_view m = instr::kTable[i].mnemonic;
        // A mnemonic held by several rows is taken only at the row PlaceOfMnemonic returns for it.
        if (instr::PlaceOfMnemonic(m) == static_cast<int>(i))
            names[k++] = m;
    }
    for (const asm_op::OwnOpCode &own : asm_op::kTable) {
        if (own.inOpField)
            names[k++] = own.name;
    }
    return names;
}();

// If kOpCodes exceeds the names gathered, the slots left empty fail here; if it is too small, the
// write past the array already stops compilation.
static_assert(std::ranges::all_of(kNames,
                                  [](std::u16string_view n) {
                                      return !n.empty() && n.size() <= OpcodeTable::kMaxOpCodeLen;
                                  }),
              "every op code has a name no longer than an op-code field may hold");

} // namespace

const std::array<std::u16string_view, OpcodeTable::kOpCodes> &OpcodeTable::Names() {
    return kNames;
}

int OpcodeTable::Find(std::u16string_view op) {
    const auto it = std::find(kNames.begin(), kNames.end(), op);
    return it == kNames.end() ? 0 : static_cast<int>(it - kNames.begin()) + 1;
}

} // namespace orvanta
