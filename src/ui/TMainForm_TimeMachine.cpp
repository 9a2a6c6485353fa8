// The time machine's recording: before every clock of a clocked run the recorder of the op
// code's family keeps what the instruction is about to change; the IN clocks and the OUT window
// add their own records. Only the instruction records trim the history, one record from the
// front, so the cost per clock does not depend on the history's size.

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "seams/RunHost.h"
#include "ui/RbRecorders.h"
#include "ui/SettingsKeys.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <memory>

namespace orvanta {

namespace {

using svc_word::kSvcOp;
constexpr int kSvcIn = comet2::kSvcIn;
constexpr int kSvcOut = comet2::kSvcOut;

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

} // namespace

void TMainForm::SetMaxRBKazu(int n) {
    // The file's number is used as it stands; the dialog's buttons stay within the same range.
    MaxRBKazu = settings_keys::kMaxRBKazu.Corrected(n);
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
    const int op = instr::CodeWordOf(word);
    RbRecorder recorder = nullptr;
    if (op == kSvcOp) {
        // The SVC number is the word after the instruction, without index modification.
        const int number = m.GetMryValAtAdr(pr + 1) & 0xFFFF;
        if (number == kSvcIn) {
            m.SetInPR(pr);
            return 0;
        }
        recorder = number == kSvcOut ? RbSVCOut : RbPR;
    } else {
        recorder = RbRecorderOf(op);
    }
    if (recorder == nullptr) {
        // The run goes on without a time machine: the history would no longer lead back.
        RbHistory.clear();
        return -1;
    }
    RbHistory.push_back(recorder(m, pr, word));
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
    SetMaxRBKazu(ini->ReadInteger(settings_keys::kMaxRBKazu));
}

} // namespace orvanta
