#include "ui/RbRecorders.h"

#include "Comet2/comet2.h"
#include "foundation/MachineInstructions.h"

#include <cstdint>
#include <initializer_list>

namespace orvanta {

namespace {

using svc_word::kSvcOp;

/// How a record starts: every number 0, or InitRbRecord's fill.
enum class From { Zero, Fill };

/// The record of `kind` for the instruction `word` at `pr`.
RbRecord Start(From from, int kind, int pr, int word) {
    RbRecord rec;
    if (from == From::Fill)
        InitRbRecord(rec);
    rec.kind = kind;
    rec.word = word;
    rec.opCode = instr::CodeWordOf(word);
    rec.PR = pr;
    return rec;
}

void KeepFlags(RbRecord &rec, const comet2 &m) {
    rec.FR = m.GetFR();
    rec.OF = m.GetOVFlag();
    rec.SF = m.GetSFlag();
    rec.ZF = m.GetZFlag();
}

void KeepRegister(RbRecord &rec, const comet2 &m, int word) {
    rec.r = (word >> 4) & 0xF;
    rec.oldReg = rec.r < comet2::kRegKazu ? m.GR[static_cast<std::size_t>(rec.r)] : 0;
}

/// PUSH and CALL: the cell the push writes is StackArea[65536 - SP], kept only when it lies in
/// the stack area (an SP rewritten by hand may point anywhere).
void KeepPushCell(RbRecord &rec, const comet2 &m) {
    const int s = m.SP;
    if (s >= comet2::kStackBottom + 1 && s <= comet2::kStackTop + 1) {
        rec.valid = 1;
        rec.SP = s;
        rec.oldStackWord = m.StackArea[static_cast<std::size_t>(comet2::kStackTop + 1 - s)];
    } else {
        rec.valid = 0;
        rec.SP = comet2::kStackTop;
        rec.outsideSP = s;
        rec.oldStackWord = m.StackArea[1];
    }
}

} // namespace

void InitRbRecord(RbRecord &rec) {
    rec.valid = 0;
    for (std::int32_t *field :
         {&rec.kind, &rec.PR, &rec.SP, &rec.oldStackWord, &rec.AdrEf, &rec.inAdr, &rec.oldMryWord,
          &rec.r, &rec.oldReg, &rec.FR, &rec.OF, &rec.SF, &rec.ZF}) {
        *field = RbRecord::kNone;
    }
}

RbRecord RbReg(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Fill, 1, pr, word);
    KeepRegister(rec, m, word);
    KeepFlags(rec, m);
    return rec;
}

RbRecord RbST(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Zero, 2, pr, word);
    const int x = word & 0xF;
    int adr = m.GetMryValAtAdr(pr + 1);
    if (x != 0 && x < comet2::kRegKazu)
        adr += m.GR[static_cast<std::size_t>(x)];
    rec.AdrEf = adr & 0xFFFF;
    // The clock run stores anywhere in memory, not only inside the programs: the old word of
    // every such store is kept, so going back never leaves a store behind.
    if (rec.AdrEf <= comet2::MaxMemory) {
        rec.valid = 1;
        rec.oldMryWord = m.memory[static_cast<std::size_t>(rec.AdrEf)];
    }
    return rec;
}

RbRecord RbLAD(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Zero, 3, pr, word);
    KeepRegister(rec, m, word);
    return rec;
}

RbRecord RbRET(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Zero, 4, pr, word);
    rec.OS = m.OS;
    rec.SP = m.SP;
    return rec;
}

RbRecord RbFlags(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Fill, 5, pr, word);
    rec.valid = 1;
    KeepFlags(rec, m);
    return rec;
}

RbRecord RbPR(const comet2 & /*m*/, int pr, int word) {
    return Start(From::Fill, 6, pr, word);
}

RbRecord RbSVCOut(const comet2 & /*m*/, int pr, int /*word*/) {
    return Start(From::Fill, 6, pr, kSvcOp);
}

RbRecord RbPUSH(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Zero, 7, pr, word);
    KeepPushCell(rec, m);
    return rec;
}

RbRecord RbCall(const comet2 &m, int pr, int word) {
    RbRecord rec = RbPUSH(m, pr, word);
    rec.OS = m.OS;
    return rec;
}

RbRecord RbPOP(const comet2 &m, int pr, int word) {
    RbRecord rec = Start(From::Zero, 8, pr, word);
    KeepRegister(rec, m, word);
    rec.SP = m.SP;
    return rec;
}

RbFamily RbFamilyOf(int op) {
    // Only an op code with its fields cleared names an instruction here.
    const instr::Instruction *i =
        op == instr::CodeWordOf(op) ? instr::Find(instr::CodeOf(op)) : nullptr;
    if (i == nullptr)
        return RbFamily::None;
    // By what the instruction writes, the one fact that chooses both the record and the undo.
    switch (i->writes) {
    case instr::Writes::Pr:
        return RbFamily::PrOnly;
    case instr::Writes::Flags:
        return RbFamily::Flags;
    case instr::Writes::RegAndFlags:
        return RbFamily::Reg;
    case instr::Writes::Reg:
        return RbFamily::LoadAdr;
    case instr::Writes::Memory:
        return RbFamily::Store;
    case instr::Writes::Push:
        return RbFamily::Push;
    case instr::Writes::Call:
        return RbFamily::Call;
    case instr::Writes::Return:
        return RbFamily::Return;
    case instr::Writes::Pop:
        return RbFamily::Pop;
    case instr::Writes::Svc:
        return RbFamily::Svc;
    case instr::Writes::End:
        return RbFamily::None;
    }
    return RbFamily::None;
}

RbRecorder RbRecorderOf(int op) {
    switch (RbFamilyOf(op)) {
    case RbFamily::Reg:
        return RbReg;
    case RbFamily::Store:
        return RbST;
    case RbFamily::LoadAdr:
        return RbLAD;
    case RbFamily::Return:
        return RbRET;
    case RbFamily::Flags:
        return RbFlags;
    case RbFamily::PrOnly:
        return RbPR;
    case RbFamily::Push:
        return RbPUSH;
    case RbFamily::Call:
        return RbCall;
    case RbFamily::Pop:
        return RbPOP;
    case RbFamily::Svc: // its recorder depends on the SVC number: RecordRbAtPRExe chooses it
    case RbFamily::None:
        return nullptr;
    }
    return nullptr;
}

} // namespace orvanta
