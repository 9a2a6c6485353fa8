#pragma once
// The op codes the assembler recognises on a line between START and END: the machine
// instructions, DC and DS, and the macros, in the order they are compared. START and END are
// not among them; the frame checks handle those.

#include <array>
#include <string_view>

namespace orvanta {

class OpcodeTable {
public:
    static constexpr int kOpCodes = 35;
    /// The longest op code a line may hold; one character more stops the op-code step.
    static constexpr int kMaxOpCodeLen = 18;

    /// The names in the order they are compared.
    [[nodiscard]] static const std::array<std::u16string_view, kOpCodes> &Names();
    /// The 1-based place of op in the table (exact, case-sensitive), or 0 when none matches.
    [[nodiscard]] static int Find(std::u16string_view op);
};

} // namespace orvanta
