#pragma once
// The few conversions between the core's values and Qt's: UTF-16 texts, colours held as BGR and
// the window's fonts, whose Japanese design face is replaced by a CJK face that Linux ships.

#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

namespace orvanta {

[[nodiscard]] QString ToQString(const std::u16string &text);
[[nodiscard]] std::u16string FromQString(const QString &text);

/// A colour value as the window writes it: red in the lowest byte, green, then blue. Values with
/// the high byte 0xFF name a system colour (the low byte its number) and take the palette's.
[[nodiscard]] QColor ColorFromBgr(int bgr);

/// The face used in place of the design's Japanese fixed-width face.
inline constexpr const char *kCjkMonoFamily = "Noto Sans Mono CJK JP";

/// The face used in place of the design's Japanese proportional face.
inline constexpr const char *kCjkPropFamily = "Noto Sans CJK JP";

/// The design's face name mapped to a face Linux has (the Japanese fixed face of `font_face`
/// becomes the CJK mono face, the proportional one the CJK proportional face, the Latin sans the
/// system's sans).
[[nodiscard]] QString MapFontFamily(const std::u16string &name);

/// A Qt font for the model's font: a negative height is the character height in pixels, a
/// positive size is in points; bold as given. `base` supplies what the model leaves open.
[[nodiscard]] QFont FontFromModel(const TFont &font, const QFont &base);
/// The font a widget is given for the model's font: only what the model sets (its face, its
/// size, its weight) is the widget's own, the rest comes from the widget's parent; the default
/// font sets nothing, so the widget shows its parent's font whatever it showed before.
[[nodiscard]] QFont WidgetFontOf(const TFont &font);

/// "Ctrl+Shift+S" as the models write short-cuts, into Qt's key sequence text.
[[nodiscard]] QString ShortCutText(const std::u16string &keys);

/// The model's horizontal text alignment as Qt's.
[[nodiscard]] Qt::Alignment HorizontalOf(TAlignment alignment);

/// A Qt key as the models' key handlers number it (vkReturn, vkEscape, vkF1, letters and digits
/// by their ASCII codes); 0 for a key they do not know.
[[nodiscard]] int VirtualKeyOf(int qtKey);
/// Qt's modifier keys as TShiftFlag bits.
[[nodiscard]] int ShiftFlagsOf(Qt::KeyboardModifiers modifiers);

} // namespace orvanta
