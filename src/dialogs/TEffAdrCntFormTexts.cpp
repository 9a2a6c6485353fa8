#include "dialogs/TEffAdrCntFormTexts.h"

namespace orvanta::eff_adr_texts {

namespace {

// The value fields' captions are placeholders, shown until the machine first fills them.
constexpr Entry kEntries[] = {
    {u"",
     {u"実効アドレスとその内容（値）", u"Effective Address and the Content in memory"},
     {u"|マウスの左を押しながらドラッグすると希望の位置にウインドウを移動できます。　ハイライト表示"
      u"されたコードを次に実行する。 "
      u"実効アドレスと実効アドレスが指し示すメモリの内容（値）を表示します。",
      u"|Drag and Drop this window to your desired location with the left-mouse pressed on. "}},
    {u"EffAdrGroupBox",
     {u"実効アドレス", u"Effective Address"},
     {u"|実効アドレスを３種類の方法で表示します。",
      u"|The highligted line and machine code are going to be executed next. The effective address "
      u"at this timing is represented in three kinds."}},
    {u"CntAtEffAdrGroupBox",
     {u"実効アドレスが指すその内容（値）", u"Content at the Effective Address."},
     {u"|実効アドレスが指し示すメモリの中味（２進数の値）を５種類の方法で表現します。 "
      u"表現方法が異なるだけでその２進数の内容は同じです。",
      u"|A binary code in memory which the effective address points to is represented in five "
      u"kinds. "}},
    {u"HexLabel",
     {u"１６進数", u"Hexadecimal"},
     {u"Hexadecimal|先頭に＃を付けた数字は１６進数を表します。",
      u"|Hexadecimal effective address"}},
    {u"DecLabel",
     {u"１０進数", u"Decimal"},
     {u"Decimal|実効アドレスの２種類の１０進数表現方法",
      u"|Two kinds of decimal number representations"}},
    {u"UDecLabel",
     {u"符号なし", u"uDec"},
     {u"Unsigned Decimal|符号なし１０進数による実効アドレス。",
      u"Unsigned Decimal|Unsigned decimal effective address"}},
    {u"SDecLabel",
     {u"符号付", u"sDec"},
     {u"Signed Decimal|符号付１０進数による実効アドレス",
      u"Signed Decimal|Signed decimal effective address"}},
    {u"HexValLabel",
     {u"Hex", u"Hex"},
     {u"Hexadecimal|１６進数（Hexadecimal）による実効アドレス",
      u"Hexadecimal|Effective address in hexadecimal."},
     true},
    {u"UDecValLabel",
     {u"uDec", u"uDec"},
     {u"Unsigned Decimal|符号なし１０進数（Unsigned Decimal）による実効アドレス",
      u"Unsigned Decimal|Effective address in unsigned decimal."},
     true},
    {u"SDecValLabel",
     {u"sDec", u"sDec"},
     {u"Singed Decimal|符号付１０進数（Signed Decimal）による実効アドレス",
      u"Singed Decimal|Effective address in decimal."},
     true},
    {u"ByLabelAdrLabel",
     {u"Address(Label)+GRx", u"Address(Label) + GRx"},
     {u"Address of Label + "
      u"GRx|加算値（ラベルのアドレス番号＋インデックスレジスタの値）で実効アドレスを表す。",
      u"Address of Label + GRx|This means an address number of the label plus a value of the index "
      u"register."},
     true},
    {u"HexValLabel2",
     {u"Hex", u"Hex"},
     {u"Hexadecimal|１６進数による表示（実効アドレスが指し示すメモリの内容（値））",
      u"Hexadecimal|A content in memory which the effective address points to."},
     true},
    {u"UDecValLabel2",
     {u"uDec", u"uDec"},
     {u"Unsinged Decimal|符号なし１０進数による表示（実効アドレスが指し示すメモリの内容（値）",
      u"Unsigned Decimal|Unsigned decaimal value which the effective address points to."},
     true},
    {u"SDecValLabel2",
     {u"sDec", u"sDec"},
     {u"Signed Decimal|符号付１０進数による表示（実効アドレスが指し示すメモリの内容（値）",
      u"Signed Decimal|Signed decimal value which the effective address points to."},
     true},
    {u"MojiValLabel2",
     {u"Char", u"Char"},
     {u"Character|文字による表示（実効アドレスが指し示すメモリの内容（値）",
      u"Character|A value represented by a character, which the effective address points to."},
     true},
    {u"BinValLabel2",
     {u"Binary code", u"Binary code"},
     {u"Binary Code|２進数による表示（実効アドレスが指し示すメモリの内容（値）",
      u"Binary Code|A value in binary code, which the effective address points to."},
     true},
};

} // namespace

const JaEn kNoWordNote{u"メモリの範囲外のアドレスです", u"Address outside the memory"};

std::span<const Entry> Entries() {
    return kEntries;
}

} // namespace orvanta::eff_adr_texts
