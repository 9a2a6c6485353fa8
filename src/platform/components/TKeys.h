#pragma once
// Keys as the window's handlers receive them: the virtual key code of the key pressed and the
// modifier keys held with it.

namespace orvanta {

/// The modifier keys held with a key or a click, and the mouse buttons held through a mouse move
/// (bit flags).
enum TShiftFlag : int {
    ssNone = 0,
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
/// Any mouse button held.
inline constexpr int ssMouseButtons = ssLeft | ssRight | ssMiddle;

/// Virtual key codes the handlers test.
inline constexpr int vkReturn = 13;
inline constexpr int vkEscape = 27;
inline constexpr int vkF1 = 112;
/// The forced end's key.
inline constexpr int vkF9 = 120;
/// The "+" / "=" key of the main keyboard block.
inline constexpr int vkOemPlus = 187;

} // namespace orvanta
