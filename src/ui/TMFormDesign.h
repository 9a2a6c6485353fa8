#pragma once
// The main window's design beyond its models, as data a widget layer reads: the tool bar's order
// and separators, the grids' scroll bars and pop-up menus, the control that lies beneath the
// controls it frames, the least heights of the panels along the top and bottom, the grids that
// show lower rows in a short window, the keys, and the window's size. The parents, edges and
// places of the controls are in the models themselves (`TMForm`'s design sets them).

#include <span>
#include <string_view>

namespace orvanta {

class TMForm;
class TToolButton;

/// A place on the tool bar; the table registers the window's tool buttons.
struct DesignToolButton {
    TToolButton TMForm::*button; ///< null: a separator
};

/// The scroll bars a grid shows (the others show both when needed).
struct DesignScrollBars {
    std::u16string_view name;
    bool horizontal;
    bool vertical;
};

/// The pop-up menu a right click on a grid opens.
struct DesignGridPopup {
    std::u16string_view grid;
    std::u16string_view popup;
};

/// The least height of a panel or grid of the window, in rows of a grid: in a short window the
/// panels along the top and bottom give up height down to theirs, so that the grids between
/// keep theirs.
struct DesignLeastRows {
    std::u16string_view name;
    std::u16string_view grid;
    int rows;
};

/// A key of the window: the command it runs, or a menu item that carries no command.
struct DesignShortCut {
    std::u16string_view name;
    std::u16string_view keys; ///< "Ctrl+Shift+S" and the like
};

[[nodiscard]] std::span<const DesignToolButton> DesignToolButtons();
/// Every key of the window, as the start-up gives it (before the items are linked to commands).
[[nodiscard]] std::span<const DesignShortCut> DesignShortCuts();
[[nodiscard]] std::span<const DesignScrollBars> DesignGridScrollBars();
[[nodiscard]] std::span<const DesignGridPopup> DesignGridPopups();
/// Controls that frame siblings made before them, and so lie beneath those.
[[nodiscard]] std::span<const std::u16string_view> DesignBeneathSiblings();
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
