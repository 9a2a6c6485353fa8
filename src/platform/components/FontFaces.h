#pragma once
// The font faces the windows' designs name. A design names a face here and the Qt layer maps the
// same name to a face the desktop has, so a face is spelt once.

namespace orvanta::font_face {

/// The proportional Japanese face: the dialogs and the run's windows.
inline constexpr char16_t kJapaneseProportional[] = u"ＭＳ Ｐゴシック";
/// The fixed-pitch Japanese face: the grids, the editor and the counters of the time machine.
inline constexpr char16_t kJapaneseFixed[] = u"ＭＳ ゴシック";
/// The fixed-pitch Japanese face by its Latin name: the printouts.
inline constexpr char16_t kJapaneseFixedLatin[] = u"MS Gothic";
/// The Latin sans face of the end notice and of two settings dialogs.
inline constexpr char16_t kLatinSans[] = u"Tahoma";

} // namespace orvanta::font_face
