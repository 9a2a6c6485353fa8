/*
 * Holds the captions, items and hints of the style dialog as constant tables. The design rows fill
 * only the Japanese column and the shown rows only the English one, so writing the second table
 * over the first changes just the captions that have a translation.
 */
#include "dialogs/TStyleSetFormTexts.h"

namespace orvanta::style_set_texts {

namespace {

// clang-format off
const CaptionRow kDesign[] = {
    {u"TStyleSetForm", {}, u"表示スタイルの設定"},
    {u"MryDspStyleRadioGroup", {}, u"メモリ領域の表示スタイル"},
    {u"AppliedBitBtn", {}, u"適用する(&A)"},
    {u"OkBitBtn", {}, u"O&K"},
    {u"CancelBitBtn", {}, u"キャンセル(&C)"},
    {u"HelpBitBtn", {}, u"&Help"},
};

const CaptionRow kShown[] = {
    {u"MryDspStyleRadioGroup", u"Display Style in Memory Area.", {}},
    {u"AppliedBitBtn", u"&Apply", {}},
    {u"CancelBitBtn", u"&Cancel", {}},
};
// clang-format on

} // namespace

std::span<const CaptionRow> DesignTexts() {
    return kDesign;
}

std::span<const CaptionRow> ShownTexts() {
    return kShown;
}

// Each item shows the same bits, 0101 0110, in its own style: 0 is the hollow shape and 1 the
// filled one.
const std::array<std::u16string_view, 3> kItems = {u"　0101 0110 （推奨）", u"　○●○● ○●●○",
                                                   u"　□■□■ □■■□"};

const std::array<std::u16string_view, 3> kItemHints = {
    u"通常はこちらの設定を推奨します。",
    u"図形の回転の問題を考えるときにこちらを選ぶと効果的です。 "
    u"ヘルプを開くとどのように効果的であるかがわかります。",
    u"",
};

const std::u16string_view kFlagNotSet =
    u"Error: TSytleSetForm::iStyleFlag has not been set yet!\nThe default 3 is used.";

} // namespace orvanta::style_set_texts
