/*
 * Holds the wording of the effective-address window in English and Japanese, as tables whose rows
 * name a control and give its text in both languages. The tables are separate because ApplyLang
 * treats them differently: captions and hints are written at each language change, placeholders
 * only while the machine has not filled the value fields. The note for an address outside the
 * memory stands apart, since it goes into a value field on demand.
 */
#include "dialogs/TEffAdrCntFormTexts.h"

namespace orvanta::eff_adr_texts {

namespace {

// Marks a row's text as a hint; the caption rows leave this member out.
constexpr TextField kHint = TextField::Hint;

// Each row is the control's name, the English text, then the Japanese. The value fields must stay
// out of this table: ApplyLang writes it on every switch and would overwrite the address and word
// on show.
const CaptionRow kCaptions[] = {
    {u"EffAdrCntForm", u"Effective Address and the Content in memory",
     u"実効アドレスとその内容（値）"},
    {u"EffAdrGroupBox", u"Effective Address", u"実効アドレス"},
    {u"CntAtEffAdrGroupBox", u"Content at the Effective Address.",
     u"実効アドレスが指すその内容（値）"},
    {u"HexLabel", u"Hexadecimal", u"１６進数"},
    {u"DecLabel", u"Decimal", u"１０進数"},
    {u"UDecLabel", u"uDec", u"符号なし"},
    {u"SDecLabel", u"sDec", u"符号付"},
};

// The value fields' captions are placeholders, shown until the machine first fills them.
const CaptionRow kPlaceholders[] = {
    {u"HexValLabel", u"Hex", u"Hex"},
    {u"UDecValLabel", u"uDec", u"uDec"},
    {u"SDecValLabel", u"sDec", u"sDec"},
    {u"ByLabelAdrLabel", u"Address(Label) + GRx", u"Address(Label)+GRx"},
    {u"HexValLabel2", u"Hex", u"Hex"},
    {u"UDecValLabel2", u"uDec", u"uDec"},
    {u"SDecValLabel2", u"sDec", u"sDec"},
    {u"MojiValLabel2", u"Char", u"Char"},
    {u"BinValLabel2", u"Binary code", u"Binary code"},
};

// The bar parts the short hint from the long one, as in the VCL. A text that begins with the bar
// has no short part, and the two languages of one row can differ in this, as in HexLabel.
const CaptionRow kHints[] = {
    {u"EffAdrCntForm",
     u"|Drag and Drop this window to your desired location with the left-mouse pressed on. ",
     u"|マウスの左を押しながらドラッグすると希望の位置にウインドウを移動できます。　ハイライト表示"
     u"されたコードを次に実行する。 "
     u"実効アドレスと実効アドレスが指し示すメモリの内容（値）を表示します。",
     kHint},
    {u"EffAdrGroupBox",
     u"|The highligted line and machine code are going to be executed next. The effective address "
     u"at this timing is represented in three kinds.",
     u"|実効アドレスを３種類の方法で表示します。", kHint},
    {u"CntAtEffAdrGroupBox",
     u"|A binary code in memory which the effective address points to is represented in five "
     u"kinds. ",
     u"|実効アドレスが指し示すメモリの中味（２進数の値）を５種類の方法で表現します。 "
     u"表現方法が異なるだけでその２進数の内容は同じです。",
     kHint},
    {u"HexLabel", u"|Hexadecimal effective address",
     u"Hexadecimal|先頭に＃を付けた数字は１６進数を表します。", kHint},
    {u"DecLabel", u"|Two kinds of decimal number representations",
     u"Decimal|実効アドレスの２種類の１０進数表現方法", kHint},
    {u"UDecLabel", u"Unsigned Decimal|Unsigned decimal effective address",
     u"Unsigned Decimal|符号なし１０進数による実効アドレス。", kHint},
    {u"SDecLabel", u"Signed Decimal|Signed decimal effective address",
     u"Signed Decimal|符号付１０進数による実効アドレス", kHint},
    {u"HexValLabel", u"Hexadecimal|Effective address in hexadecimal.",
     u"Hexadecimal|１６進数（Hexadecimal）による実効アドレス", kHint},
    {u"UDecValLabel", u"Unsigned Decimal|Effective address in unsigned decimal.",
     u"Unsigned Decimal|符号なし１０進数（Unsigned Decimal）による実効アドレス", kHint},
    {u"SDecValLabel", u"Singed Decimal|Effective address in decimal.",
     u"Singed Decimal|符号付１０進数（Signed Decimal）による実効アドレス", kHint},
    {u"ByLabelAdrLabel",
     u"Address of Label + GRx|This means an address number of the label plus a value of the index "
     u"register.",
     u"Address of Label + "
     u"GRx|加算値（ラベルのアドレス番号＋インデックスレジスタの値）で実効アドレスを表す。",
     kHint},
    {u"HexValLabel2", u"Hexadecimal|A content in memory which the effective address points to.",
     u"Hexadecimal|１６進数による表示（実効アドレスが指し示すメモリの内容（値））", kHint},
    {u"UDecValLabel2",
     u"Unsigned Decimal|Unsigned decaimal value which the effective address points to.",
     u"Unsinged Decimal|符号なし１０進数による表示（実効アドレスが指し示すメモリの内容（値）",
     kHint},
    {u"SDecValLabel2",
     u"Signed Decimal|Signed decimal value which the effective address points to.",
     u"Signed Decimal|符号付１０進数による表示（実効アドレスが指し示すメモリの内容（値）", kHint},
    {u"MojiValLabel2",
     u"Character|A value represented by a character, which the effective address points to.",
     u"Character|文字による表示（実効アドレスが指し示すメモリの内容（値）", kHint},
    {u"BinValLabel2", u"Binary Code|A value in binary code, which the effective address points to.",
     u"Binary Code|２進数による表示（実効アドレスが指し示すメモリの内容（値）", kHint},
};

} // namespace

// Japanese comes first here, the reverse of the table rows above.
const JaEn kNoWordNote{u"メモリの範囲外のアドレスです", u"Address outside the memory"};

// The span views a static array without copying it, so it stays valid while the program runs, and
// its length follows the rows.
std::span<const CaptionRow> Captions() {
    return kCaptions;
}

// The rows name the same fields that ClearEffAdrInBox empties, so a value field added to one
// belongs in the other.
std::span<const CaptionRow> Placeholders() {
    return kPlaceholders;
}

// Hints explain a notation and not a present value, so they can follow the language while the
// fields keep their contents.
std::span<const CaptionRow> Hints() {
    return kHints;
}

} // namespace orvanta::eff_adr_texts
