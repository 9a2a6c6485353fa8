// Captions and hints of the roll-back control box, Japanese and English.

#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

const TTMCtrlBoxForm::Texts &TTMCtrlBoxForm::TextsOf(Language lang) {
    static const Texts ja{
        u"ロールバック コントローラー",
        u"TM 起動時からの時間差",
        u"クロック（時間）を",
        u"進める",
        u"過去にもどす",
        u"*",
        u"|時間（１クロック）を進める。",
        u"|時間（１クロック）を過去にもどす。",
        u"|時間差（起動時基準）",
        u"|「進める」ボタンを押した回数：もしも５ならば、Forwardsボタンを押した全回数が５回であ"
        u"ることを表す。",
        u"|「過去へもどる」ボタンを押した回数：もしも７ならば、Backwardsボタンを押した全回数が"
        u"７回であることを表す。",
        u"|（「進める」回数）引く（「過去へもどる」回数）：ロールバック機能を起動した時をゼロと"
        u"して現在の時間差を表す。",
    };
    static const Texts en{
        u"Roll Back (Clock) Control Box",
        u"Time Differeces",
        u"Time goes",
        u"&Forwards",
        u"&Backwards",
        u"by one clock.",
        u"|Go forwards one clock cycle.",
        u"|Go backwards one clock cycle.",
        u"|Time Differeces:",
        u"|All the numbers of Forward Steps",
        u"|All the numbers of Backward Steps",
        u"|((Nr of Forward Steps)-(Nr of Backward Steps))",
    };
    return Bilingual<const Texts &>{ja, en}.Pick(lang);
}

} // namespace orvanta
