/*
 * Holds the fixed wording of the rewrite-memory dialog and builds the box messages that carry
 * numbers. The form writes the caption and hint tables onto its components by name, so a row's
 * name must equal the one its component was constructed with. The tables are handed out as spans
 * over static arrays, which stay valid for the whole run. The variant does more than hold text:
 * its flags and its title steer how the shared normaliser treats both edits. The message functions
 * return new strings and take the limits of memory and stack largely from comet2, though 65535 is
 * also written out in some literals.
 */
#include "dialogs/ReWriteMryValForm/TReWriteMryFormTexts.h"

#include "Comet2/comet2.h"
#include "platform/Text.h"

namespace orvanta::rewrite_mry_texts {

namespace {

// A row gives the component, the English text and then the Japanese, the reverse of the JaEn pairs
// in the header. The letter after "&" is the button's access key; A, C and R must stay distinct
// within the dialog.
constexpr CaptionRow kCaptions[] = {
    {u"ReWriteMryForm", {}, u"メモリの手動書き換え"},
    {u"Label2", u"Address: ", u"アドレス"},
    {u"Label3", u" the Value: ", u"番地のメモリの値を"},
    {u"Label1", u" in a memory.", u"に書き直す。"},
    {u"ApplyBitBtn", u"&Apply", u"適用する(&A)"},
    {u"CloseBitBtn", u"&Close", u"閉じる(&C)"},
    {u"RestoreBitBtn", u"&Restore All", u"すべて元に戻す(&R)"},
};

// By the VCL hint convention the text before the bar is the pop-up hint and the text after it the
// long one. With nothing before the bar, the hint is meant for the status bars alone.
constexpr std::u16string_view kAdrHint = u"|１６進数または１０進数で指定します。１６進数は CASL2 "
                                         u"の書式 #00E8 でも C/C++ の書式　0xE8 でもかまいません。";
constexpr std::u16string_view kValHint =
    u"|１６進数または１０進数で指定します。 １０進数は符号付、符号なしのどちらでもかまいません。";
constexpr std::u16string_view kRestoreHint =
    u"|メモリのすべての値を元に戻します。 "
    u"このウインドウを開く直前の元の状態にメモリの値を復元します。";
// Both language columns hold the same text, so the table can be written in either mode. The fourth
// field directs the row to the hint; without it the row would be a caption.
constexpr CaptionRow kHints[] = {
    {u"AdrValEdit", kAdrHint, kAdrHint, TextField::Hint},
    {u"MryValEdit", kValHint, kValHint, TextField::Hint},
    {u"RestoreBitBtn", kRestoreHint, kRestoreHint, TextField::Hint},
};

// The two separators differ in length, as the guide has always had them.
constexpr std::u16string_view kGuide[] = {
    u"１．指定のアドレスのメモリの値を手動で書き直すことができます。",
    u"    スタックエリアもアドレスを指定すると書き直すことができます。",
    u"２．アドレスを１６進数または符号なし１０進数で指定します。",
    u"３．メモリの値を１６進数または１０進数で指定します。",
    u"４．CASL2の１６進数の書式  例： #05F7",
    u"    C/C++ 言語の１６進数の書式  例： 0x5F7   ゼロエックス5F7",
    u"    上記の書式で入力できます。",
    u"//------------------------------------",
    u"５．このウインドウが開く直前の状態に、このウインドウが",
    u"    開いている間に限りいつでも戻すことができます。",
    u"//-------------------------------------",
    u"６．これはデバッグ用ツールです。 メモリの値を強制的に書き直します。",
    u"７．学習の初期で必要はありません。",
    u"８、学習の中期、後期でも多用はすすめません。",
    u"９．プログラムを工夫するだけでたいがい解決できるからです。",
    u"１０．　どうしても必要な時に使うと効果を発揮することでしょう。",
};

constexpr std::u16string_view kFormName = u"ReWriteMryValForm\\ReWriteMryFrm";

} // namespace

std::span<const CaptionRow> Captions() {
    return kCaptions;
}

std::span<const CaptionRow> Hints() {
    return kHints;
}

std::span<const std::u16string_view> Guide() {
    return kGuide;
}

// The values are positional and must follow the field order of ReEditVariant. An empty edit gets
// the first box and then shows "0x0000", while the state keeps its last reading because the first
// flag is false. The nonempty title turns the length rule on: "#5F7" is refused, whereas "0x5F7"
// is read as 1527. The last flag shows an accepted "#05F7" as "0x05F7". The extern declaration in
// the header gives this const object external linkage.
const ReEditVariant kVariant{
    u"入力がありません。 空白です。\n再試行願います。\nReEditValStr(), ReWriteMryValFrm!",
    u"0x0000",
    u"数値の入力がないので空白と同じです。\n再試行願います。\nReEditValStr(), ReWriteMryValFrm!",
    false,
    u"注意：４桁で記述すること",
    u"１． COMET2 は 16-bit のマシンなので４桁以上の１６進数数値を通常指定できません。\n"
    u"     特別な場合はありえます。CASL2の学習の範囲ではありません。\n"
    u"２．　CASL2の仕様では１６進数は４桁で記述する。 例： ＃０２F５\n"
    u"３．　再試行願います。\n\nReEditValStr(); ReWriteMryValStr",
    true,
};

std::u16string NoMachineAtApply() {
    // A string_view cannot be joined to a literal with + in C++20, so kFormName is copied into a
    // string first.
    return u"Error! The m Should have been non NULL!\nFail to rewrite a value of the register.\n" +
           std::u16string(kFormName) + u", line=" + u"144" + u", 793722";
}

// Reached from Apply for 6801 to 63999, addresses the 16-bit machine has but this memory does not.
std::u16string NoSuchAdrText(int address) {
    return u"Seriout Error!\nadr=" + IntToU16(address) + u", iMaxMemory < adr\n" +
           u"COMET2 は１６ビットのコンピュータです。" + u"\n" +
           u"アドレスは０番地から６５５３５番地までです。" + u"\n" +
           u"Orvanta はメモリの節約のため、さらに、０番地から " + IntToU16(comet2::MaxMemory) +
           u" 番地までに制限しています。" + u"\n" + u"スタックエリアは " +
           IntToU16(comet2::kStackBottom) +
           u" から ６５５３５番地までと想定しています。\nこの範囲内でアドレスを指定してください。" +
           u"\n" + u"SetMryValAtAdr(int, int);\ncomet2::mAdrEf_3";
}

std::u16string NoMachineAtWrite() {
    return u"Error! The mm Should have been non NULL!\nFail to access to mm for rewriting a value "
           u"of the memory.\nReWriteMryAtAdr(); ReWriteMryAtAdr!";
}

// The address comes first here, unlike in the writer that calls this, and a swap of the two ints
// would go unnoticed by the compiler.
std::u16string OutOfStackText(int address, int value) {
    return std::u16string(u"スタックエリアとして ") + IntToU16(comet2::kStackBottom) +
           u" 番地から" + IntToU16(comet2::kStackTop) + u" 番地までの\n" +
           IntToU16(comet2::MaxStackArea) + u" 語を想定しています。(Orvanta)\n" +
           u"その範囲外のアドレスにアクセスできません。\n" + u"(Address, Value)" +
           IntToU16(address) + u", " + IntToU16(value) + u")\n" +
           u"ReWriteMryValAtStackAreaAdr(); ReWriteMryAdr!";
}

std::u16string NoMachineAtStackWrite() {
    return u"Error! The mm should have been non NULL!\nFail to access to m for rewriting a value "
           u"of the memory.\nReWriteMryAtAdr(); ReWriteMryAtAdr!";
}

std::u16string StackWriteFailed(int result) {
    return u"Error!\nrt=" + IntToU16(result) +
           u"\nm->SetStackAreaValAtAdrByForce() \nreturned a negative value.\nReWriteMryAtAdr";
}

// Just the retry sentence and the closing numbers depend on the language; the explanation is
// Japanese in both.
std::u16string BeyondMemoryText(int address, Language lang) {
    // The middle part says in our words where memory and the stack area lie.
    return u"COMET2 は１６ビットのマシンなのでメモリは、\n0 番地から 65535 番地までの 65536 "
           u"個（あるいは語）です。\nこの範囲内のアドレスを指定してください。\n指定したアドレス "
           u"= " +
           IntToU16(address) + u"\nこのアドレスは範囲外です。\nメインメモリは 0 番地から " +
           IntToU16(comet2::MaxMemory) + u" 番地まで、\nスタックエリアは " +
           IntToU16(comet2::kStackBottom) + u" 番地から " + IntToU16(comet2::kStackTop) +
           u" 番地までです。\nスタックエリアの値もここで書き直すことができます。\n" +
           Pick(lang, u"再試行願います。\n", u"Please try it again.\n") +
           std::u16string(kFormName) + u", line=" + Pick(lang, u"216, 04038278", u"229, 397721");
}

// The cell counts down from the top of the stack area: cell 3 in the message is address 65532.
std::u16string RestoreStackFailed(int result, int cell) {
    return u"Error!\nrt=" + IntToU16(result) + u"\nk=" + IntToU16(cell) +
           u"\nThe fuction returned a negative value.\nRestoreMry";
}

} // namespace orvanta::rewrite_mry_texts
