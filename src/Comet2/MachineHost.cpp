/*
 * Tracks the lowest stack pointer of a run and supplies the host that answers when no window has
 * installed itself. RunOwner() falls back to Headless() here, whose host ignores captions and
 * views and returns fixed answers. It does keep the lowest stack pointer and the Esc countdown,
 * both fields of the base class, so a fast loop can work on it as on the window's controller.
 */
#include "Comet2/MachineHost.h"

#include "Comet2/comet2.h"

#include <algorithm>

namespace orvanta {

// Defined here, where comet2 is a complete type, because destroying the mm pointer needs its
// destructor.
MachineHost::~MachineHost() = default;

// The minimum only falls here, so once it has reached the limit each later call reports again
// until ResetMinStackPointer raises it: a lowest SP of 65086 gives 0, 65085 gives 1.
int MachineHost::SetMinStackPointer(int sp, std::u16string_view where) {
    minStackPointer_ = std::min(minStackPointer_, sp);
    if (minStackPointer_ <= comet2::kStackLimit) {
        DspStackAreaOverMsg(u"SetMinStackPointer(), GetSetMain,\n\n" + std::u16string(where));
        return 1;
    }
    return 0;
}

namespace {

/// The host of a machine that runs without a window: it shows nothing, its stopwatch stands
/// still, the Esc key is never pressed, and the settings are the first choices.
class HeadlessMachineHost final : public MachineHost {
public:
    Language getLanguage() const override { return Language::Japanese; }
    int GetRegShokikaIndex() override { return 0; }
    int GetMryShokikaValue() const override { return 0; }
    int GetRegShokikaValue() const override { return 0; }
    void SetMFormCaption(const std::u16string &, const std::u16string &) override {}
    void SetMFormCaptionCOMET2(const std::u16string &, const std::u16string &) override {}
    std::u16string GetFileNameMF() const override { return {}; }
    void DspEndOfRun(int) override {}
    int DspClockFrequencyHz(int) override { return -1; }
    void TurnNoRedAtRet(char16_t, const std::u16string &) override {}
    int ShowAutoCloseMsg(const std::u16string &, const std::u16string &, int) override { return 0; }
    void StepAtBreakPoint() override {}
    void SetRunStart() override {}
    void SetRunEnd() override {}
    int DetRunTime() const override { return 0; }
    int StampRunEnd() override { return 0; }
    int StampRunSoFar() override { return 0; }
    void SetRunTime(int) override {}
    std::u16string GetRunTimeText(int) const override { return {}; }
    void StartEscGate(bool) override { escCountdown_ = kPassesBetweenLooks; }
    int CkEscKeyJf() override {
        // Without this refill the countdown would stay at 0 or below, and EscGatePass would make
        // the virtual call on each pass.
        escCountdown_ = kPassesBetweenLooks;
        return 0;
    }
    int SetMinStackPointerAndPanel(int sp, int) override {
        minStackPointer_ = std::min(minStackPointer_, sp);
        return minStackPointer_ <= comet2::kStackLimit ? 1 : 0;
    }
    int DspStackAreaOverMsg(std::u16string_view) override { return -99; }
    void ClearRbHistory() override {}

private:
    static constexpr int kPassesBetweenLooks = 1 << 20;
};

} // namespace

MachineHost &machine_host_detail::Headless() {
    static HeadlessMachineHost host;
    return host;
}

} // namespace orvanta
