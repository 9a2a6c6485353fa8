// Texts and hints of the time-machine settings dialog, Japanese and English. The two message
// labels stay Japanese in English mode: they speak of the machines the settings suit.

#include "ui/TRollBackSetteiForm.h"

namespace orvanta {

const TRollBackSetteiForm::Texts &TRollBackSetteiForm::TextsOf(Language lang) {
    static const Texts ja{
        u"ロールバック機能の設定",
        u"Windows 7, 10, 11 では常時電源をＯＮ にする。",
        u"Win95 など旧式のＰＣではタイムマシンを使う時だけ電源をＯＮ にする。",
        u"Power Supply",
        u"The maximum step number to go back in time.",
        u"|（推奨）",
        u"|メモリ節約用設定",
        u"|",
        u"|PC搭載メモリ容量が小さい場合に選択します。",
    };
    static const Texts en{
        u"Rollback Function Settings",
        u"Windows 7, 10, 11 では常時電源をＯＮ にする。",
        u"Win95 など旧式のＰＣではロールバック機能を使う時だけ電源をＯＮ にする。",
        u"Power Supply",
        u"The maximum step number to go back in time.",
        u"|(Recommended)",
        u"|",
        u"|For Windows XP, and the later OS's.",
        u"|For Windows 95.",
    };
    return Bilingual<const Texts &>{ja, en}.Pick(lang);
}

} // namespace orvanta
