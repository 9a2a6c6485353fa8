#pragma once
// The run host of the real window: what the machine and the run control tell the window lands
// in the window's models (timers, stop button, labels, memory cells, editor, caption, the views
// of an assembly and of each clock, the register, memory and stack rows, the effective-address
// window), boxes go through the message box, the IN and OUT macros' windows are forms of their
// own, and what only the widget layer can do (handle pending messages, the beep) goes to the
// hooks it installs.

#include "seams/RunHost.h"

#include <functional>

namespace orvanta {

class TMForm;

class TMFormRunHost : public RunHost {
public:
    explicit TMFormRunHost(TMForm &form) : form_(form) {}

    /// Handles the window's pending messages (the widget layer's event pump).
    std::function<void()> pump;
    std::function<void()> beep;

    void ShowPlainDialog(const std::u16string &text) override;
    void ShowSystemBox(const std::u16string &text, const std::u16string &caption,
                       BoxIcon icon) override;
    void ShowOwnedBox(const std::u16string &text, const std::u16string &caption,
                      BoxIcon icon) override;
    void SetCaption(CaptionSetter setter, const std::u16string &text,
                    const std::u16string &path) override;
    void SetHaultToolButtonEnabled(bool enabled) override;
    void SetTimerEnabled(HostTimer timer, bool enabled) override;
    [[nodiscard]] bool IsTimerEnabled(HostTimer timer) const override;
    void ProcessMessages() override;
    [[nodiscard]] EscGate GetEscGate(bool fastestRun) const override {
        return fastestRun ? kProductionFastestGate : kProductionFastGate;
    }
    void DspRegGR(int n, int value) override;
    void DspRegPR(int value) override;
    void DspRegSP(int value) override;
    void DspRegFlags(int of, int sf, int zf, Language engFlag) override;
    void DspRegAll(const RegSnapshot &regs) override;
    void DspWordAtMryRow(int value, int row) override;
    void DspWordAtStackRow(int value, int row) override;
    [[nodiscard]] int GetStackStrGridTag() const override;
    void SetStackStrGridTag(int tag) override;
    [[nodiscard]] int GetMryStackPanelHeight() const override;
    void SetMryStackPanelHeight(int height) override;
    void DspEffAdrInBox(int address, const std::u16string &label) override;
    void DspValAtEffAdrInBox(int word) override;
    void DspNoWordAtEffAdrInBox() override;
    void ClearEffAdrInBox() override;
    [[nodiscard]] bool GetEffAdrWindowRect(WindowRect &rect) const override;
    void SetClockLabel(const std::u16string &text, int colour) override;
    [[nodiscard]] int GetLineHeight() const override;
    [[nodiscard]] int GetMsgStrGridRowHeight() const override;
    [[nodiscard]] bool IsMryCheckBoxChecked() const override;
    [[nodiscard]] bool IsStackCheckBoxChecked() const override;
    [[nodiscard]] bool IsScodeCheckBoxChecked() const override;
    void GetEditorLinesInView(int &first, int &count) const override;
    void DspAsmView(AsmView view, int value) override;
    void SelectRegRow(int r) override;
    int JumpToMsgLine(int col, int row) override;
    [[nodiscard]] int GetSpeedTrackBarPosition() const override;
    [[nodiscard]] std::u16string ShowInForm(const std::u16string &preset, Language lang) override;
    void ShowOutForm(const std::u16string &text) override;
    void ShowInReminder(const std::u16string &text, const std::u16string &label) override;
    void Beep() override;
    [[nodiscard]] bool IsMinimized() const override;
    void SetKeyPreview(bool on) override;
    void SetTimerInterval(HostTimer timer, int msec) override;
    void SetMryCell(int col, int row, const std::u16string &text) override;
    [[nodiscard]] std::u16string GetMryCell(int col, int row) const override;
    void SetEditorReadOnly(bool readOnly) override;
    void ClearEditorSelection() override;
    void SelectScodeLine(int line) override;
    void SetStateLabel(const std::u16string &text) override;
    void SetHintModes(char memo, char mry) override;
    void ReadWriteRecentFileAtIniFile() override;

private:
    TMForm &form_;
};

} // namespace orvanta
