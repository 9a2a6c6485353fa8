#pragma once
// Where the learner asked a fast run to stop: the box that answers the stop says so.

#include <cstdint>

namespace orvanta {

/// The Esc key (the halt button sends it, and Esc in the IN or OUT window is the same key), or
/// the IN or the OUT window closed another way (F9, its close box).
enum class StopFrom : std::uint8_t { EscKey, InWindow, OutWindow };

} // namespace orvanta
