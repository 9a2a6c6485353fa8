// The time machine's recording: before every clock of a clocked run the recorder of the op
// code's family keeps what the instruction is about to change; the IN clocks and the OUT window
// add their own records. Only the instruction records trim the history, one record from the
// front, so the cost per clock does not depend on the history's size.

#include "Comet2/comet2.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <memory>

namespace orvanta {

void InitRbRecord(RbRecord &rec) {
    rec.valid = 0;
    rec.kind = RbRecord::kNone;
    rec.PR = RbRecord::kNone;
    rec.SP = RbRecord::kNone;
    rec.oldStackWord = RbRecord::kNone;
    rec.AdrEf = RbRecord::kNone;
    rec.inAdr = RbRecord::kNone;
    rec.oldMryWord = RbRecord::kNone;
    rec.r = RbRecord::kNone;
    rec.oldReg = RbRecord::kNone;
    rec.FR = RbRecord::kNone;
    rec.OF = RbRecord::kNone;
    rec.SF = RbRecord::kNone;
    rec.ZF = RbRecord::kNone;
}

namespace {

constexpr int kSvcOp = 0xF000;
constexpr int kSvcIn = 0xBB01;
constexpr int kSvcOut = 2;

/// The families of the recorders, by op code.
enum class Family { None, Reg, ST, LAD, RET, Flags, PR, SVC, PUSH, Call, POP };

Family FamilyOf(int op) {
    switch (op) {
    case 0x1000:
    case 0x1400:
    case 0x2000:
    case 0x2100:
    case 0x2200:
    case 0x2300:
    case 0x2400:
    case 0x2500:
    case 0x2600:
    case 0x2700:
    case 0x3000:
    case 0x3100:
    case 0x3200:
    case 0x3400:
    case 0x3500:
    case 0x3600:
    case 0x5000:
    case 0x5100:
    case 0x5200:
    case 0x5300:
        return Family::Reg;
    case 0x1100:
        return Family::ST;
    case 0x1200:
        return Family::LAD;
    case 0x8100:
        return Family::RET;
    case 0x4000:
    case 0x4100:
    case 0x4400:
    case 0x4500:
        return Family::Flags;
    case 0x0000:
    case 0x6100:
    case 0x6200:
    case 0x6300:
    case 0x6400:
    case 0x6500:
    case 0x6600:
        return Family::PR;
    case kSvcOp:
        return Family::SVC;
    case 0x7000:
        return Family::PUSH;
    case 0x8000:
        return Family::Call;
    case 0x7100:
        return Family::POP;
    default:
        return Family::None;
    }
}

RbRecord Base(int word, int pr) {
    RbRecord rec;
    InitRbRecord(rec);
    rec.word = word;
    rec.opCode = word & 0xFF00;
    rec.PR = pr;
    return rec;
}

/// A record of the SVC IN or OUT under way: its word, its number and where PR stands.
RbRecord SvcRecord(std::uint32_t tag, int svcNumber, int pr) {
    RbRecord rec;
    rec.tag = tag;
    rec.word = kSvcOp;
    rec.opCode = kSvcOp;
    rec.svcNumber = svcNumber;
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
        rec.oldStackWord = 0;
    }
}

/// ST: the old word of every store the clock run can make (the clock run stores anywhere in
/// memory, not only inside the programs), so going back never leaves a store behind.
void KeepStoreCell(RbRecord &rec, const comet2 &m, int word, int pr) {
    const int x = word & 0xF;
    int adr = m.GetMryValAtAdr(pr + 1);
    if (x != 0 && x < comet2::kRegKazu)
        adr += m.GR[static_cast<std::size_t>(x)];
    rec.AdrEf = adr & 0xFFFF;
    if (rec.AdrEf <= comet2::MaxMemory) {
        rec.valid = 1;
        rec.oldMryWord = m.memory[static_cast<std::size_t>(rec.AdrEf)];
    } else {
        rec.valid = 0;
    }
}

RbRecord MakeInstructionRecord(Family family, const comet2 &m, int word, int pr) {
    RbRecord rec = Base(word, pr);
    switch (family) {
    case Family::Reg:
        rec.kind = 1;
        KeepRegister(rec, m, word);
        KeepFlags(rec, m);
        break;
    case Family::ST:
        rec.kind = 2;
        KeepStoreCell(rec, m, word, pr);
        break;
    case Family::LAD:
        rec.kind = 3;
        KeepRegister(rec, m, word);
        break;
    case Family::RET:
        rec.kind = 4;
        rec.OS = m.OS;
        rec.SP = m.SP;
        break;
    case Family::Flags:
        rec.kind = 5;
        rec.valid = 1;
        KeepFlags(rec, m);
        break;
    case Family::PUSH:
    case Family::Call:
        rec.kind = 7;
        KeepPushCell(rec, m);
        if (family == Family::Call)
            rec.OS = m.OS;
        break;
    case Family::POP:
        rec.kind = 8;
        KeepRegister(rec, m, word);
        rec.SP = m.SP;
        break;
    default: // PR only
        rec.kind = 6;
        break;
    }
    return rec;
}

} // namespace

