/*
 * Defines the wording of the memory printouts, of the question asked before a long one and of the
 * box shown after an abort.
 */
#include "dialogs/MryPrintTexts.h"

namespace orvanta::print_texts {

// Japanese comes first here, the reverse of the caption rows. The seven texts follow the field
// order of MryVariant, and a swapped pair would still compile.
const Bilingual<MryVariant> kMryAll = {
    {u"メインメモリの内容の印刷", u"メイン・メモリとレジスタの内容：", u"印刷", u"Src ファイル名：",
     u"ゼネラル・レジスタ群：", u"メイン・メモリ領域：", u"スタック・エリア："},
    {u"Printing of Main Memoy and General Registers", u"Main Memory and General Registers:", u" ",
     u"Src File: ", u"General Registers: ", u"Main Memory:", u"Stack Area in Main Memory: "},
};

const MryVariant kMryRange = {u"メインメモリの内容の印刷",
                              u"メイン・メモリとレジスタの内容：",
                              u"印刷",
                              u"ソース：",
                              u"ゼネラル・レジスタ群：",
                              u"メイン：メモリ領域（のうち指定のアドレス範囲）：",
                              u"スタック・エリア："};

// With E at 495 the whole area counts 500 rows, and 500 / 70 + 1 puts 8 between the two parts.
const JaEn kAskPagesBefore = {u"印刷は全部で ", u"It needs "};
const JaEn kAskPagesAfter = {
    u" ページになります。\n印刷ページが多すぎるときは取り消すことができます。\n印刷を続行しますか？"
    u"\n"
    u"PrintMryAllCells20MFA  4005B8AA",
    u" page(s) for printing.\nDo you want to print them all?\nPrintMryAllCells20MFA  4005B8EE"};
const JaEn kAskCaption = {u"確認：全印刷ページ数", u"All the number of pages for printing:"};

const JaEn kPrintingAborted = {u"安全に印刷を中止します｡", u"Printing aborted!"};

namespace {

const CaptionRow kMryPrintDlg[] = {
    {u"MryPrintDlg1", {}, u"印刷(&P)..."},
};

} // namespace

std::span<const CaptionRow> MryPrintDlgTexts() {
    return kMryPrintDlg;
}

} // namespace orvanta::print_texts
