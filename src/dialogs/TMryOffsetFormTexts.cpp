#include "dialogs/TMryOffsetFormTexts.h"

namespace orvanta::mry_offset_texts {

const JaEn kCaption = {u"バイナリコード配置のオフセットの設定", u"Offset Settings"};

const JaEn kBinCodeOffsetCaption = {u"プログラムの先頭番地の設定",
                                    u"Program's entry point in memory."};

const Bilingual<Items> kBinCodeOffsetItems = {
    {u"#0000 = 0 番地 （推奨）", u"#0005 = 5 番地", u"#000A = 10 番地"},
    {u"#0000 =  0 (Recommended)", u"#0005 =  5 (Dec.)", u"#000A = 10 (Dec.)"},
};

const JaEn kStackAreaOffsetCaption = {u"SP（スタックポインタ）の初期値設定",
                                      u"Initial SP(Stack Pointer)"};

const Bilingual<Items> kStackAreaOffsetItems = {
    {u"#FFFF = 65535 番地 （推奨）", u"#FFFA = 65530 番地", u"#FFF0 = 65520 番地"},
    {u"#FFFF = 65535 (Recommende)", u"#FFFA = 65530 (Dec.)", u"#FFF0 = 65520 (Dec.)"},
};

const JaEn kOkCaption = {u"設定する(&K)", u"O&K"};

const JaEn kLabel1 = {
    u"１．プログラムが実行を開始する先頭アドレスの設定\n\n"
    u"２．実行開始時のスタックポインタ(SP)の初期値を指定します。\n"
    u"　　SP はそこからアドレス番号の小さい方向に５００個を確保しています。",
    u"1. Set a program's entry point to start the execution.\n\n"
    u"2. Set an initial address of the stack pointer (SP) just after assembly.\n"
    u"   The stack area is reserved 500 words in memory.",
};

const Bilingual<GroupHints> kBinCodeOffsetHints = {
    {u"アセンブルが成功するとバイナリコードをメモリに配置しますが、その先頭番地を設定します。",
     {
         u"＃0000 つまり 0 番地から順番に連続的にバイナリコードを配置します。  OS (Operating "
         u"System) は COMET2 を 0 番地から実行を開始させます。",
         u"＃0005 つまり 5 番地を先頭番地にしてバイナリコードを配置します。 メモリの 0 番地から 4 "
         u"番地までは Orvanta の場合 なんの目的にも使用しません。",
         u"＃000A つまり 10 番地を先頭番地にして大きなアドレス番号の方向に連続的にバイナリコードを"
         u"配置します。 OS は COMET2 を 10 番地から実行を開始させます。",
     }},
    {u"| The assembler sets an entry point of the program after assembly (compilation).",
     {
         u"| The assembler sets the program's entry point to #0000.",
         u"| The assembler sets the program's entry point to #0005.",
         u"| The assembler sets the program's entry point to #000A.",
     }},
};

const Bilingual<GroupHints> kStackAreaOffsetHints = {
    {u"アドレス＃FFFF からアドレス番号の小さい方向に向かっておよそ 500 "
     u"個のメモリをスタックエリアとして想定しています。アセンブル成功時のスタックポインタ(SP)の"
     u"初期値を設定します。 ",
     {
         u"スタックポインタ(SP) を＃FFFF (=65535)番地に設定します。",
         u"スタックポインタ(SP) を＃FFFA (=65530)番地に設定します。",
         u"スタックポインタ(SP) を＃FFF0 (=65520)番地に設定します。＃FFFF から ＃FFF1 "
         u"までのメモリは特別の場合を除くとなんの目的にも使いません。",
     }},
    {u"| The assembler sets an initial value of the stack pointer (SP) after a successful "
     u"assembly.　The stack area is assumed to be 500 words in memory.",
     {
         u"| Set the initial stack pointer (SP) to address #FFFF (=65535).",
         u"| Set the initial stack pointer (SP) to address #FFFA (=65530).",
         u"| Set the initial stack pointer (SP) to address #FFF0 (=65520). ",
     }},
};

} // namespace orvanta::mry_offset_texts
