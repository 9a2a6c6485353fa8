#pragma once
// Every call the machine and the run control make into the main window while a program runs:
// the boxes of the stops, the caption, the stop button, the timers, the event pump, the register,
// memory and stack rows and the effective-address window. The Qt window implements it; the
// headless ScriptedRunHost records each call so that tests read what a learner would have seen.

#include "platform/Clock.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

/// The icon of a box; the platform's plain dialog has none.
enum class BoxIcon { None, Information, Warning, Error };

/// Which of the main window's caption setters builds the caption from the two texts.
enum class CaptionSetter {
    Full,   ///< the full title, the file name, the text and the second text
    Comet2, ///< the machine's title, the file name and the text; the second text is kept aside
};

/// The window's timers that the core switches.
enum class HostTimer { uTimer, uIN_Timer, StateTimer, MsgTimer };
inline constexpr int kHostTimerCount = 4;

/// How often a fast run looks at the window's messages: after `passes` instructions it reads the
/// steady clock and pumps when `interval` has passed since the last pump.
struct EscGate {
    int passes = 1;
    Clock::Duration interval{0};
};

class RunHost {
public:
    virtual ~RunHost() = default;

    /// The platform's modal dialog with the text and an OK button.
    virtual void ShowPlainDialog(const std::u16string &text) = 0;
    /// A system box without owner window, OK button; waits for OK.
    virtual void ShowSystemBox(const std::u16string &text, const std::u16string &caption,
                               BoxIcon icon) = 0;
    /// A box owned by the main window, OK button; waits for OK.
    virtual void ShowOwnedBox(const std::u16string &text, const std::u16string &caption,
                              BoxIcon icon) = 0;

    /// The main window's caption through one of its setters.
    virtual void SetCaption(CaptionSetter setter, const std::u16string &text,
                            const std::u16string &secondText) = 0;
    /// `HaultToolButton`, enabled while a fast run may be stopped.
    virtual void SetHaultToolButtonEnabled(bool enabled) = 0;
    virtual void SetTimerEnabled(HostTimer timer, bool enabled) = 0;
    [[nodiscard]] virtual bool IsTimerEnabled(HostTimer timer) const = 0;

    /// Lets the window handle its pending messages (the Esc key's handler among them).
    virtual void ProcessMessages() = 0;
    /// The gate of the fast run and of the fastest run.
    [[nodiscard]] virtual EscGate GetEscGate(bool fastestRun) const = 0;

    /// The register grid's rows: GRn, PR, SP and the flag row.
    virtual void DspRegGR(int n, int value) = 0;
    virtual void DspRegPR(int value) = 0;
    virtual void DspRegSP(int value) = 0;
    virtual void DspRegFlags(int of, int sf, int zf) = 0;
    /// One word into a row of the memory grid (row = address).
    virtual void DspWordAtMryRow(int value, int row) = 0;
    /// One word into a row of the stack grid (row = address - 65036).
    virtual void DspWordAtStackRow(int value, int row) = 0;

    /// The stack grid's tag, the once-per-machine flag of the stack panel's enlargement.
    [[nodiscard]] virtual int GetStackStrGridTag() const = 0;
    virtual void SetStackStrGridTag(int tag) = 0;
    /// Height in pixels of `MryStackPanel`.
    [[nodiscard]] virtual int GetMryStackPanelHeight() const = 0;
    virtual void SetMryStackPanelHeight(int height) = 0;

    /// The effective-address window: the address with its label text, the word at it, or blank.
    virtual void DspEffAdrInBox(int address, const std::u16string &label) = 0;
    virtual void DspValAtEffAdrInBox(int word) = 0;
    virtual void ClearEffAdrInBox() = 0;

    /// The clock label `jKazuLabel`: its text and colour value.
    virtual void SetClockLabel(const std::u16string &text, int colour) = 0;

    /// Height in pixels of a line of the editor's font.
    [[nodiscard]] virtual int GetLineHeight() const = 0;
};

/// Records every call in order, answers every box with OK at once, and pumps by calling the
/// test's `onPump` (which may set the stop flag as the Esc key would).
class ScriptedRunHost : public RunHost {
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
        RegFlags,
        MryRow,
        StackRow,
        StackPanelHeight,
        EffAdr,
        EffAdrVal,
        EffAdrClear,
        ClockLabel,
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

    void ShowPlainDialog(const std::u16string &text) override;
    void ShowSystemBox(const std::u16string &text, const std::u16string &caption,
                       BoxIcon icon) override;
    void ShowOwnedBox(const std::u16string &text, const std::u16string &caption,
                      BoxIcon icon) override;
    void SetCaption(CaptionSetter setter, const std::u16string &text,
                    const std::u16string &secondText) override;
    void SetHaultToolButtonEnabled(bool enabled) override;
    void SetTimerEnabled(HostTimer timer, bool enabled) override;
    [[nodiscard]] bool IsTimerEnabled(HostTimer timer) const override;
    void ProcessMessages() override;
    [[nodiscard]] EscGate GetEscGate(bool fastestRun) const override;
    void DspRegGR(int n, int value) override;
    void DspRegPR(int value) override;
    void DspRegSP(int value) override;
    void DspRegFlags(int of, int sf, int zf) override;
    void DspWordAtMryRow(int value, int row) override;
    void DspWordAtStackRow(int value, int row) override;
    [[nodiscard]] int GetStackStrGridTag() const override { return stackStrGridTag; }
    void SetStackStrGridTag(int tag) override { stackStrGridTag = tag; }
    [[nodiscard]] int GetMryStackPanelHeight() const override { return mryStackPanelHeight; }
    void SetMryStackPanelHeight(int height) override;
    void DspEffAdrInBox(int address, const std::u16string &label) override;
    void DspValAtEffAdrInBox(int word) override;
    void ClearEffAdrInBox() override;
    void SetClockLabel(const std::u16string &text, int colour) override;
    [[nodiscard]] int GetLineHeight() const override { return 14; }

    /// Calls the tick handler of an enabled timer, as the window's message loop would; false when
    /// the timer is off or has no handler.
    bool FireTimer(HostTimer timer);

    [[nodiscard]] const std::vector<Call> &Calls() const { return calls_; }
    /// The recorded calls of one kind, in order.
    [[nodiscard]] std::vector<Call> CallsOf(Kind kind) const;
    void Clear() { calls_.clear(); }

    /// Pumps so far; `onPump` gets the number of the pump that is running (1 for the first).
    int pumpCount = 0;
    std::function<void(int)> onPump;
    /// The gates the scripted host reports: every pass, no interval, so tests count pumps.
    EscGate fastGate{1, Clock::Duration{0}};
    EscGate fastestGate{1, Clock::Duration{0}};
    std::array<std::function<void()>, kHostTimerCount> onTick{};
    int stackStrGridTag = 0;
    int mryStackPanelHeight = 84;

private:
    void Record(Kind kind, std::u16string text = {}, std::u16string text2 = {}, int a = 0,
                int b = 0, int c = 0);

    std::vector<Call> calls_;
    std::array<bool, kHostTimerCount> timers_{};
};

/// The gates of the real window: a fast run pumps every 1,024 instructions once 10 ms have
/// passed; the fastest run only every 250 ms, so an endless program can still be stopped.
inline constexpr EscGate kProductionFastGate{1024, std::chrono::milliseconds(10)};
inline constexpr EscGate kProductionFastestGate{1024, std::chrono::milliseconds(250)};

} // namespace orvanta
