#pragma once
// The texts of the initial-values dialog: its caption, the items of the three groups in both
// languages, the hints (shown in its status bar), the explanation of MsgMemo, the messages of its
// typed-value check and the question of its OK.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::reg_mry_ini_texts {

/// The five items of a group in Japanese and in English.
using GroupItems = Bilingual<std::array<std::u16string_view, 5>>;

/// The design's captions, which the dialog is made with: Japanese rows only.
[[nodiscard]] std::span<const CaptionRow> DesignTexts();
/// The texts written each time the dialog comes up: its caption, Apply's English caption (none
/// in Japanese), the buttons' hints and the groups' and edits' hints.
[[nodiscard]] std::span<const CaptionRow> ShownTexts();

/// Memory, DS areas, registers: the group captions (the same in both languages, named also by the
/// question of OK), their items.
inline constexpr std::array<std::u16string_view, 3> kGroupCaptions = {u"Memory Area", u"DS",
                                                                      u"General Registers"};
extern const std::array<GroupItems, 3> kItems;

/// Per group: its five items' hints.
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
