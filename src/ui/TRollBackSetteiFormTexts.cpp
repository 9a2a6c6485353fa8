// Texts and hints of the time-machine settings dialog, English and Japanese. The two message
// labels stay Japanese in English mode: they speak of the machines the settings suit.

#include "ui/TRollBackSetteiForm.h"

namespace orvanta {

namespace {

constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kRows[] = {
    {u"RollBackSetteiForm", u"Rollback Function Settings", u"ロールバック機能の設定"},
    {u"MsgLabel1", u"Windows 7, 10, 11 では常時電源をＯＮ にする。", u"Windows 7, 10, 11 では常時電源をＯＮ にする。"},
    {u"MsgLabel2", u"Win95 など旧式のＰＣではロールバック機能を使う時だけ電源をＯＮ にする。",
     u"Win95 など旧式のＰＣではタイムマシンを使う時だけ電源をＯＮ にする。"},
    {u"PowerSupplyGroupBox", u"Power Supply", u"Power Supply"},
    {u"RbKazuSetGroupBox", u"The maximum step number to go back in time.", u"The maximum step number to go back in time."},
    {u"Rb1RadioButton", u"|(Recommended)", u"|（推奨）", kHint},
    {u"PowerSupplyGroupBox", u"|", u"|メモリ節約用設定", kHint},
    {u"OnRadioButton", u"|For Windows XP, and the later OS's.", u"|", kHint},
    {u"OffRadioButton", u"|For Windows 95.", u"|PC搭載メモリ容量が小さい場合に選択します。", kHint},
};
// clang-format on

} // namespace

std::span<const CaptionRow> TRollBackSetteiForm::TextTable() {
    return kRows;
}

} // namespace orvanta
