/*
 * Keeps the wording of three dialogs in constant tables and hands each table out as a span. A row
 * names a component, then gives its English text and its Japanese one; kHint as a fourth value
 * marks the text as a hint, so one component may have two rows. Two dialogs have a second table
 * that fills only the Japanese column.
 */
#include "dialogs/GoToTexts.h"

namespace orvanta::goto_texts {

namespace {

constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kLine[] = {
    {u"GoToLineForm", u"Where to go?", u"指定行へ移動"},
    {u"ZenLabel", u"All ", u"全 "},
    {u"Label3", u" lines at max.", u" 行 （ソースコード）のうち、"},
    {u"Label2", u"Move to the line ", u"指定行："},
    {u"Label1", u" in Src code.", u"へ移動する。"},
    {u"Label3",
     u"|This dialog box allows you to move to a specific line number in a current document.",
     u"|指定された行に移動します。　可視範囲に入ります。", kHint},
    {u"Label2", u"|", u"|", kHint},
    {u"Label1", u"|", u"|", kHint},
    {u"LineNrEdit", u"|Input a line number.", u"|移動先の行番号を入力します。", kHint},
    {u"OkBitBtn", kOk, kOk},
    {u"CancelBitBtn", kCancel, kCancel},
};

// Label2 and Label1 make one sentence around the address, and the languages split it differently:
// the verb is in Label2 in English but in Label1 in Japanese, so change both pieces together.
const CaptionRow kAdr[] = {
    {u"MoveToAdrForm", u"Move to your specified address in memory.", u"指定のメモリアドレスへ移動する。"},
    {u"MsgLabel1", u"Input a decimal or hexadecimal value.", u"１０進数または１６進数で入力してください。"},
    {u"MsgLabel2", u"Examples:\n1.      125\n2.    #0064\n3.   0x0065", u"例１．125\n例２．#0064\n例３．0x0065"},
    {u"Label2", u"Move to", u"メモリの"},
    {u"Label1", u"in memory.", u"番地へ移動する。"},
    {u"AdrEdit",
     u"|Input an addresss number in decimal or hexadecimal code to move to. For example, 47 or "
     u"#002F or 0x002F or 0X002f.",
     u"|メモリのアドレス番号を１０進数または１６進数で入力する："
     u"　たとえば、 47 または #002F または #2F または 0x002F または 0X002f　など。  ", kHint},
    {u"Panel1", u"|Input an address number in ASCII code.", u"|すべて半角数字と半角文字で入力してください。", kHint},
    {u"MoveToAdrForm", u"|", u"|指定のアドレスまで移動します。", kHint},
    {u"MsgLabel3", kAdrMark, kAdrMark},
};

// Written with Japanese whatever the language, so the English column stays empty.
const CaptionRow kAdrDesign[] = {
    {u"OkBitBtn", {}, kMoveTo},
    {u"CancelBitBtn", {}, kClose},
    {u"HelpBitBtn", {}, kHelp},
};

// Unlike kAdr, this has no row for MsgLabel3, so writing it in either language leaves the match
// label alone.
const CaptionRow kVal[] = {
    {u"MoveToMryValForm", u"Search for a specified value in memory and Move there.", u"指定値のメモリまで移動する"},
    {u"MsgLabel1", u"Input a value in decimal or hexadecimal.", u"１０進数または１６進数で入力してください。"},
    {u"MsgLabel2", u"Examples:\n1.      125\n2.    #0064\n3.   0x0065", u"例１．125\n例２．#0064\n例３．0x0065"},
    {u"MryValEdit", u"|Input a value of memory in ASCII number code.",
     u"|すべて半角数字、文字で入力します。　全角文字は使えない。", kHint},
    {u"MoveToMryValForm", u"|", u"|指定のメモリの値のアドレスまで移動します。", kHint},
};

const CaptionRow kValDesign[] = {
    {u"MsgLabel3", {}, kAdrMark},
    {u"OkBitBtn", {}, kFind},
    {u"CloseBitBtn", {}, kClose},
    {u"HelpBitBtn", {}, kHelp},
};
// clang-format on

} // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const CaptionRow> LineTexts() {
    return kLine;
}

std::span<const CaptionRow> AdrTexts() {
    return kAdr;
}

std::span<const CaptionRow> ValTexts() {
    return kVal;
}

std::span<const CaptionRow> AdrDesignTexts() {
    return kAdrDesign;
}

std::span<const CaptionRow> ValDesignTexts() {
    return kValDesign;
}

} // namespace orvanta::goto_texts
