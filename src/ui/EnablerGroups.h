#pragma once
// The groups of run controls that the enabler's codes switch together, one column of its table
// each, and the controls of each group. The window keeps them here once: the enabler and its
// tests read the same groups.

#include <array>

namespace orvanta {

class TComponent;
class TMForm;

/// The groups in the order of a code's states; `kGroupKazu` counts them and is no group.
enum class EnablerGroup { AS, OS, AG, KX, RF, RRF, ASM, EA, RWM, RWR, TMB, RB, HT, kGroupKazu };

/// The number of groups, and so of states in each code's row.
inline constexpr int kGroupKazu = static_cast<int>(EnablerGroup::kGroupKazu);

/// The controls of a group: a tool button and its menu item (one command), or one of them and a
/// null. The count is no group: its controls are two nulls, with an internal error.
[[nodiscard]] std::array<TComponent *, 2> ControlsOf(TMForm &f, EnablerGroup group);

} // namespace orvanta
