#pragma once
// Op codes and words in failure messages as CASL II writes them: "#" and hexadecimal digits, so
// a failing AND reads "AND #34", never the decimal 52.

#include "foundation/MachineInstructions.h"
#include "platform/Text.h"

#include <cstdint>
#include <string>

namespace orvanta::test {

/// "#" and the value's low `digits` hexadecimal digits: four for a word, two for an op code.
inline std::string HexText(int value, int digits = 4) {
    const std::uint32_t mask = digits >= 8 ? 0xFFFFFFFFu : (1u << (4 * digits)) - 1u;
    return "#" + U16ToUtf8(HexToU16(static_cast<std::uint32_t>(value) & mask, digits));
}

/// An op code by its mnemonic and its byte ("LD #14"); "undefined #37" for a code no
/// instruction of the machine's table has.
inline std::string OpCodeText(int code) {
    const std::u16string_view m = instr::MnemonicOf(code);
    const std::string name = m.empty() ? "undefined" : U16ToUtf8(std::u16string(m));
    return name + " " + HexText(code, 2);
}

} // namespace orvanta::test
