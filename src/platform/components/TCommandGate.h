#pragma once
// The window's one gate in front of every user command: while a fast run lets the window handle
// its messages, the window refuses every command but the run's stop, so nothing can change what
// the run still uses.

#include <functional>

namespace orvanta {

class TComponent;

/// The gate the window installs; empty: every command passes.
inline std::function<bool(const TComponent &)> &CommandGate() {
    static std::function<bool(const TComponent &)> gate;
    return gate;
}

/// Whether the command (a command, a menu item, a button) may run now.
[[nodiscard]] inline bool CommandAllowed(const TComponent &command) {
    const auto &gate = CommandGate();
    return !gate || gate(command);
}

} // namespace orvanta
