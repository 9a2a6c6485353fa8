#pragma once
// Every call the machine and the run control make into the main window while a program runs:
// the boxes of the stops, the caption, the stop button, the timers, the event pump, the register,
// memory and stack rows and the effective-address window. The Qt window implements it; a program
// without a window installs HeadlessRunHost, and tests a recording double.

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <array>
#include <string>

namespace orvanta {

/// The icon of a box; the platform's plain dialog has none.
enum class BoxIcon { None, Information, Warning, Error };

/// Which of the main window's caption setters builds the caption from the two texts.
enum class CaptionSetter {
    Full,   ///< the full title, the file name, the text and the second text
    Comet2, ///< the machine's title, the file name and the text; the second text is kept aside
    Casl2,  ///< the assembler's title, the file name and the text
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

/// A machine's registers as the register grid shows them all at once, with the machine's
/// message language.
struct RegSnapshot {
    int PR = 0;
    std::array<int, 8> GR{};
    int OF = 0;
    int SF = 0;
    int ZF = 0;
    int SP = 0;
    Language EngFlag = Language::Japanese;
};

/// The main window's view routines an assembly or a run start calls (they only redraw).
enum class AsmView {
    MsgWarnPanelHeight, ///< value: the new height
    DspStackStrGrid,
    DspMryStrGrid,
    SelectMryRowsOfInstr,       ///< value: PR
    SelectStackStrGridRowOfAdr, ///< value: SP
    ScrollMryStrGridToRow,      ///< value: PR
    ScrollStackStrGridToAdr,    ///< value: SP
    SelectScodeLineOfAdr,       ///< value: PR
    RunFastHintWindow,          ///< value: 1 fast, 2 fastest
    RunFastHintWindowClosed,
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
    /// The flag row in the machine's message language.
    virtual void DspRegFlags(int of, int sf, int zf, Language engFlag) = 0;
    /// Every row of the register grid at once, from a machine about to go.
    virtual void DspRegAll(const RegSnapshot &regs) = 0;
    /// One word into a row of the memory grid (row = address).
    virtual void DspWordAtMryRow(int value, int row) = 0;
    /// One word into a row of the stack grid (row = address - comet2::kStackGridFirstAdr).
    virtual void DspWordAtStackRow(int value, int row) = 0;

    /// The stack grid's tag, the once-per-machine flag of the stack panel's enlargement.
    [[nodiscard]] virtual int GetStackStrGridTag() const = 0;
    virtual void SetStackStrGridTag(int tag) = 0;
    /// Height in pixels of `MryStackPanel`.
    [[nodiscard]] virtual int GetMryStackPanelHeight() const = 0;
    virtual void SetMryStackPanelHeight(int height) = 0;

    /// The effective-address window: the address with its label text, the word at it, no word
    /// (an address where the machine keeps no memory), or blank.
    virtual void DspEffAdrInBox(int address, const std::u16string &label) = 0;
    virtual void DspValAtEffAdrInBox(int word) = 0;
    virtual void DspNoWordAtEffAdrInBox() = 0;
    virtual void ClearEffAdrInBox() = 0;

    /// The clock label `jKazuLabel`: its text and colour value.
    virtual void SetClockLabel(const std::u16string &text, int colour) = 0;

    /// Height in pixels of a line of the editor's font.
    [[nodiscard]] virtual int GetLineHeight() const = 0;

    // Views refreshed by an assembly and the run starts
    /// One view routine of the main window, with its number (height, position, mode).
    virtual void DspAsmView(AsmView /*view*/, int /*value*/) {}
    /// Default row height of MsgStrGrid in pixels.
    [[nodiscard]] virtual int GetMsgStrGridRowHeight() const { return 18; }
    /// Whether MryCheckBox (follow PR in the memory grid) is checked.
    [[nodiscard]] virtual bool IsMryCheckBoxChecked() const { return false; }
    /// Whether StackCheckBox (follow SP in the stack grid) is checked.
    [[nodiscard]] virtual bool IsStackCheckBoxChecked() const { return false; }
    /// Whether ScodeCheckBox (follow PR in the editor) is checked.
    [[nodiscard]] virtual bool IsScodeCheckBoxChecked() const { return true; }
    /// The editor's first shown line (from 0) and how many lines it shows.
    virtual void GetEditorLinesInView(int &first, int &count) const {
        first = 0;
        count = 0;
    }
    /// Position of SpeedTrackBar.
    [[nodiscard]] virtual int GetSpeedTrackBarPosition() const { return 0; }

