// The operand pass over one program, and the rule that a label used as an address constant
// belongs to the program of the line that uses it.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_AdrConstTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanta {

namespace {

constexpr std::u16string_view kLad = instr::MnemonicOf(op_code::kLad);
constexpr std::u16string_view kCall = instr::MnemonicOf(op_code::kCall);

/// Whether the instruction is a two-word one whose address constant the pass checks by the
/// general rule, and the register fields say where it stands: an instruction that names r and x
/// (r,adr[,x]) has it as operand 2, one that names x alone (adr[,x]) as operand 1. LAD and CALL
/// have rules of their own (another program's name is allowed there), so they are in no list.
constexpr bool HasGeneralAddressOperand(const instr::Instruction &i, instr::CheckedFields fields) {
    return i.words == 2 && i.assembled && i.checked == fields && i.code != op_code::kLad &&
           i.code != op_code::kCall;
}

/// The mnemonics of the table's rows that HasGeneralAddressOperand takes with these fields, in
/// the table's order.
template <instr::CheckedFields Fields> constexpr auto GeneralAddressOps() {
    constexpr std::size_t kCount = [] {
        std::size_t n = 0;
        for (const instr::Instruction &i : instr::kTable)
            n += HasGeneralAddressOperand(i, Fields) ? 1 : 0;
        return n;
    }();
    std::array<std::u16string_view, kCount> names{};
    std::size_t k = 0;
    for (const instr::Instruction &i : instr::kTable) {
        if (HasGeneralAddressOperand(i, Fields))
            names[k++] = i.mnemonic;
    }
    return names;
}

// The op codes whose address constant is operand 2, and those whose address is operand 1.
constexpr auto kRAdrOps = GeneralAddressOps<instr::CheckedFields::RAndX>();
constexpr auto kAdrOps = GeneralAddressOps<instr::CheckedFields::X>();

template <typename List> constexpr bool IsOneOf(const List &list, std::u16string_view op) {
    for (const std::u16string_view name : list) {
        if (op == name)
            return true;
    }
    return false;
}

/// Every two-word instruction the assembler assembles has a row in the pass: its fields are
/// r and x or x alone, the two forms with an address constant (LAD and CALL among them, by their
/// own rules). A two-word row of other fields (a register alone, none) has no address operand
/// to check. And no mnemonic stands in both lists, so the order the pass asks them in decides
/// nothing.
constexpr bool AddressOperandsMatchTheInstructionTable() {
    for (const instr::Instruction &i : instr::kTable) {
        if (i.words == 2 && i.assembled && i.checked != instr::CheckedFields::RAndX &&
            i.checked != instr::CheckedFields::X)
            return false;
    }
    for (const std::u16string_view name : kRAdrOps) {
        if (IsOneOf(kAdrOps, name))
            return false;
    }
    return !kLad.empty() && !kCall.empty();
}
static_assert(AddressOperandsMatchTheInstructionTable(),
              "a two-word instruction of foundation/MachineInstructions.h without its address "
              "operand's row");

} // namespace

int CorrectScode::AdrCkByOpcode(int prg, TBasicData &bd) {
    const int s = GetStartLine(prg);
    const int r = GetDefLine(prg);
    int words = 0;
    for (int a = s; a < r; ++a)
        words += GetWordKazu(a);
    SetCodeWordKazu(words);
    SetLiteMryValIdx(0);
    for (int a = s; a < r; ++a) {
        const int e = GetWordKazu(a);
        const std::u16string op = GetOpCodeStr(a);
        if (e == 1)
            continue;
        if (e == 2 && IsOneOf(kRAdrOps, op)) {
            AdrCkGeneOp(a, 2, bd);
            CkAdrConstInPrg(prg, a, 2);
        } else if (e == 2 && IsOneOf(kAdrOps, op)) {
            AdrCkGeneOp(a, 1, bd);
            CkAdrConstInPrg(prg, a, 1);
        } else if (e == 2 && op == kLad) {
            AdrCkGeneOp(a, 2, bd); // another program's name is allowed here
        } else if (e == 2 && op == kCall) {
            address_ck_for_CALL(prg, a, 1);
        } else if (e == asm_op::kInOutWords && (op == asm_op::kIn || op == asm_op::kOut)) {
            // Both operands are checked whatever the first reports.
            AdrCkINandOUT(a, 1);
            AdrCkINandOUT(a, 2);
            InOut1(a, bd);
        } else if (e == asm_op::kRpushWords && op == asm_op::kRpush) {
            ExpandRPUSH(a);
        } else if (e == asm_op::kRpopWords && op == asm_op::kRpop) {
            ExpandRPOP(a);
        } else if (e == 2 && op == asm_op::kStart) {
            AdrCkSTART(a, 1, bd);
        } else if (op.empty()) {
            SetWordKazu(a, 0);
        } else {
            WriteOpCodeError(a);
            return 1;
        }
    }
    return 0;
}

void CorrectScode::WriteOpCodeError(int a) {
    operand::Write(*this, adrconst::kOpCodeError, a, {{u'o', GetOpCodeStr(a)}});
    Count(MsgKind::Error);
}

std::u16string CorrectScode::MoziToStr(int c) {
    return std::u16string(1, static_cast<char16_t>(c));
}

int CorrectScode::CkAdrConstInPrg(int i, int n, int k) {
    const std::u16string op = GetOprndStr(n, k);
    if (op.empty() || !IsAsciiUpper(op[0]))
        return 0; // numbers and literals are settled by the syntax check
    const int end = GetEndLine(i);
    for (int j = GetStartLine(i); j < end; ++j) {
        if (GetLabelStr(j) == op) {
            SetLabelAdrToOprnd(n, j);
            AddRefKazuAtLine(j, 1);
            return 0;
        }
    }
    operand::Write(*this, adrconst::kInPrgA, n, {{u't', op}});
    Count(MsgKind::Error);
    return -1;
}

int CorrectScode::CkAdrConstOutPrg(int n, int k, TBasicData * /*bd*/) {
    const std::u16string op = GetOprndStr(n, k);
    const int count = GetPrgKazuInFile();
    const auto holds = [this, n](int p) { return GetStartLine(p) <= n && n < GetEndLine(p); };
    int found = -1;
    for (int p = 0; p < count && found < 0; ++p) {
        if (holds(p))
            continue;
        const int end = GetEndLine(p);
        for (int j = GetStartLine(p); j < end; ++j) {
            if (!Trim(GetLabelStr(j)).empty() && GetLabelStr(j) == op) {
                found = p;
                break;
            }
        }
    }
    if (found < 0)
        return 0;
    int own = -1;
    for (int p = 0; p < count && own < 0; ++p) {
        if (GetStartLine(p) < GetEndLine(p) && holds(p))
            own = p;
    }
    const std::u16string ownName = own >= 0 ? GetLabelStr(GetStartLine(own)) : std::u16string();
    const std::u16string &foundName = GetLabelStr(GetStartLine(found));
    Count(MsgKind::Error);
    explain::AddLines(MainMsgList, adrconst::kOutPrgB.Pick(GetLang()),
                      {{u'n', IntToU16(own)},
                       {u'i', IntToU16(own + 1)},
                       {u'a', ownName},
                       {u'p', IntToU16(found + 1)},
                       {u'b', foundName}});
    return 0;
}

} // namespace orvanta
