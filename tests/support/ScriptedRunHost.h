#pragma once
// The main window of a test: a headless window that also records every call in order, so a test
// reads what a learner would have seen, answers IN from its script and fires timers by hand.

#include "seams/HeadlessRunHost.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

/// Records every call in order, answers every box with OK at once, and pumps by calling the
/// test's `onPump` (which may set the stop flag as the Esc key would).
class ScriptedRunHost : public HeadlessRunHost {
public:
    enum class Kind {
        PlainDialog,
        SystemBox,
        OwnedBox,
        Caption,
        HaultToolButton,
        Timer,
        RegGR,
        RegPR,
        RegSP,
        RegFlags, ///< a, b, c = OF, SF, ZF; text = "1" for English
        RegAll,   ///< a = PR, b = SP; the whole snapshot in regSnapshots
        MryRow,
        StackRow,
        StackPanelHeight,
        EffAdr,
        EffAdrVal,
        EffAdrNoWord,
        EffAdrClear,
        ClockLabel,
        AsmViewCall, ///< a = the AsmView, b = its value
        // IN and OUT windows
        InForm,  ///< text = preset, a = language
        OutForm, ///< text = the output
        Beep,
        InReminder, ///< TM: text = the IN text, text2 = the label
    };
    /// One call: texts and numbers as the call gave them (unused ones empty or 0).
    struct Call {
        Kind kind;
        std::u16string text;
        std::u16string text2;
        int a = 0;
        int b = 0;
        int c = 0;
    };

    /// The gates report every pass, no interval, so tests count pumps.
    ScriptedRunHost() {
        fastGate = EscGate{1, Clock::Duration{0}};
        fastestGate = EscGate{1, Clock::Duration{0}};
    }

    void ShowPlainDialog(const std::u16string &text) override;
    void ShowSystemBox(const std::u16string &text, const std::u16string &caption,
                       BoxIcon icon) override;
    void ShowOwnedBox(const std::u16string &text, const std::u16string &caption,
                      BoxIcon icon) override;
    void SetCaption(CaptionSetter setter, const std::u16string &text,
                    const std::u16string &secondText) override;
    void SetHaultToolButtonEnabled(bool enabled) override;
    void SetTimerEnabled(HostTimer timer, bool enabled) override;
    void DspRegGR(int n, int value) override;
    void DspRegPR(int value) override;
    void DspRegSP(int value) override;
    void DspRegFlags(int of, int sf, int zf, Language engFlag) override;
    void DspRegAll(const RegSnapshot &regs) override;
    /// The snapshots DspRegAll was given, in order.
    std::vector<RegSnapshot> regSnapshots;
    void DspWordAtMryRow(int value, int row) override;
    void DspWordAtStackRow(int value, int row) override;
    void SetMryStackPanelHeight(int height) override;
    void DspEffAdrInBox(int address, const std::u16string &label) override;
    void DspValAtEffAdrInBox(int word) override;
    void DspNoWordAtEffAdrInBox() override;
    void ClearEffAdrInBox() override;
    void SetClockLabel(const std::u16string &text, int colour) override;
    void DspAsmView(AsmView view, int value) override;
    /// The AsmView calls in order, as (view, value) pairs.
    [[nodiscard]] std::vector<std::pair<AsmView, int>> AsmViews() const;
    // IN and OUT windows
    /// Answers with the next of `inAnswers`; "" (closed without OK) when none is left.
    std::u16string ShowInForm(const std::u16string &preset, Language lang) override;
    void ShowOutForm(const std::u16string &text) override;

    /// Calls the tick handler of an enabled timer, as the window's message loop would; false when
    /// the timer is off or has no handler.
    bool FireTimer(HostTimer timer);

    [[nodiscard]] const std::vector<Call> &Calls() const { return calls_; }
    /// The recorded calls of one kind, in order.
    [[nodiscard]] std::vector<Call> CallsOf(Kind kind) const;
    void Clear() {
        calls_.clear();
        regSnapshots.clear();
    }

    /// False: calls are not kept, so that an endless run does not fill memory.
    bool recordCalls = true;
    std::array<std::function<void()>, kHostTimerCount> onTick{};
    // IN and OUT windows
    std::deque<std::u16string> inAnswers; ///< texts the input window accepts, in order

    // Run control
    void Beep() override { Record(Kind::Beep); }
    void SetKeyPreview(bool on) override { keyPreview = on; }
    void SetTimerInterval(HostTimer timer, int msec) override {
        timerInterval.at(static_cast<std::size_t>(timer)) = msec;
    }
    void SetEditorReadOnly(bool readOnly) override { editorReadOnly = readOnly; }
    void ClearEditorSelection() override { selectedLine = -1; }
    void SelectScodeLine(int line) override { selectedLine = line; }
    void SetHintModes(char memo, char mry) override { hintModes = {memo, mry}; }
    void SetStateLabel(const std::u16string &text) override { stateLabel = text; }
    void SelectRegRow(int r) override { selectedRegRow = r; }
    void ReadWriteRecentFileAtIniFile() override { ++recentFileWrites; }
    int JumpToMsgLine(int /*col*/, int row) override {
        ++msgLineJumps;
        return row == msgLineRow ? 0 : -1;
    }
    int msgLineRow = -1; ///< the error-grid row that holds a reported line
    int msgLineJumps = 0;

    bool keyPreview = false;
    bool editorReadOnly = false;
    int selectedLine = -1;
    int selectedRegRow = -1;
    int recentFileWrites = 0;
    std::pair<char, char> hintModes{'0', '0'};
    std::u16string stateLabel;
    std::array<int, kHostTimerCount> timerInterval{};

    // Time machine
    void ShowInReminder(const std::u16string &text, const std::u16string &label) override {
        Record(Kind::InReminder, text, label);
    }

private:
    void Record(Kind kind, std::u16string text = {}, std::u16string text2 = {}, int a = 0,
                int b = 0, int c = 0);

    std::vector<Call> calls_;
};

} // namespace orvanta