void TMainForm::SetMaxRBKazu(int n) {
    MaxRBKazu = (n == 10 || n == 100 || n == 1000 || n == 10000) ? n : 100;
}

void TMainForm::InstallTimeMachine() {
    RecordRbAtPR = [this] { return RecordRbAtPRExe() == 0; };
    RbInLen = [this] { RbInLenExe(); };
    RbInMozi = [this] { RbInMoziExe(); };
    RbOutRecord = [this](const std::u16string &text) { RbOutRecordExe(text); };
    HideTMCtrlBox = [] { TMCtrlBoxForm.Hide(); };
}

int TMainForm::RecordRbAtPRExe() {
    if (!mm)
        return 0;
    comet2 &m = *mm;
    const int pr = m.PR;
    const int word = m.GetMryValAtAdr(pr) & 0xFFFF;
    const int op = word & 0xFF00;
    const Family family = FamilyOf(op);
    if (family == Family::None) {
        // The run goes on without a time machine: the history would no longer lead back.
        RbHistory.clear();
        return -1;
    }
    if (family == Family::SVC) {
        const int number = m.GetMryValAtAdr(pr + 1) & 0xFFFF;
        if (number == kSvcIn) {
            m.SetInPR(pr);
            return 0;
        }
        RbRecord rec = Base(word, pr);
        rec.kind = 6;
        if (number == kSvcOut) {
            rec.word = kSvcOp;
            rec.opCode = kSvcOp;
        }
        RbHistory.push_back(std::move(rec));
    } else {
        RbHistory.push_back(MakeInstructionRecord(family, m, word, pr));
    }
    if (static_cast<int>(RbHistory.size()) > MaxRBKazu)
        RbHistory.pop_front();
    return 0;
}

void TMainForm::RbInLenExe() {
    if (bRBonFlag == 0 || !mm)
        return;
    const comet2 &m = *mm;
    RbRecord rec = SvcRecord(RbRecord::kTagInLen, kSvcIn, m.GetInPR());
    rec.lenAdr = m.GR[2];
    rec.oldMryWord = m.GetMryValAtAdr(m.GR[2]);
    rec.inLenDone = 0;
    rec.text = std::make_shared<const std::u16string>(GetInMacroText());
    RbHistory.push_back(std::move(rec));
}

void TMainForm::RbInMoziExe() {
    if (bRBonFlag == 0 || !mm)
        return;
    const comet2 &m = *mm;
    RbRecord rec = SvcRecord(RbRecord::kTagInMozi, kSvcIn, m.GetInPR());
    rec.inAdr = m.InNextAdr;
    rec.oldMryWord = m.GetMryValAtAdr(m.InNextAdr);
    rec.inIndex = m.GetInMoziIndex();
    RbHistory.push_back(std::move(rec));
}

void TMainForm::RbOutRecordExe(const std::u16string &text) {
    if (bRBonFlag == 0 || !mm)
        return;
    RbRecord rec = SvcRecord(RbRecord::kTagOut, kSvcOut, mm->PR);
    rec.text = std::make_shared<const std::u16string>(text);
    RbHistory.push_back(std::move(rec));
}

void TMainForm::ReadRbSettings() {
    const auto ini = OpenSettings();
    SetRBonFlag(ini->ReadBool(u"TimeGoesBack", u"bRBonFlag", true) ? 1 : 0);
    SetMaxRBKazu(ini->ReadInteger(u"TimeGoesBack", u"MaxRBKazu", 100));
}

} // namespace orvanta
