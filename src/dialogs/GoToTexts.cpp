#include "dialogs/GoToTexts.h"

namespace orvanta::goto_texts {

const Bilingual<LineTexts> kLine = {
    {u"指定行へ移動", u"全 ", u" 行 （ソースコード）のうち、", u"指定行：", u"へ移動する。",
     u"|指定された行に移動します。　可視範囲に入ります。", u"|移動先の行番号を入力します。"},
    {u"Where to go?", u"All ", u" lines at max.", u"Move to the line ", u" in Src code.",
     u"|This dialog box allows you to move to a specific line number in a current document.",
     u"|Input a line number."},
};

const Bilingual<AdrTexts> kAdr = {
    {u"指定のメモリアドレスへ移動する。", u"１０進数または１６進数で入力してください。",
     u"例１．125\n例２．#0064\n例３．0x0065", u"メモリの", u"番地へ移動する。",
     u"|メモリのアドレス番号を１０進数または１６進数で入力する："
     u"　たとえば、 47 または #002F または #2F または 0x002F または 0X002f　など。  ",
     u"|すべて半角数字と半角文字で入力してください。", u"|指定のアドレスまで移動します。"},
    {u"Move to your specified address in memory.", u"Input a decimal or hexadecimal value.",
     u"Examples:\n1.      125\n2.    #0064\n3.   0x0065", u"Move to", u"in memory.",
     u"|Input an addresss number in decimal or hexadecimal code to move to. For example, 47 or "
     u"#002F or 0x002F or 0X002f.",
     u"|Input an address number in ASCII code.", u"|"},
};

const Bilingual<ValTexts> kVal = {
    {u"指定値のメモリまで移動する", u"１０進数または１６進数で入力してください。",
     u"例１．125\n例２．#0064\n例３．0x0065",
     u"|すべて半角数字、文字で入力します。　全角文字は使えない。",
     u"|指定のメモリの値のアドレスまで移動します。"},
    {u"Search for a specified value in memory and Move there.",
     u"Input a value in decimal or hexadecimal.",
     u"Examples:\n1.      125\n2.    #0064\n3.   0x0065",
     u"|Input a value of memory in ASCII number code.", u"|"},
};

} // namespace orvanta::goto_texts
