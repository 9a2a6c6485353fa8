/*
 * Supplies the two-language wording for run times, the stack-overflow box and the notices after a
 * fast run. Many entries are fragments meant to be joined around a number, so their leading and
 * trailing spaces and line breaks are part of the layout. The header has to be included here:
 * without its extern declarations these const objects would have internal linkage and other units
 * could not link to them.
 */
#include "ui/TMainFormTexts.h"

namespace orvanta::mainform_texts {

const JaEn kOneMsecOrLess{u"１ミリ秒以下", u"1 msec or less"};
const JaEn kMsecUnit{u" ミリ秒", u" msec"};
const JaEn kOneSecond{u"1.0 秒", u"1.0 second"};
const JaEn kSecondsUnit{u" 秒", u" seconds"};
const JaEn kEndOfRun{u"実行終了  ", u"End of Run  "};

// Ends in "#", so the limit joined after it needs no "#" of its own.
const JaEn kStackOverHead{
    u"実行を途中中止！\n\nこのシュミレータで用意しているスタックエリアは\n#FFFF=65535 番地 から #",
    u"Termination of COMET2！ Out-of-memory in Stack Area.\n\nThe Stack Area is set between "
    u"#FFFF=65535(dec) and #"};
const JaEn kStackOverMid{u" 番地 までの ", u".   It is "};
const JaEn kStackOverWords{
    u" 個です。\nこの範囲を超えてアクセスしようとしたので実行を中止しました。\nPUSH "
    u"命令の数を減らすなどの工夫修正を加えると改善します。\n\n",
    u" words in all.\n\nYour program was going to access a memory beyoud this stack area.\nA "
    u"small OS(Operating System) has terminated the machine.\nOtherwise, the comet2 will go out "
    u"of control.\nYou might reduce the number of PUSH, POP, or CALL in your code.\n\n"};
const JaEn kStackOverTag{u"\n0EA4203F ", u"  0EA42040\n"};
const JaEn kStackOverCaption{u"OS: COMET2 実行時エラー", u"OS: Error on COMET2 Execution."};

namespace {
constexpr JaEn kCheckTail{u" *\nメモリとレジスタの内容を確認してください。", u"."};
} // namespace

// With a run time of "1.0 second", the English entry [0] reads "The program has come to an end",
// then "in 1.0 second." on the next line.
const std::array<FastRunNotice, 2> kFastRunEnded{{
    {{u"「高速実行」 は 終了しました。\n", u"The program has come to an end\nin "},
     kCheckTail,
     {u"高速実行 終了", u"End of the program"}},
    {{u"「リスク付き最速実行」 は 正常 に終了しました。\n",
      u"The program has safely come to an end\nin "},
     kCheckTail,
     {u"リスク付き最速実行\u3000終了", u"End of the program"}},
}};

const std::array<FastRunNotice, 2> kFastRunStopped{{
    {{u"「高速実行」を強制終了しました。\n", u"The run was stopped\nafter "},
     kCheckTail,
     {u"高速実行 強制終了", u"Program stopped"}},
    {{u"「リスク付き最速実行」を強制終了しました。\n", u"The run was stopped\nafter "},
     kCheckTail,
     {u"リスク付き最速実行\u3000強制終了", u"Program stopped"}},
}};

} // namespace orvanta::mainform_texts
