#include "CorrectScode/OpcodeTable.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr std::array<std::u16string_view, OpcodeTable::kOpCodes> kNames = {
    u"LD",  u"LAD", u"ST",  u"ADDA", u"SUBA", u"ADDL", u"SUBL",  u"AND",  u"OR",
    u"XOR", u"CPA", u"CPL", u"SRA",  u"SRL",  u"SLA",  u"SLL",   u"JPL",  u"JMI",
    u"JZE", u"JNZ", u"JOV", u"JUMP", u"CALL", u"RET",  u"EXIT",  u"PUSH", u"POP",
    u"NOP", u"SVC", u"DC",  u"DS",   u"IN",   u"OUT",  u"RPUSH", u"RPOP",
};

} // namespace

const std::array<std::u16string_view, OpcodeTable::kOpCodes> &OpcodeTable::Names() {
    return kNames;
}

int OpcodeTable::Find(std::u16string_view op) {
    const auto it = std::find(kNames.begin(), kNames.end(), op);
    return it == kNames.end() ? 0 : static_cast<int>(it - kNames.begin()) + 1;
}

} // namespace orvanta
