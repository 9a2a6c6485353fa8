#pragma once
// Where an owner-drawn cell paints: a rectangle to fill and a text to write, in colours of the
// window's kind (BGR, or a system colour). The widget layer draws it with its painter; tests
// record it.

#include "platform/components/TComponent.h"

#include <string>

namespace orvanta {

/// A rectangle in a control's pixels: Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};

/// Colours as the window names them (BGR); the system colours carry the high byte 0xFF.
inline constexpr int clNavy = 0x800000;
inline constexpr int clWhite = 0xFFFFFF;
inline constexpr int clBlack = 0x000000;
/// The palette's colour of selected items.
inline constexpr int clHighlight = static_cast<int>(0xFF00000Du);

/// How a grid cell is being drawn (bit flags).
enum TGridDrawState : int { gdNone = 0, gdSelected = 1, gdFocused = 2, gdFixed = 4 };

class TCanvas {
public:
    virtual ~TCanvas() = default;
    /// The brush colour FillRect fills with.
    int BrushColor = clWhite;
    /// The font TextOut writes with; its colour is the text colour.
    TFont Font;
    virtual void FillRect(const TRect &rect) = 0;
    /// Writes the text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const std::u16string &text) = 0;
};

} // namespace orvanta
