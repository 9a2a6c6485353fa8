// Going back one clock: the newest record of the history is taken off and what it kept is put
// back into the machine, then the step display shows the instruction at the restored PR.

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/RbRecorders.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

namespace {

void RestoreFlags(comet2 &m, const RbRecord &rec) {
    m.SetFlags(rec.FR);
    m.SetOVFlag(rec.OF);
    m.SetSFlag(rec.SF);
    m.SetZFlag(rec.ZF);
}

void RestoreRegister(comet2 &m, const RbRecord &rec) {
    if (rec.r < 0 || rec.r >= comet2::kRegKazu)
        return;
    m.SetRegVal(rec.r, rec.oldReg);
    Host().DspRegGR(rec.r, rec.oldReg);
}

void RestoreMemory(comet2 &m, int address, int word) {
    if (address < 0 || address > comet2::MaxMemory)
        return;
    m.SetMryValAtAdr(word, address);
    Host().DspWordAtMryRow(word, address);
}

int GoBackReg(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    RestoreRegister(m, rec);
    RestoreFlags(m, rec);
    return 0;
}

int GoBackFlags(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    RestoreFlags(m, rec);
    return 0;
}

int GoBackLAD(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    RestoreRegister(m, rec);
    return 0;
}

int GoBackPOP(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    m.SetSP(rec.SP);
    Host().DspRegSP(rec.SP);
    RestoreRegister(m, rec);
    return 0;
}

int GoBackPUSH(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    if (rec.valid == 0) {
        // The push went outside the stack area: nothing was kept but the SP it started from.
        m.SetSP(rec.outsideSP);
        Host().DspRegSP(rec.outsideSP);
        return 0;
    }
    m.SetSP(rec.SP);
    const int cell = comet2::kStackTop + 1 - rec.SP;
    m.SetStackAreaValAtAdrByForce(rec.oldStackWord, cell);
    Host().DspRegSP(rec.SP);
    // The stack grid's first row shows comet2::kStackGridFirstAdr; the cell sits at the new SP.
    const int address = rec.SP - 1;
    if (address >= comet2::kStackGridFirstAdr)
        Host().DspWordAtStackRow(rec.oldStackWord, address - comet2::kStackGridFirstAdr);
    return 0;
}

int GoBackCall(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    m.SetOS(rec.OS, u"GoBackCall");
    return GoBackPUSH(m, rec);
}

int GoBackRET(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    m.SetOS(rec.OS, u"GoBackRET");
    m.SetSP(rec.SP);
    Host().DspRegSP(rec.SP);
    return 0;
}

int GoBackST(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    if (rec.valid != 0)
        RestoreMemory(m, rec.AdrEf, rec.oldMryWord);
    return 0;
}

int GoBackPR(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    return 0;
}

/// A character clock undone: the transfer stands where that clock found it, in the middle of
/// the IN (length done, the SVC behind PR), so the next step stores the character again.
int GoBackInMozi(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR + 2);
    m.SetInMoziIndex(rec.inIndex);
    m.SetInNextAdr(rec.inAdr);
    RestoreMemory(m, rec.inAdr, rec.oldMryWord);
    m.SetInLenDone(1);
    MainForm.OsFlag = os_flag::kInOnClock;
    return 0;
}

int GoBackInLen(comet2 &m, const RbRecord &rec) {
    m.SetPR(rec.PR);
    m.SetInLenDone(rec.inLenDone);
    RestoreMemory(m, rec.lenAdr, rec.oldMryWord);
    Host().ShowInReminder(rec.Text(), u"ここではクロックを戻すことだけが可能です。");
    MainForm.AtWork = run_state::kStepPaused;
    MainForm.OsFlag = os_flag::kUserProgram;
    return 0;
}

int GoBackSVC(comet2 &m, const RbRecord &rec) {
    if (rec.tag == RbRecord::kTagOut)
        Host().ShowOutForm(rec.Text());
    m.SetPR(rec.PR);
    return 0;
}

/// The undo of a record, chosen by its op code's family (the one the recorder was chosen by);
/// false when no undo knows it.
bool Undo(comet2 &m, const RbRecord &rec) {
    switch (RbFamilyOf(rec.opCode)) {
    case RbFamily::LoadAdr:
        return GoBackLAD(m, rec) == 0;
    case RbFamily::Store:
        return GoBackST(m, rec) == 0;
    case RbFamily::Svc:
        if (rec.tag == RbRecord::kTagInLen)
            return GoBackInLen(m, rec) == 0;
        if (rec.tag == RbRecord::kTagInMozi)
            return GoBackInMozi(m, rec) == 0;
        return GoBackSVC(m, rec) == 0;
    case RbFamily::PrOnly:
        return GoBackPR(m, rec) == 0;
    case RbFamily::Reg:
        return GoBackReg(m, rec) == 0;
    case RbFamily::Flags:
        return GoBackFlags(m, rec) == 0;
    case RbFamily::Push:
        return GoBackPUSH(m, rec) == 0;
    case RbFamily::Pop:
        return GoBackPOP(m, rec) == 0;
    case RbFamily::Call:
        return GoBackCall(m, rec) == 0;
    case RbFamily::Return:
        return GoBackRET(m, rec) == 0;
    case RbFamily::None:
        return false;
    }
    return false;
}

} // namespace

int TMainForm::OneStepBack(bool &undidClock) {
    undidClock = false;
    if (!mm)
        return -1;
    if (RbHistory.empty()) {
        Host().ShowPlainDialog(
            Pick(TMCtrlBoxForm.lang,
                 u"もうこれ以上時間を過去に戻すことはできません。\n過去から現在に向けて時間を"
                 u"進めることはできます。\n\nOneStepBackTMCtrlBox  B906FF8791D4",
                 u"You cannot go back to the past any more.\nBut you can make clock advance "
                 u"from the past\nto the present again.\n\nOneStepBackTMCtrlBox  5EA9EBF6838C"));
        return 0;
    }
    const RbRecord rec = RbHistory.back();
    RbHistory.pop_back();
    // Only the instruction records and the IN length record stand for a counted clock: the
    // character clocks and the OUT window's record never raised the count. It is lowered before
    // the step display, which shows the count of the clock gone back to.
    undidClock = rec.tag == 0 || rec.tag == RbRecord::kTagInLen;
    if (undidClock)
        DecStepClockKazu();
    if (!Undo(*mm, rec)) {
        TMCtrlBoxForm.Hide();
        return -1;
    }
    SetInPastFlag(1);
    if (mm->DspOneStep(mm->PR) < 0)
        return -1;
    return static_cast<int>(RbHistory.size());
}

} // namespace orvanta
