/*
 * Maps op-code text to the CorrectScode member function that assembles a line with it. Small
 * template wrappers turn the member functions, whose return types differ, into one plain
 * function-pointer type, so a constant table can hold them all. Lookup is a linear search through
 * that table. A compile-time check compares the table with the lists of machine instructions and
 * assembler op codes, so the build stops when they disagree.
 */
#include "CorrectScode/InstructionTable.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"

#include <algorithm>

namespace orvanta {

namespace {

// The handlers' results tell only the handler's own caller; the dispatcher ignores them.
template <int (CorrectScode::*F)(int)> void Call(CorrectScode &cs, int n) {
    // F is a template argument, so each handler gets its own plain function and the table needs no
    // stored object.
    static_cast<void>((cs.*F)(n));
}
template <void (CorrectScode::*F)(int)> void CallVoid(CorrectScode &cs, int n) {
    (cs.*F)(n);
}

// Too many rows do not compile; a missing one would leave an entry with an empty op code and a
// null handler. IN and OUT share a handler, as do RPUSH and RPOP, and the table does not tell it
// which op code led there.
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
    {asm_op::kIn, Call<&CorrectScode::macro1>},
    {asm_op::kOut, Call<&CorrectScode::macro1>},
    {asm_op::kRpush, Call<&CorrectScode::macro_r1>},
    {asm_op::kRpop, Call<&CorrectScode::macro_r1>},
    {u"NOP", CallVoid<&CorrectScode::nop1>},
    {u"RET", CallVoid<&CorrectScode::ret1>},
    {asm_op::kStart, CallVoid<&CorrectScode::SetWordsOfSTART>},
    {asm_op::kEnd, CallVoid<&CorrectScode::end1>},
}};

// It is constexpr so that the static_assert below can call it.
constexpr bool HasRow(std::u16string_view opCode) {
    return std::ranges::any_of(
        kTable, [opCode](const InstructionTable::Entry &e) { return e.opCode == opCode; });
}

/// Every instruction the assembler assembles has its handler here, and EXIT, which the
/// dispatcher reports instead, has none; so has every own op code the dispatcher hands on
/// (asm_op::kTable), and no other row stands here.
constexpr bool HandlersMatchTheInstructionTable() {
    for (const InstructionTable::Entry &e : kTable) {
        // PlaceOf is tested for a negative result before it is used as an index, since -1 cast to
        // size_t would lie far outside the table.
        const int own = asm_op::PlaceOf(e.opCode);
        if (instr::PlaceOfMnemonic(e.opCode) < 0 &&
            (own < 0 || !asm_op::kTable[static_cast<std::size_t>(own)].dispatched))
            return false;
    }
    for (const instr::Instruction &i : instr::kTable) {
        // The inequality catches both mistakes: an assembled instruction without a row, and a row
        // for one that is not assembled.
        if (HasRow(i.mnemonic) != i.assembled)
            return false;
    }
    for (const asm_op::OwnOpCode &o : asm_op::kTable) {
        if (HasRow(o.name) != o.dispatched)
            return false;
    }
    // The array has exactly as many places as names required, so a duplicated row would crowd out
    // another name and fail one of the two loops above.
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
    // A lower-case "ld" or a longer "LDX" matches nothing and gives nullptr, so the caller must
    // test the result before calling it.
    for (const Entry &e : kTable) {
        if (e.opCode == opCode)
            return e.handler;
    }
    return nullptr;
}

} // namespace orvanta
