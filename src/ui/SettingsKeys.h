#pragma once
// The numeric keys of the settings file, each with its default and the values that make sense for
// it: the one home of both for the window, the controller and the dialogs that read them. A value
// outside its range (a hand-edited file, another program's) reads as the key's correction, so a
// broken value never reaches the window and is not written back.

#include "platform/SettingsStore.h"
#include "platform/Text.h"

#include <limits>
#include <string>
#include <string_view>

namespace orvanta::settings_keys {

/// A colour as the file keeps it: a system colour (#FF000000 and its number, stored negative) or
/// blue, green and red in the low three bytes.
inline constexpr int kColourMin = -16777216;
inline constexpr int kColourMax = 0xFFFFFF;
/// A flag that is only carried from the start to the close.
inline constexpr int kCarriedFlagMax = 15;
/// A place on a screen.
inline constexpr int kScreenMin = -32768;
inline constexpr int kScreenMax = 32767;

/// The interface language as the file keeps it ([MForm] Lang): "JPN" or "ENU".
[[nodiscard]] inline std::u16string StoredLanguage(Language lang) {
    return Pick(lang, u"JPN", u"ENU");
}
/// The language such a text names: "JPN" is Japanese, any other text English.
[[nodiscard]] inline Language LanguageOfStored(std::u16string_view text) {
    return text == u"JPN" ? Language::Japanese : Language::English;
}

inline constexpr IntKey kTimeFunction{u"MForm", u"TimeFunction", 0, 0, 2};
/// The highest index of the recent list: below 5 or above 9 it is 9.
inline constexpr IntKey kMaxItemNr{u"OpenMenu2", u"MaxItemNr", 9, 5, 9};
inline constexpr IntKey kTabUnits{u"Memo", u"dbUnitKazuATab", 16, 1, 64};
inline constexpr IntKey kMemoColor{u"Memo", u"Color", -16777211, kColourMin, kColourMax};
inline constexpr IntKey kSelectedSelMode{u"Memo", u"SelectedSelMode", 1, 0, kCarriedFlagMax};
inline constexpr IntKey kFontCharset{u"Memo->Font", u"Charset", 1, 0, 255};
/// The editor's font in points: readable, and no larger than the font dialog's sizes.
inline constexpr IntKey kFontSize{u"Memo->Font", u"Size", 14, 6, 72};
inline constexpr IntKey kFontColor{u"Memo->Font", u"Color", 0, kColourMin, kColourMax};
inline constexpr IntKey kMemoColorFlag{u"DspStyle", u"MemoColorFlag", 2, 0, kCarriedFlagMax};
inline constexpr IntKey kStyleFlag{u"DspStyle", u"StyleFlag", 3, 0, kCarriedFlagMax};
/// Outside the track bar's range the position is 4, one step slower than the default.
inline constexpr IntKey kTrackBarPosition{.section = u"SpeedTrackBar",
                                          .key = u"Position",
                                          .byDefault = 5,
                                          .min = 0,
                                          .max = 10,
                                          .outside = 4};
inline constexpr IntKey kMryDspStyle{u"MryDspStyleRadioGroup", u"ItemIndex", 0, 0, 2};
inline constexpr IntKey kBinCodeOffsetChoice{u"OffsetPoint", u"BinCodeOffsetRadioGroupItemIndex", 0,
                                             0, 2};
inline constexpr IntKey kStackAreaOffsetChoice{u"OffsetPoint",
                                               u"StackAreaOffsetRadioGroupItemIndex", 0, 0, 2};
/// The editor panel's width: a narrower or wider one takes the nearest allowed width.
inline constexpr IntKey kMemoPanelWidth{.section = u"MemoPanel",
                                        .key = u"Width",
                                        .byDefault = 500,
                                        .min = 100,
                                        .max = 700,
                                        .nearest = true};
/// The time machine's records: any number the file holds is kept (the settings dialog offers 10,
/// 100, 1000 and 10000), up to 10000, which keeps the history's memory small.
inline constexpr IntKey kMaxRBKazu{u"TimeGoesBack", u"MaxRBKazu", 100, 1, 10000};
inline constexpr IntKey kEffAdrLeft{u"DspEffAdrCntForm", u"PosLeft", 0, kScreenMin, kScreenMax};
inline constexpr IntKey kEffAdrTop{u"DspEffAdrCntForm", u"PosTop", 0, kScreenMin, kScreenMax};

/// An initial-value choice (memory, DS areas, registers) of `section`: one of five.
[[nodiscard]] constexpr IntKey ShokikaChoiceKey(std::u16string_view section,
                                                std::u16string_view key) {
    return {section, key, 0, 0, 4};
}
/// An initial-value choice as the initial-values dialog keeps it, from the older section when the
/// dialog has never written the key; outside 0 to 4 it is 0, as the dialog corrects it. The start
/// and the dialog read it alike, so that the dialog shows the choice the machine fills with.
[[nodiscard]] inline int ReadShokikaChoice(const SettingsStore &ini, std::u16string_view key) {
    const int older = ini.ReadInteger(ShokikaChoiceKey(u"RegMrySetForm", key));
    const IntKey dialogs = ShokikaChoiceKey(u"RegMryIniSetForm", key);
    return dialogs.Corrected(ini.ReadInteger(dialogs.section, dialogs.key, older));
}
/// The number of an initial value typed in the initial-values dialog: any number, of which the
/// machine's fills take the low 16 bits.
[[nodiscard]] constexpr IntKey ShokikaValueKey(std::u16string_view key) {
    return {u"RegMryIniSetForm", key, 0, std::numeric_limits<int>::min(),
            std::numeric_limits<int>::max()};
}

} // namespace orvanta::settings_keys
