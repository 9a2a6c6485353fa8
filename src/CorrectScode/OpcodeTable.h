#pragma once
// The op codes the assembler recognises on a line between START and END: the mnemonics of the
// machine's instructions (EXIT too, which the dispatcher then reports), DC and DS, and the
// macros. START and END are not among them; the frame checks handle those.

#include "foundation/MachineInstructions.h"

#include <array>
#include <string_view>

namespace orvanta {

class OpcodeTable {
public:
    /// The assembler's own op codes, after the instructions' mnemonics.
    static constexpr std::array<std::u16string_view, 6> kAssemblerOwn{u"DC",  u"DS",    u"IN",
                                                                      u"OUT", u"RPUSH", u"RPOP"};
    static constexpr int kOpCodes = instr::MnemonicKazu() + static_cast<int>(kAssemblerOwn.size());
    /// The longest op code a line may hold; one character more stops the op-code step.
    static constexpr int kMaxOpCodeLen = 18;

    /// The names: each mnemonic of the instruction table once, in its order, then kAssemblerOwn.
    [[nodiscard]] static const std::array<std::u16string_view, kOpCodes> &Names();
    /// The 1-based place of op in the table (exact, case-sensitive), or 0 when none matches.
    [[nodiscard]] static int Find(std::u16string_view op);
};

} // namespace orvanta
