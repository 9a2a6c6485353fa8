/*
 * Holds the wording of the register dialog as constant tables and builds the box texts that carry
 * a value or a place name. The accessors hand out spans over the arrays in the unnamed namespace,
 * so nothing is copied and a span stays usable for the whole run. Item names and item hints belong
 * together by position alone, whereas captions and hints are tied to a component by the name in
 * their row. The message builders return new strings; SaveOrigRegVals and RestoreOneReg pass
 * theirs to ReportInternalError.
 */
#include "dialogs/ReWriteRegValForm/TReWriteRegValFormTexts.h"

#include "platform/Text.h"

namespace orvanta::rewrite_reg_texts {

namespace {

// Each row is component name, English text, Japanese text, the reverse of the JaEn pairs, which
// put Japanese first. Label2 has an empty English column because its Japanese stays in both
// languages.
constexpr CaptionRow kCaptions[] = {
    {u"ReWriteRegValForm", u"To ReWrite a value of General Register.", u"レジスタの値を書き直す"},
    {u"RegRadioGroup", u"General Registers", u"レジスタの選択"},
    {u"SetBitBtn", u"&Apply", u"適用する"},
    {u"RestoreAllRegsBitBtn", u"&Restore All", u"すべて元に戻す(&R)"},
    {u"CloseBitBtn", u"&Close", u" 閉じる(&X)"},
    {u"Label2", {}, u"に強制的に書き直す。"},
};

// The hints read the same in both languages.
constexpr std::u16string_view kGroupHint = u"|値を書き換えるレジスタを選択します。";
constexpr std::u16string_view kRestoreHint =
    u"|レジスタの値を復元できます。 "
    u"このウインドウが開く前の状態にすべてのレジスタの値を復元します。";
// Both language columns point at the same text, and TextField::Hint marks the row as a hint
// instead of a caption.
constexpr CaptionRow kHints[] = {
    {u"RegRadioGroup", kGroupHint, kGroupHint, TextField::Hint},
    {u"RestoreAllRegsBitBtn", kRestoreHint, kRestoreHint, TextField::Hint},
};

// The position is the item number that WriteReg switches on: 0 to 7 are GR0 to GR7, 8 is PR and 13
// is ZF. Reordering this list means changing RegItem and kItemHints with it.
constexpr std::u16string_view kItems[] = {u"GR0", u"GR1", u"GR2", u"GR3",   u"GR4", u"GR5", u"GR6",
                                          u"GR7", u"PR",  u"SP",  u"Flags", u"OVF", u"SF",  u"ZF"};

// Runs parallel to kItems. GR2 to GR6 hold a bare separator instead of being left out, so that the
// later hints keep their places, such as PR at 8.
constexpr std::u16string_view kItemHints[] = {
    u"|レジスタ  GR0  General Register Zero",
    u"|レジスタ  GR1  General Register One",
    u"|",
    u"|",
    u"|",
    u"|",
    u"|",
    u"|レジスタ  GR7  General Register Seven",
    u"|PR(Program Register or Program Counter) プログラムレジスタ　または　プログラムカウンタ",
    u"Stack Pointer|SP(Stack Pointer) スタックポインタ",
    u"|Flags(OVF, SF, ZF)  入力数値の下位三ビットにより、三つのフラグをまとめて書き直します。　",
    u"|OVF Overflow Flag  オーバーフローフラグ 入力数値の最下位一ビットにより設定します。",
    u"|SF Sign Flag  "
    u"サインフラグ　入力数値の最下位一ビットにより設定します。上位ビットは無視されます。",
    u"|ZF Zero Flag  "
    u"ゼロフラグ　入力数値の最下位一ビットにより設定します。　入力値の上位ビットに影響を受けません"
    u"。",
};

constexpr std::u16string_view kGuideJa[] = {
    u"１．指定のレジスタの値を手動で書き直すことができます。",
    u"２．番号順に設定するとわかりやすい。",
    u"３．レジスタを選択する。",
    u"４．レジスタの値を１６進数または１０進数で入力する。",
    u"　　１０進数は符号付、符号なしの１０進数のどちらでもよい。",
    u"５．CASL2の１６進数の書式  例： #05F7",
    u"    C/C++ 言語の１６進数の書式  例： 0x5F7   ゼロエックス5F7",
    u"    上記の書式で入力できます。",
    u"//-------------------------------",
    u"６．このウインドウが開く直前の状態に、このウインドウが",
    u"    開いている間に限りいつでも戻すことができます。",
    u"//-------------------------------",
    u"７．これはデバッグ用ツールです。 レジスタの値を強制的に書き直します。",
    u"８．学習の初期で必要はありません。",
    u"９、学習の中期、後期でも多用はすすめません。",
    u"１０．　プログラムを工夫するだけでたいがい解決できるからです。",
    u"１１．　どうしても必要な時に使うと効果を発揮することでしょう。",
};

// The English guide keeps some lines in Japanese, as it always has.
constexpr std::u16string_view kGuideEn[] = {
    u"1. You can rewrite a value of your specified general register.",
    u"2. 番号順に設定するとわかりやすい。",
    u"3. Select a general register to rewrite.",
    u"4. Input a new value of the general register in either decimal or hexadecimal number.",
    u"5. Example 1: #05F7 (Format by CASL2)",
    u"   Example 2: 0x5F7 (Format by C/C++)",
    u"//-------------------------------",
    u"6. このウインドウが開く直前の状態に、このウインドウが",
    u"    開いている間に限りいつでも戻すことができます。",
    u"//-------------------------------",
    u"7. This is a debugging tool.  レジスタの値を強制的に書き直します。",
    u"8. 学習の初期で必要はありません。",
    u"9. 学習の中期、後期でも多用はすすめません。",
    u"10.  プログラムを工夫するだけでたいがい解決できるからです。",
    u"11.  どうしても必要な時に使うと効果を発揮することでしょう。",

};

// The doubled backslash is an escape, so the boxes show a single one.
constexpr std::u16string_view kFormName = u"ReWriteRegValForm\\ReWriteRegFrm";

} // namespace

std::span<const CaptionRow> Captions() {
    return kCaptions;
}

std::span<const CaptionRow> Hints() {
    return kHints;
}

std::span<const std::u16string_view> Items() {
    return kItems;
}

std::span<const std::u16string_view> ItemHints() {
    return kItemHints;
}

// The two guides differ in length, so a caller must go by the size of the span it gets. The span
// views the static arrays, not the temporary pair, and remains valid after the return.
std::span<const std::u16string_view> Guide(Language lang) {
    return JaEnLines{kGuideJa, kGuideEn}.Pick(lang);
}

// The extern declaration in the header gives this const object external linkage; without that
// include it would be local to this source file.
const ReEditVariant kVariant{
    u"入力がありません。 空白です。\n再試行願います。\nReEditValStr(), ReWriteRegValStr!",
    u"#0000",
    u"数値の入力がないので空白と同じです。\n\nとりあえず、ゼロで初期化して続行します。\n\nReEditVal"
    u"Str(), GetSetRMS!",
    true,
    u"注意：４桁で記述すること",
    u"１． COMET2 は 16-bit のマシンなので４桁以上の１６進数数値を通常指定できません。\n"
    u"     特別な場合はありえます。　CASL2の学習の範囲ではありません。\n"
    u"２．　CASL2の仕様では１６進数は４桁で記述する。 例： ＃０２F５\n"
    u"３．　再試行願います。\nReEditValStr(); ReWriteMryValStr",
    false,
};

// The value stands on a line of its own as the number the input was corrected to, so the caller
// passes the result of the cut, not what was typed. The sentence is Japanese in both languages;
// only the closing numbers follow lang.
std::u16string CutText(int value, Language lang) {
    return u"COMET2 は１６ビットのコンピュータなので変更する値は -32768 から 65535 "
           u"でなければならない。 "
           u"この範囲を超えていたあるいは書式が不正なので\n" +
           IntToU16(value) + u"\n" + u"に修正した。 元に戻すこともできる。\n" +
           std::u16string(kFormName) + u", line=" + Pick(lang, u"219, 872905", u"229, 73953");
}

// The view is turned into a std::u16string because a string and a string_view do not join with +.
// Evaluation runs from the left, so each literal after it is added to a string.
std::u16string NoMachineAtApply() {
    return u"Error! The m Should have been non NULL!\nFail to rewrite a value of the register.\n" +
           std::u16string(kFormName) + u", line=" + u"168" + u", 51111)";
}

std::u16string BadItemIndex() {
    return u"Seriout Error! The index is out of range!\n" + std::u16string(kFormName) + u", " +
           u"SetBitBtnClick" + u", line=" + u"329" + u", 847934";
}

std::u16string NoMachineAtSave() {
    return u"Error: MainForm->mm should be non NULL!\n" + std::u16string(kFormName) + u", " +
           u"SaveOrigRegVals" + u", line=" + u"361" + u", 373007";
}

// RestoreOneReg asks for this when n is outside the general registers: 8, which is PR among the
// radio items, gives "The arg of index 8 is out of range!".
std::u16string BadRestoreIndex(int n) {
    return u"Error:\nThe arg of index " + IntToU16(n) +
           u" is out of range!\nBecause GRN must be between GR0 and GR7.\nRestoreOneReg(int); " +
           u"RestoreReg";
}

} // namespace orvanta::rewrite_reg_texts
