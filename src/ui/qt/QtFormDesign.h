#pragma once
// What the window's widgets need beyond the models: the tool bar's order and separators, the
// place of controls that sit at a fixed place in their panel and the thickness of bars.

#include "platform/components/TComponent.h"

#include <span>
#include <string_view>

namespace orvanta {

/// The place of a control; written into a model only where its size is still 0 x 0 (for an
/// aligned control: where the size along its edge is 0).
struct DesignPlace {
    std::u16string_view name;
    int left, top, width, height;
};

struct DesignToolButton {
    std::u16string_view name; ///< empty: a separator
};

/// The scroll bars a grid shows (the others show both when needed).
struct DesignScrollBars {
    std::u16string_view name;
    bool horizontal;
    bool vertical;
};

/// The least height of a panel or grid of the window, in rows of a grid: in a short window the
/// panels along the top and bottom give up height down to theirs, so that the grids between
/// keep theirs.
struct DesignLeastRows {
    std::u16string_view name;
    std::u16string_view grid;
    int rows;
};

/// Objects without a widget or model (the action list, the dialogs, the application events).
inline constexpr std::u16string_view kPlainObjects[] = {u"ApplicationEvents1", u"ActionList1",
                                                        u"OpenDialog", u"SaveDialog"};

[[nodiscard]] std::span<const DesignPlace> DesignPlaces();
[[nodiscard]] std::span<const DesignToolButton> DesignToolButtons();
[[nodiscard]] std::span<const DesignScrollBars> DesignGridScrollBars();
[[nodiscard]] std::span<const DesignLeastRows> DesignLeastHeights();
/// The machine's grids, whose rows a window too short for the least heights at the design's row
/// height shows lower.
[[nodiscard]] std::span<const std::u16string_view> DesignCompactGrids();
/// The row height of those grids then: a line of their font with a little room.
inline constexpr int kCompactRowHeight = 19;

/// The window's size at design.
inline constexpr int kDesignWidth = 1500;
inline constexpr int kDesignHeight = 930;

} // namespace orvanta
