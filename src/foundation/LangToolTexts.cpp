/*
 * Keeps the fixed lines of a new program and its typing tips. Each list is built on the first call
 * and then shared by reference for the rest of the process, so a caller that wants to edit the
 * lines must copy them, as GetNewFileTemplate does.
 */
#include "foundation/LangToolTexts.h"

namespace orvanta {

const std::vector<std::u16string> &NewFileTemplateLines() {
    static const std::vector<std::u16string> kLines = {
        u"MAIN\tSTART",     u"\tLAD GR1,0", u"", u"\tRET", u"", u"\tEND",
        u";--------------", u"SUB1\tSTART", u"", u"\tRET", u"", u"\tEND",
        u";--------------",
    };
    return kLines;
}

const std::vector<std::u16string> &NewFileTipsEng() {
    // Tips are appended after the template's last END, so each line starts with a semicolon to
    // remain a comment in the source.
    static const std::vector<std::u16string> kLines = {
        u"; Type your source code in lowercase. ",
        u"; Then press Ctrl+Shift+O at the same time. ",
        u"; This will convert all the characters",
        u"; to uppercase, excluding character constants,",
        u"; such as DC 'sum is '.",
        u"; Ctrl+Shift+L converts the characters in the line",
        u"; with a blinking cursor to uppercase.",
        u";-----------------------",
    };
    return kLines;
}

const std::vector<std::u16string> &NewFileTipsJpn() {
    static const std::vector<std::u16string> kLines = {
        u"; 小文字でタイピングをする便利な方法があります。",
        u"; 初めソースコード全体を小文字でタイピングをします。",
        u"; その後、Ctrl+Shift+O で大文字に変換できます。",
        u"; 複数行を一括変換できるので便利です。",
        u"; 文字列定数の内部は大文字変換をしません。",
        u"; Ctrl+Shift+L カーソル行一行を大文字に変換します。",
        u"; Ctrl+Shift+O 全行を大文字に変換します。",
        u";-----------------------",
    };
    return kLines;
}

} // namespace orvanta
