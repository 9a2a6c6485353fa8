#pragma once
// The texts of the rewrite-registers dialog: captions, the radio items and their hints, the
// guide of each language, the result and state lines and the boxes. A pair holds the Japanese
// text first.

#include "dialogs/ReEditValStr.h"

#include "platform/Text.h"

#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::rewrite_reg_texts {

/// The captions English mode sets; Japanese mode keeps the design's, all of them (Label2 keeps
/// its Japanese in both languages).
[[nodiscard]] std::span<const CaptionRow> Captions();
/// The hints of the group and of Restore All (the same in both languages).
[[nodiscard]] std::span<const CaptionRow> Hints();
/// The fourteen items and their hints (the same in both languages).
[[nodiscard]] std::span<const std::u16string_view> Items();
[[nodiscard]] std::span<const std::u16string_view> ItemHints();
/// The guide: 17 lines in Japanese, 15 in English.
[[nodiscard]] std::span<const std::u16string_view> Guide(Language lang);

extern const ReEditVariant kVariant;

/// The sentence around the edit: "GR3 " and this, the edit, then Label2's part.
inline constexpr std::u16string_view kOfValue = u"の値を";

inline constexpr JaEn kReady = {u"準備完了", u"The assembler is ready to go!"};
inline constexpr std::u16string_view kRewritten = u"レジスタの値を書き直しました。  ";
inline constexpr std::u16string_view kCheckByEye = u"目視で確認すると安心です。";
inline constexpr std::u16string_view kRewriteDone = u"書き換え完了";
inline constexpr std::u16string_view kRestored = u"すべての値を元に戻しました。";
inline constexpr std::u16string_view kRestoreDone = u"復元完了";
inline constexpr std::u16string_view kInternalError = u"Orvanta 内部のエラー！";
inline constexpr std::u16string_view kIndexOutOfRange =
    u"RegRadioGroup->ItemIndex is out of range.";

/// The cut of a value beyond a 16-bit range.
inline constexpr JaEn kCutCaption = {u"警告", u"Warning!"};
[[nodiscard]] std::u16string CutText(int value, Language lang);

[[nodiscard]] std::u16string NoMachineAtApply();
[[nodiscard]] std::u16string BadItemIndex();
[[nodiscard]] std::u16string NoMachineAtSave();
inline constexpr std::u16string_view kBadOrigIndex =
    u"Error: regNr < 0 || 13 < regNr\nGetOrigRegVal(regNr) returns -999999;\nReWriteRegValFrm, "
    u"994827";
[[nodiscard]] std::u16string BadRestoreIndex(int n);

} // namespace orvanta::rewrite_reg_texts
