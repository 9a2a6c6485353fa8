// The lines of the memo about op codes without operand followed directly by ';'.

#include "foundation/AppInfoTexts.h"

namespace orvanta {

// Returns the same vector on every call, so the caller copies the lines into its message list
// instead of changing them.
const std::vector<std::u16string> &SpecOfCASL2MemoEng() {
    // Each element becomes one message line. Adjacent literals with no comma between them join
    // into one element: the text up to "must be " is a single line, although it is written as two
    // literals. A comma added or lost there changes the line count.
    static const std::vector<std::u16string> kLines = {
        u"--------------------------",
        u"According to CASL2 Spec. : CASL2 2.1 (4), An op code which does not take any operand "
        u"must be ",
        u"immediately followed by one or more spaces.  This rule is applied to",
        u"a group of op code with no operand: RET, RPUSH, RPOP, NOP, START, END.",
        u"You can change the assembler setting.  (Recommented)",
        u"To configure the assembler not to treat this as an error,",
        u"go to the menu bar and select \"Assembler\" → \"Assembler Settings\".",
        u"Then, Uncheck the checkbox number 6.  (Recommented)",
        u"This is one of the custom specifications for CASL2 tha are independently defined by "
        u"Orvanta.",
    };
    return kLines;
}

const std::vector<std::u16string> &SpecOfCASL2MemoJpn() {
    // Seven elements against nine in English; the caller inserts the whole range, so the two
    // counts need not match.
    static const std::vector<std::u16string> kLines = {
        u"--------------------------",
        u"CASL2 の仕様：　(言語の仕様 ２．１の（４）) によると",
        u"オペランドをとらない命令(RET, NOP, RPUSH, RPOP,START, END) の直後の右には空白を置くこと"
        u"になっている。",
        u"アセンブラの設定を変更できます。（推奨） メニューバーの「アセンブラ」--> 「アセンブラの設"
        u"定」",
        u"--> 6. の項目にチェックマークを外すとエラーとして処理しないように変更できます。",
        u"これは Orvanta の独自仕様です。（推奨）",
        u"CASL2 の学習に支障はありません。",
    };
    return kLines;
}

} // namespace orvanta
