// The hints that change with the run and with the mouse: the editor's and the memory grid's
// hints of each phase, the memory grid's hint of each column, and the fast-run notices. Each
// {Japanese, English} pair is chosen by the controller's language.

#include "ui/HintTexts.h"

namespace orvanta::hint_texts {

// A const at namespace scope is local to its file unless already declared extern, so the header's
// declarations must come before these definitions for other files to link to them. The bar parts a
// short hint from a long one, as in VCL hints; here both are empty.
const JaEn kMemo0{u"|", u"|"};
// Adjacent literals join with nothing between them, so a space at the end of a piece belongs to
// the sentence.
const JaEn kMemo1{u"|カーソルのある行をダブルクリックすると対応するメモリのアドレスとその内容が表示"
                  u"される｡  逆はシングルクりックで可能。",
                  u"|If you double-click a line of code, the corresponding memory address will be "
                  u"highlighted.  Single-clicking a memory address does the same in reverse, that "
                  u"is, the corresponding souce code line is highlighted.  So you can see a clear "
                  u"one-to-one correspondence between  souce code and memory contents."};
const JaEn kMemo2{u"|青色表示の行を次に実行する。  "
                  u"ソースコードとメモリとレジスタとその他は連動して同時に実行される。 "
                  u"つまり同期（シンクロナイズ）している。",
                  u"|The highlighted code is executed next, and the highlighted general register "
                  u"is updated at the same time - everything is synchronized. "};
// Explains that after assembly a click in the blank first column sets a break point and a second
// click clears it. The ordinals in these three texts skip grid column 3: first to third are
// columns 0 to 2, fourth and fifth are columns 4 and 5.
const std::u16string_view kMry1 =
    u"Main Memory Area|ブレイクポイントの設定：アセンブル後 第一列の空欄をクリックする。 "
    u"もう一度クリックすると解除される｡　　２列目：１６進数アドレス、３列目：１０進数アドレスとラベ"
    u"ル。";
const std::u16string_view kMry2 = u"Main Memory "
                                  u"Area|"
                                  u"２列目と３列目はメモリのアドレスとラベルを各表示。　４列目と５"
                                  u"列目はメモリの内容を５種類の方法で表示する。";
// The four forms of the fourth column and the binary of the fifth make up the five ways that kMry2
// mentions.
const std::u16string_view kMry3 = u"Main Memory "
                                  u"Area|"
                                  u"メモリの中味：４列目：文字、１６進数、符号無し１０進数、符号付"
                                  u"１０進数による各表示　　５列目：２進数表示";

// The index is the grid's column number, so the order matters. Fewer entries than the count would
// still compile and leave value-initialised pairs at the end. Entries 3 and 6 merely name their
// column; DspMryStrGrid writes column 6 blank.
const std::array<JaEn, kMryColumnHintCount> kMryColumn{{
    {u"Main Memory "
     u"Area|"
     u"ブレイクポイント設定欄：クリックすると「BkP」が表示されてブレイクポイントが設定される。　も"
     u"う一度クリックすると「BkP」の文字は消えてブレイクポイントが解除されたことを示す。",
     u"Main Memory Area| Right-click there to set an address break point, and \"BkP\" will appear. "
     u" One more click deletes the break point."},
    {u"Main Memory Area|１６進数によるアドレス番号表示",
     u"Main Memory Area| Address of memory in hexadecimal number."},
    {u"Main Memory Area|１０進数とラベルによるアドレス番号表示： "
     u"ラベルの前後の番号からラベルのアドレス番号がわかる。",
     u"Main Memory Area| A sequence of addresses in memory are represented in decimal, or by "
     u"label."},
    {u"Main Memory Area|Memory Area Col=3", u"|Col=3"},
    {u"Main Memory "
     u"Area|"
     u"メモリの中味の表示：（左から右へ）文字による表示、１６進数、符号なし１０進数、符号付き１０進"
     u"数による表示",
     u"Main Memory Area| (Left to Right) A content of memory in character, hexadecimal, unsigned "
     u"decimal and signed decimal number."},
    {u"Main Memory Area|メモリ中味の２進数による表示",
     u"Main Memory Area| A content of memory in binary code."},
    {u"Main Memory Area|Memory Area Col=6", u"Main Memory Area| Col=6"},
    {u"Main Memory Area|抽出したソースコードの表示： "
     u"メモリとの対応が明瞭にわかる。　印刷もお奨めです。",
     u"Main Memory Area| Source Code(Extracted) Area: "},
    {u"Main Memory Area|機械語命令の実行回数を表示",
     u"Main Memory Area| The number shows how many times the machine code has executed."},
}};
const JaEn kMryOtherColumn{u"Main Memory Area|メモリー領域：",
                           u"Main Memory Area|Main Memory Area "};

// Names Esc as the way to stop; the fastest run's notice names no key, just as TEnabler enables
// the stop button for F and not for R.
const JaEn kRunFastNotice{u"高速 実行中\nEsc キイを押すと安全に中止できます。",
                          u"The comet2 is on running fast.\nPress Esc key to break the comet2."};
const JaEn kRunFastestNotice{u"最速 実行  リスク付", u"The fastest running is on\n)at risk.\n"};
const std::u16string_view kHintMryBBMFError =
    u"Prg Error of else: It has happened in HintMryBBMF.\n2AD1BDD78679";

} // namespace orvanta::hint_texts
