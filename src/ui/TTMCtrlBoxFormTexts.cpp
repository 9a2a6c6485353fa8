// Captions and hints of the roll-back control box, English and Japanese.

#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

namespace {

// Marks a row that fills a component's hint instead of its caption. A component may therefore have
// two rows, as MsgLabel does, and the hint texts begin with "|" because the part after it is the
// long hint for the status bar.
constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kRows[] = {
    {u"TMCtrlBoxForm", u"Roll Back (Clock) Control Box", u"ロールバック コントローラー"},
    {u"MsgLabel", u"Time Differeces", u"TM 起動時からの時間差"},
    {u"TimeGoesLabel", u"Time goes", u"クロック（時間）を"},
    {u"TimeGoesForwardBitBtn", u"&Forwards", u"進める"},
    {u"TimeGoesBackBitBtn", u"&Backwards", u"過去にもどす"},
    {u"OneClockLabel", u"by one clock.", u"*"},
    {u"TimeGoesForwardBitBtn", u"|Go forwards one clock cycle.", u"|時間（１クロック）を進める。", kHint},
    {u"TimeGoesBackBitBtn", u"|Go backwards one clock cycle.", u"|時間（１クロック）を過去にもどす。", kHint},
    {u"MsgLabel", u"|Time Differeces:", u"|時間差（起動時基準）", kHint},
    {u"ForwardStepLabel", u"|All the numbers of Forward Steps",
     u"|「進める」ボタンを押した回数：もしも５ならば、Forwardsボタンを押した全回数が５回であ"
     u"ることを表す。", kHint},
    {u"BackwardStepLabel", u"|All the numbers of Backward Steps",
     u"|「過去へもどる」ボタンを押した回数：もしも７ならば、Backwardsボタンを押した全回数が"
     u"７回であることを表す。", kHint},
    {u"AllStepKazuLabel", u"|((Nr of Forward Steps)-(Nr of Backward Steps))",
     u"|（「進める」回数）引く（「過去へもどる」回数）：ロールバック機能を起動した時をゼロと"
     u"して現在の時間差を表す。", kHint},
};
// clang-format on

} // namespace

// The constructor writes the Japanese column from this table, and SetTMCtrlBoxCaptions writes it
// again in the main window's language at each showing.
std::span<const CaptionRow> TTMCtrlBoxForm::TextTable() {
    // The span takes its length from the array, so a new row needs no count, and it points at
    // static storage, not at a copy.
    return kRows;
}

} // namespace orvanta
