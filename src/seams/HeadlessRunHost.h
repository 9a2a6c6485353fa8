#pragma once
// The main window of a program that has none (orvanta-batch, the fuzz targets, the benchmarks,
// the default when nothing is installed): every box is answered OK at once, IN gets an empty
// line, and the views, the caption and OUT go nowhere. It keeps what a window would keep and the
// core reads back (the timers' states, the stack panel's height, the memory grid's cells), and
// pumps by calling `onPump`, which may set the stop flag as the Esc key would.

#include "seams/RunHost.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace orvanta {

class HeadlessRunHost : public RunHost {
public:
    void ShowPlainDialog(const std::u16string & /*text*/) override {}
    void ShowSystemBox(const std::u16string & /*text*/, const std::u16string & /*caption*/,
                       BoxIcon /*icon*/) override {}
    void ShowOwnedBox(const std::u16string & /*text*/, const std::u16string & /*caption*/,
                      BoxIcon /*icon*/) override {}
    void SetCaption(CaptionSetter /*setter*/, const std::u16string & /*text*/,
                    const std::u16string & /*secondText*/) override {}
    void SetHaultToolButtonEnabled(bool /*enabled*/) override {}
    void SetTimerEnabled(HostTimer timer, bool enabled) override;
    [[nodiscard]] bool IsTimerEnabled(HostTimer timer) const override;
    void ProcessMessages() override;
    [[nodiscard]] EscGate GetEscGate(bool fastestRun) const override;
    void DspRegGR(int /*n*/, int /*value*/) override {}
    void DspRegPR(int /*value*/) override {}
    void DspRegSP(int /*value*/) override {}
    void DspRegFlags(int /*of*/, int /*sf*/, int /*zf*/, Language /*engFlag*/) override {}
    void DspRegAll(const RegSnapshot & /*regs*/) override {}
    void DspWordAtMryRow(int /*value*/, int /*row*/) override {}
    void DspWordAtStackRow(int /*value*/, int /*row*/) override {}
    [[nodiscard]] int GetStackStrGridTag() const override { return stackStrGridTag; }
    void SetStackStrGridTag(int tag) override { stackStrGridTag = tag; }
    [[nodiscard]] int GetMryStackPanelHeight() const override { return mryStackPanelHeight; }
    void SetMryStackPanelHeight(int height) override { mryStackPanelHeight = height; }
    void DspEffAdrInBox(int /*address*/, const std::u16string & /*label*/) override {}
    void DspValAtEffAdrInBox(int /*word*/) override {}
    void DspNoWordAtEffAdrInBox() override {}
    void ClearEffAdrInBox() override {}
    void SetClockLabel(const std::u16string & /*text*/, int /*colour*/) override {}
    [[nodiscard]] int GetLineHeight() const override { return 14; }
    [[nodiscard]] int GetMsgStrGridRowHeight() const override { return msgStrGridRowHeight; }
    [[nodiscard]] bool IsMryCheckBoxChecked() const override { return mryCheckBoxChecked; }
    [[nodiscard]] bool IsStackCheckBoxChecked() const override { return stackCheckBoxChecked; }
    [[nodiscard]] bool IsScodeCheckBoxChecked() const override { return scodeCheckBoxChecked; }
    void GetEditorLinesInView(int &first, int &count) const override {
        first = editorTopLine;
        count = editorLinesInView;
    }
    [[nodiscard]] int GetSpeedTrackBarPosition() const override { return speedTrackBarPosition; }
    // IN and OUT windows
    /// The input window closed without OK: an empty input.
    [[nodiscard]] std::u16string ShowInForm(const std::u16string & /*preset*/,
                                            Language /*lang*/) override {
        return {};
    }
    void ShowOutForm(const std::u16string & /*text*/) override {}
    // Run control
    [[nodiscard]] bool IsMinimized() const override { return minimized; }
    void SetMryCell(int col, int row, const std::u16string &text) override {
        mryCells[{col, row}] = text;
    }
    [[nodiscard]] std::u16string GetMryCell(int col, int row) const override {
        const auto it = mryCells.find({col, row});
        return it == mryCells.end() ? std::u16string{} : it->second;
    }
    // Time machine
    [[nodiscard]] bool GetEffAdrWindowRect(WindowRect &rect) const override {
        rect = effAdrRect;
        return effAdrShown;
    }

    /// Pumps so far; `onPump` gets the number of the pump that is running (1 for the first).
    int pumpCount = 0;
    std::function<void(int)> onPump;
    /// Without a window a fast run still pumps only as often as the real one would.
    EscGate fastGate = kProductionFastGate;
    EscGate fastestGate = kProductionFastestGate;
    int stackStrGridTag = 0;
    int mryStackPanelHeight = 84;
    int msgStrGridRowHeight = 18;
    bool mryCheckBoxChecked = false;
    bool stackCheckBoxChecked = false;
    bool scodeCheckBoxChecked = true;
    int editorTopLine = 0;
    int editorLinesInView = 0;
    int speedTrackBarPosition = 0;
    bool minimized = false;
    std::map<std::pair<int, int>, std::u16string> mryCells;
    bool effAdrShown = false;
    WindowRect effAdrRect{};

private:
    std::array<bool, kHostTimerCount> timers_{};
};

} // namespace orvanta
