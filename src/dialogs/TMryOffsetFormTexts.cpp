/*
 * Supplies the wording of the offset dialog as constant tables, in two forms. Caption rows pair a
 * control's name with its English and Japanese text, and are handed out as spans for the dialog to
 * write onto its controls: one set while it is built, the other each time it is activated. The
 * items and item hints are bilingual triples picked by language and matched to the radio buttons
 * by position. That position is also what the dialog stores, so the order of the triples has to
 * stay the same across all four tables.
 */
#include "dialogs/TMryOffsetFormTexts.h"

namespace orvanta::mry_offset_texts {

namespace {

// Marks a row as the control's hint. Rows without it are captions, which lets one control appear
// twice in a table.
constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kDesign[] = {
    {u"TMryOffsetForm", {}, u"バイナリコード配置のオフセットの設定"},
    {u"BinCodeOffsetRadioGroup", {}, u"プログラムの先頭番地の設定"},
    {u"StackAreaOffsetRadioGroup", {}, u"SP（スタックポインタ）の初期値設定"},
    {u"OkBitBtn", {}, u"設定する(&K)"},
    {u"CancelBitBtn", {}, u"&Cancel"},
    {u"HelpBitBtn", {}, u"&Help"},
};

// The caption rows carry English only, because the Japanese captions were written from the design
// table when the dialog was built. Label1 and the hints are absent from that table, so their rows
// here need both languages.
const CaptionRow kActivate[] = {
    {u"TMryOffsetForm", u"Offset Settings", {}},
    {u"BinCodeOffsetRadioGroup", u"Program's entry point in memory.", {}},
    {u"OkBitBtn", u"O&K", {}},
    {u"StackAreaOffsetRadioGroup", u"Initial SP(Stack Pointer)", {}},
    {u"Label1",
     u"1. Set a program's entry point to start the execution.\n\n"
     u"2. Set an initial address of the stack pointer (SP) just after assembly.\n"
     u"   The stack area is reserved 500 words in memory.",
     u"１．プログラムが実行を開始する先頭アドレスの設定\n\n"
     u"２．実行開始時のスタックポインタ(SP)の初期値を指定します。\n"
     u"　　SP はそこからアドレス番号の小さい方向に５００個を確保しています。"},
    {u"BinCodeOffsetRadioGroup",
     u"| The assembler sets an entry point of the program after assembly (compilation).",
     u"アセンブルが成功するとバイナリコードをメモリに配置しますが、その先頭番地を設定します。", kHint},
    {u"StackAreaOffsetRadioGroup",
     u"| The assembler sets an initial value of the stack pointer (SP) after a successful "
     u"assembly.　The stack area is assumed to be 500 words in memory.",
     u"アドレス＃FFFF からアドレス番号の小さい方向に向かっておよそ 500 "
     u"個のメモリをスタックエリアとして想定しています。アセンブル成功時のスタックポインタ(SP)の"
     u"初期値を設定します。 ", kHint},
};
// clang-format on

} // namespace

// The span refers to an array with static storage, so it stays valid for the whole program and the
// caller owns nothing.
std::span<const CaptionRow> DesignTexts() {
    return kDesign;
}

std::span<const CaptionRow> ActivateTexts() {
    return kActivate;
}

// Japanese comes first, then English. The settings keep only the position: a stored 1 shows #0005
// and a stored 2 shows #000A, so reordering the items would change what an existing settings file
// selects.
const Bilingual<Items> kBinCodeOffsetItems = {
    {u"#0000 = 0 番地 （推奨）", u"#0005 = 5 番地", u"#000A = 10 番地"},
    {u"#0000 =  0 (Recommended)", u"#0005 =  5 (Dec.)", u"#000A = 10 (Dec.)"},
};

// The same rule holds here: 0, 1 and 2 stand for 65535, 65530 and 65520 in both languages.
const Bilingual<Items> kStackAreaOffsetItems = {
    {u"#FFFF = 65535 番地 （推奨）", u"#FFFA = 65530 番地", u"#FFF0 = 65520 番地"},
    {u"#FFFF = 65535 (Recommende)", u"#FFFA = 65530 (Dec.)", u"#FFF0 = 65520 (Dec.)"},
};

// Each hint describes the item at the same position in kBinCodeOffsetItems, so the two tables must
// be edited together.
const Bilingual<Items> kBinCodeOffsetItemHints = {
    {
        u"＃0000 つまり 0 番地から順番に連続的にバイナリコードを配置します。  OS (Operating "
        u"System) は COMET2 を 0 番地から実行を開始させます。",
        u"＃0005 つまり 5 番地を先頭番地にしてバイナリコードを配置します。 メモリの 0 番地から 4 "
        u"番地までは Orvanta の場合 なんの目的にも使用しません。",
        u"＃000A つまり 10 番地を先頭番地にして大きなアドレス番号の方向に連続的にバイナリコードを"
        u"配置します。 OS は COMET2 を 10 番地から実行を開始させます。",
    },
    {
        u"| The assembler sets the program's entry point to #0000.",
        u"| The assembler sets the program's entry point to #0005.",
        u"| The assembler sets the program's entry point to #000A.",
    },
};

const Bilingual<Items> kStackAreaOffsetItemHints = {
    {
        u"スタックポインタ(SP) を＃FFFF (=65535)番地に設定します。",
        u"スタックポインタ(SP) を＃FFFA (=65530)番地に設定します。",
        u"スタックポインタ(SP) を＃FFF0 (=65520)番地に設定します。＃FFFF から ＃FFF1 "
        u"までのメモリは特別の場合を除くとなんの目的にも使いません。",
    },
    {
        u"| Set the initial stack pointer (SP) to address #FFFF (=65535).",
        u"| Set the initial stack pointer (SP) to address #FFFA (=65530).",
        u"| Set the initial stack pointer (SP) to address #FFF0 (=65520). ",
    },
};

} // namespace orvanta::mry_offset_texts
