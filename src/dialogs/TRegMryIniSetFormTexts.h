#pragma once
// The texts of the initial-values dialog: its caption, the items of the three groups in both
// languages, the hints (shown in its status bar), the explanation of MsgMemo, the messages of its
// typed-value check and the question of its OK.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::reg_mry_ini_texts {

/// The five items of a group in Japanese and in English.
using GroupItems = Bilingual<std::array<std::u16string_view, 5>>;

extern const JaEn kCaption;
/// Memory, DS areas, registers: the group captions (the same in both languages), their items.
inline constexpr std::array<std::u16string_view, 3> kGroupCaptions = {u"Memory Area", u"DS",
                                                                      u"General Registers"};
extern const std::array<GroupItems, 3> kItems;

inline constexpr std::u16string_view kOkCaption = u"O&K";
inline constexpr std::u16string_view kCancelCaption = u"&Cancel";
inline constexpr JaEn kApplyCaption = {u"適用 (&A)", u"&Apply"};
inline constexpr std::u16string_view kHelpCaption = u"&Help";

extern const JaEn kOkHint;
extern const JaEn kCancelHint;
/// The Apply button's, the same in both languages.
extern const std::u16string_view kApplyHint;
/// Per group: the group's hint, its edit's hint, its five items' hints.
extern const std::array<JaEn, 3> kGroupHints;
extern const std::array<JaEn, 3> kEditHints;
extern const std::array<std::array<JaEn, 5>, 3> kItemHints;

extern const std::array<std::u16string_view, 16> kMsgMemoJpn;
extern const std::array<std::u16string_view, 4> kMsgMemoEng;

extern const std::u16string_view kEmptyMsg;
extern const std::u16string_view kNoDigitsMsg;
/// The question of OK: title; then the group's caption, kConfirmCorrected, the final text,
/// kConfirmArrow, the text before correction and kConfirmTail.
extern const JaEn kConfirmTitle;
extern const std::u16string_view kConfirmCorrected;
extern const std::u16string_view kConfirmArrow;
extern const std::u16string_view kConfirmTail;

inline constexpr int kHelpContext = 48;
inline constexpr std::u16string_view kHelpKeyword = u"初期化 メモリとレジスタ";

} // namespace orvanta::reg_mry_ini_texts
