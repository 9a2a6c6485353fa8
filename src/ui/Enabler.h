#pragma once
// Which run-related tool buttons and menu items are enabled, as a plain model the window draws
// from. One letter per situation of a run switches them; the memory grid asks it whether it may
// take clicks.

#include <array>
#include <cstddef>
#include <string>

namespace orvanta {

/// The run-related controls. A tool button and its menu item share one entry.
enum class RunControl : std::size_t {
    Assemble,
    AutoStep,
    OneStep,
    Again,
    Kill,
    Hault, ///< the stop button of the fast run
    FastRun,
    FastestRun,
    EffAdr,     ///< the three effective-address controls
    RewriteMry, ///< the memory rewrite item
    RewriteReg, ///< the register rewrite item
    TimeMachine,
    RollBack,
    Count,
};

class TEnabler {
public:
    TEnabler() { Apply('i', u"TEnabler()"); }

    /// Switches the controls for a situation: "j" auto step started, "a" resumed, "t" paused,
    /// "F"/"R" fast or fastest run started, "i"/"x" idle. Another letter shows "Error of else!"
    /// with the caller text and changes nothing.
    void Apply(char letter, const std::u16string &caller);

    [[nodiscard]] bool IsEnabled(RunControl c) const {
        return enabled_.at(static_cast<std::size_t>(c));
    }
    /// The last letter applied.
    [[nodiscard]] char Letter() const { return letter_; }

private:
    void Set(RunControl c, bool on) { enabled_.at(static_cast<std::size_t>(c)) = on; }
    void SetAll(bool on) { enabled_.fill(on); }

    std::array<bool, static_cast<std::size_t>(RunControl::Count)> enabled_{};
    char letter_ = 'i';
};

} // namespace orvanta
