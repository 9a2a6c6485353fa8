/*
 * Holds the fixed parts of the assembly report, which the driver joins with counts, times and line
 * numbers. Pairs are Japanese first, English second, and blanks at the ends separate a part from
 * what is joined to it.
 */
#include "driver/AssembleDriverTexts.h"

namespace orvanta::report_texts {

const std::u16string_view kOneErrorEng = u" error is detected.";
const std::u16string_view kErrorsEng = u" errors are detected.";
const std::u16string_view kErrCountHeadJpn = u"* ";
// Word order differs by language: two warnings read "Warning(s): 2" in English, but in Japanese
// the 2 comes first.
const JaEn kWarnings = {u" 個の 警告 がある。 ", u"Warning(s): "};
const JaEn kNotes = {u" 個の 注意 がある。 ", u"Note(s): "};
const JaEn kMemos = {u" 個の メモ がある。 ", u"Memo(s): "};
const JaEn kCorrectAndAgain = {u"修正の後再度アセンブルする。  ",
                               u"Correct the code and assemble again."};
const std::u16string_view kTimingTail = u")=(ReadFileTime, AssembleTime)";
// The English bracket opens here and closes in kErrHint2, so the two belong together.
const JaEn kErrHint1 = {
    u"メモ：　エラー、警告　文の中に「55 行目」と表示があれば、その行をクリックしてください。  ",
    u"(Note: When you find, for example, a line of 'line=15' here, "};
const JaEn kErrHint2 = {
    u"        55 行目に自動的に移動しハイライト表示します。　便利です。",
    u"       click on the line of 'line=15', and the line 15 will be highlighted.)"};
const JaEn kOkHint1 = {
    u"メモ：　エラー、警告　文の中に「55 行目」と表示があれば、その行をクリックしてください。  ",
    u"(Note: When you find, for example, a line of 'line=15' here, "};
const JaEn kOkHint2 = {u"そうすると、55 行目に自動的に移動しハイライト表示します。 便利です。",
                       u"click on the line of 'line=15', and the line 15 will be highlighted.)"};
const JaEn kAssembled = {u"アセンブル成功！   ", u"Successfully Assembled! "};
const JaEn kWarnWord = {u"警告 ", u"Warnig "};
const JaEn kNoteWord = {u"注意 ", u"Note "};
const JaEn kMemoWord = {u"メモ ", u"Memo "};
const JaEn kSuffixTail = {u"が ある。 下段に表示。", u" : "};

} // namespace orvanta::report_texts

namespace orvanta::report_texts {

const std::u16string_view kSuccessHead = u"Successfully Assembled!  ";
// Begins by closing a bracket that has to be opened before the times, and names three of them in
// order.
const std::u16string_view kSuccessTail = u")=(Read File,  Assemble,  Link and Display) Time,  ";
const JaEn kPassCaption = {u"アセンブル完了", u"Assembled!"};
const JaEn kAutoStepCaption = {u"演算実行中 ", u"COMET2 is running. "};
// Not a translation pair: both halves are Japanese and enclose the line number, so Pick must not
// be used on it. Row index 11 gives "エラー： 12 行目： ", and kUnknownElseErr follows as a message of
// its own.
const JaEn kUnknownElseErrHead = {u"エラー： ", u" 行目： "};
const std::u16string_view kUnknownElseErr = u"An unknown else Error:\n";

} // namespace orvanta::report_texts
