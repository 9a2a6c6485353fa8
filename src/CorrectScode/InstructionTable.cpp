#include "CorrectScode/InstructionTable.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/MachineInstructions.h"

#include <algorithm>

namespace orvanta {

namespace {

// The handlers' results tell only the handler's own caller; the dispatcher ignores them.
template <int (CorrectScode::*F)(int)> void Call(CorrectScode &cs, int n) {
    static_cast<void>((cs.*F)(n));
}
template <void (CorrectScode::*F)(int)> void CallVoid(CorrectScode &cs, int n) {
    (cs.*F)(n);
}

/// The rows that are no machine instruction: the macros, START and END.
constexpr std::array<std::u16string_view, 6> kOwnHandled{u"IN",   u"OUT",   u"RPUSH",
                                                         u"RPOP", u"START", u"END"};

constexpr std::array<InstructionTable::Entry, InstructionTable::kInstructions> kTable = {{
    {u"LD", Call<&CorrectScode::ld1>},
    {u"ST", Call<&CorrectScode::st1>},
    {u"LAD", Call<&CorrectScode::lad1>},
    {u"ADDA", Call<&CorrectScode::adda1>},
    {u"SUBA", Call<&CorrectScode::suba1>},
    {u"ADDL", Call<&CorrectScode::addl1>},
    {u"SUBL", Call<&CorrectScode::subl1>},
    {u"AND", Call<&CorrectScode::and1>},
    {u"OR", Call<&CorrectScode::or1>},
    {u"XOR", Call<&CorrectScode::xor1>},
    {u"CPA", Call<&CorrectScode::cpa1>},
    {u"CPL", Call<&CorrectScode::cpl1>},
    {u"SLA", Call<&CorrectScode::sla1>},
    {u"SRA", Call<&CorrectScode::sra1>},
    {u"SLL", Call<&CorrectScode::sll1>},
    {u"SRL", Call<&CorrectScode::srl1>},
    {u"POP", Call<&CorrectScode::pop1>},
    {u"JMI", Call<&CorrectScode::jmi1>},
    {u"JNZ", Call<&CorrectScode::jnz1>},
    {u"JZE", Call<&CorrectScode::jze1>},
    {u"JUMP", Call<&CorrectScode::jump1>},
    {u"JPL", Call<&CorrectScode::jpl1>},
    {u"JOV", Call<&CorrectScode::jov1>},
    {u"PUSH", Call<&CorrectScode::push1>},
    {u"CALL", Call<&CorrectScode::call1>},
    {u"SVC", Call<&CorrectScode::svc1>},
    {u"IN", Call<&CorrectScode::macro1>},
    {u"OUT", Call<&CorrectScode::macro1>},
    {u"RPUSH", Call<&CorrectScode::macro_r1>},
    {u"RPOP", Call<&CorrectScode::macro_r1>},
    {u"NOP", CallVoid<&CorrectScode::nop1>},
    {u"RET", CallVoid<&CorrectScode::ret1>},
    {u"START", CallVoid<&CorrectScode::SetWordsOfSTART>},
    {u"END", CallVoid<&CorrectScode::end1>},
}};

/// Every instruction the assembler assembles has its handler here, and EXIT, which the
/// dispatcher reports instead, has none; every other row is a macro, START or END.
constexpr bool HandlersMatchTheInstructionTable() {
    for (const InstructionTable::Entry &e : kTable) {
        if (instr::PlaceOfMnemonic(e.opCode) < 0 &&
            !std::ranges::any_of(kOwnHandled,
                                 [&e](std::u16string_view o) { return o == e.opCode; }))
            return false;
    }
    for (const instr::Instruction &i : instr::kTable) {
        bool handled = false;
        for (const InstructionTable::Entry &e : kTable)
            handled = handled || e.opCode == i.mnemonic;
        if (handled != i.assembled)
            return false;
    }
    return true;
}
static_assert(HandlersMatchTheInstructionTable(),
              "an instruction of foundation/MachineInstructions.h without its handler row");

} // namespace

const std::array<InstructionTable::Entry, InstructionTable::kInstructions> &
InstructionTable::Entries() {
    return kTable;
}

InstructionTable::Handler InstructionTable::Find(std::u16string_view opCode) {
    for (const Entry &e : kTable) {
        if (e.opCode == opCode)
            return e.handler;
    }
    return nullptr;
}

} // namespace orvanta
