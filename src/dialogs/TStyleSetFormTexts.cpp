#include "dialogs/TStyleSetFormTexts.h"

namespace orvanta::style_set_texts {

const JaEn kGroupCaption = {u"メモリ領域の表示スタイル", u"Display Style in Memory Area."};

const std::array<std::u16string_view, 3> kItems = {u"　0101 0110 （推奨）", u"　○●○● ○●●○",
                                                   u"　□■□■ □■■□"};

const std::array<std::u16string_view, 3> kItemHints = {
    u"通常はこちらの設定を推奨します。",
    u"図形の回転の問題を考えるときにこちらを選ぶと効果的です。 "
    u"ヘルプを開くとどのように効果的であるかがわかります。",
    u"",
};

const JaEn kAppliedCaption = {u"適用する(&A)", u"&Apply"};
const JaEn kCancelCaption = {u"キャンセル(&C)", u"&Cancel"};

const std::u16string_view kFlagNotSet =
    u"Error: TSytleSetForm::iStyleFlag has not been set yet!\nThe default 3 is used.";

} // namespace orvanta::style_set_texts