    // IN and OUT windows
    /// The modal input window of the IN macro, its edit preset with `preset` and its texts in
    /// language `lang`; the text accepted with OK, or "" when the window was closed any other
    /// way.
    [[nodiscard]] virtual std::u16string ShowInForm(const std::u16string &preset,
                                                    Language lang) = 0;
    /// The modal output window of the OUT macro showing `text`; returns when it is closed.
    virtual void ShowOutForm(const std::u16string &text) = 0;

    // Run control
    /// The platform's beep.
    virtual void Beep() {}
    /// Whether the main window is minimised; the run actions do nothing then.
    [[nodiscard]] virtual bool IsMinimized() const { return false; }
    /// The window sees keys before its controls (the Esc key during a fast run).
    virtual void SetKeyPreview(bool /*on*/) {}
    virtual void SetTimerInterval(HostTimer /*timer*/, int /*msec*/) {}
    /// Column `col` of memory-grid row `row` (column 0 the breakpoint mark, 8 the counter).
    virtual void SetMryCell(int /*col*/, int /*row*/, const std::u16string & /*text*/) {}
    [[nodiscard]] virtual std::u16string GetMryCell(int /*col*/, int /*row*/) const { return {}; }
    /// The editor: read-only or writable (writable also clears its modified flag), no
    /// selection, one source line selected.
    virtual void SetEditorReadOnly(bool /*readOnly*/) {}
    virtual void ClearEditorSelection() {}
    virtual void SelectScodeLine(int /*line*/) {}
    /// Hint modes of the editor and the memory grid ('0'..'3').
    virtual void SetHintModes(char /*memo*/, char /*mry*/) {}
    /// The state label's text (blank to stop showing it).
    virtual void SetStateLabel(const std::u16string & /*text*/) {}
    /// The register row of GR r selected after a clock (-1: back to the first cell).
    virtual void SelectRegRow(int /*r*/) {}
    /// Puts the current file first in the recent-file list.
    virtual void ReadWriteRecentFileAtIniFile() {}
    /// Selects in the editor the line a cell of the error grid reports: 0 done, -1 none there.
    virtual int JumpToMsgLine(int /*col*/, int /*row*/) { return -1; }
    // Time machine
    /// The input window as a reminder: its edit holds `text`, OK and Help are disabled and its
    /// label reads `label` in blue; closing it gives nothing back.
    virtual void ShowInReminder(const std::u16string & /*text*/, const std::u16string & /*label*/) {
    }
    /// Screen rectangle of a window, for placing the control box.
    struct WindowRect {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    /// The effective-address window's rectangle; false when it is not on screen.
    [[nodiscard]] virtual bool GetEffAdrWindowRect(WindowRect & /*rect*/) const { return false; }
};

/// The gates of the real window: a fast run pumps every 1,024 instructions once 10 ms have
/// passed; the fastest run once 20 ms have passed, so Esc ends even an endless program before
/// a learner feels the wait, at a cost its speed does not show (a look at the clock per 1,024
/// instructions, an idle pump per 20 ms).
inline constexpr EscGate kProductionFastGate{1024, std::chrono::milliseconds(10)};
inline constexpr EscGate kProductionFastestGate{1024, std::chrono::milliseconds(20)};

/// The run host installed now: the window's, a test's, or the headless default.
[[nodiscard]] inline RunHost &Host() {
    return Current<RunHost>();
}

} // namespace orvanta
