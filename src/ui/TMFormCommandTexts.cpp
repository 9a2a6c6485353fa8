/*
 * Defines the fixed texts that the main window's commands show: state labels, refusal messages
 * with their captions, and help keywords. The JaEn pairs are written Japanese first, then English,
 * so swapping two initialisers would swap the languages without a compile error. The header has to
 * be included before the definitions: its extern declarations give these const objects external
 * linkage, which a const at namespace scope otherwise lacks, and without them other files could
 * not link to the texts.
 */
#include "ui/TMFormCommandTexts.h"

namespace orvanta::command_texts {

const JaEn kAssembled = {u"  アセンブル済み ", u"  Assembled! "};
const JaEn kOneStepLabel = {u"  ステップ 実行中(F6) ", u"     Run one step (F6)"};
const JaEn kFastRunLabel = {u"  高速実行中 ", u"     Run fast"};
const JaEn kFastestRunLabel = {u"  最速実行中", u"     Run the fastest"};
// A single text rather than a pair, so it reads the same in both languages.
const std::u16string_view kOpenWhileRunning =
    u"You cannnot open a file now.\nBecause COMET2 is running.\n\nFileOpenBeforeExecute(Sender)";
const JaEn kRegRewriteRefused = {
    u"現在レジスタの書き直しはできません。 レジスタの書き直しにはタイミングがあります。 "
    u"「ステップ実行」 時の 「一時停止」 中にレジスタの書き直しができます。\n注意： CASL2 "
    u"の学習の初期において、この手法の多用は推奨しません。 "
    u"どうしても必要な時に用いると効果を発揮します。\nA2600111",
    u"You cannot rewrite a value of the general register at present. It is during a temporary "
    u"pause of the comet2 by \"Auto Run Step by Step\" that you can rewrite it manually. "
    u"A2600222"};
// Parallel to kRegRewriteRefused, and the one caption below is worded for both. In each of the two
// messages the trailing code ends in 111 for Japanese and 222 for English.
const JaEn kMryRewriteRefused = {
    u"現在メモリの書き直しはできません。 メモリの書き直しにはタイミングがあります。 "
    u"「ステップ実行」 時の 「一時停止」 中にメモリの書き直しができます。\n注意： CASL2 "
    u"の学習の初期において、この手法の多用は推奨しません。  "
    u"どうしても必要な時に用いると大きな効果を発揮します。\n6300111",
    u"You cannot rewrite a value of the memory at present. It is during a temporary pause of "
    u"the come2 by \"Auto Run Step by Step\" that you can rewrite it manually.  6300222"};
const JaEn kRewriteRefusedCaption = {u"注意", u"Note"};
const JaEn kTimeMachineOff = {
    u"Time Machine の電源が Ｏｆｆ になっています。\nメインメニューの「Time Machine "
    u"の設定」にある「電源」ボタンをＯＮ にした後、再試行願います。 Time Machine "
    u"機能はメモリを多く使います。　このため、Windows 95 などの旧式のＰＣではTime Machine "
    u"を必要なときだけ接続して、通常は切り離すための処置です。",
    u"Power Supply of the Time Machine is OFF at present.\nThe Time Machine takes effect after "
    u"the Power Supply turns ON.Please turn the Power Supply on in \"Time Machine Settings\" "
    u"menu,  This keeps such an old PC's as Windows 95 from falling into \"out of order\" "
    u"because of a big amout of memory consumption."};
const JaEn kTimeMachineOffCaption = {u"もういちど", u"Try it once again!"};
const JaEn kTimeMachineNoRun = {
    u"ロールバック機能は、実行中または一時停止中のプログラムを過去に戻します。\n"
    u"いまは実行中のプログラムがありません。「実行」（F5）でプログラムを実行してから、"
    u"もう一度起動してください。",
    u"Roll Back takes a running or paused program back in time.\n"
    u"No program is running now. Start one with Run (F5), then start Roll Back again."};
const JaEn kTimeMachineNoRunCaption = {u"ロールバック機能の起動", u"Roll Back"};

// The keywords are plain strings; only the specification has one for each language, told apart by
// the constant's name.
const std::u16string_view kHelpKeywordRun = u"実行";
const std::u16string_view kHelpKeywordStart = u"はじめに Orvanta";
const std::u16string_view kHelpKeywordSpecEnu = u"Index of Specifications";
const std::u16string_view kHelpKeywordSpecJpn = u"ハードウェアの仕様";

} // namespace orvanta::command_texts
