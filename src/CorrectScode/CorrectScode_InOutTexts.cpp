// Texts of the IN/OUT operand checks, the IN/OUT expansion and the START operand check.

#include "CorrectScode/CorrectScode_AdrConstTexts.h"

namespace orvanta::adrconst {
namespace {

using SV = std::u16string_view;
using operand::EnHead;

// The kind of every message in this file. It does not do the counting: the checks call Count with
// MsgKind::Error themselves, so turning a message into a warning means changing both places.
constexpr MsgKind kErr = MsgKind::Error;
// Shorthands for heads that consist of one mark alone. The checks pass the operand text as t, the
// op code as o and a length as l; a text may use only the marks its caller passes.
constexpr SV kT = u"{t}";
constexpr SV kO = u"{o}";

constexpr SV kI1Ja[] = {u"アドレス定数に英大文字と数字以外の文字がある。＊1"};
constexpr SV kI1En[] = {
    u"The address constant contains characters other than uppercase alphanumeric characters. ＊2",
    u"They are not allowed to be used in CASL2.",
};
// The limit of eight is spelled out in the text, while AdrCkINandOUT compares with
// GetMaxAdrConstLen(); the two must be kept in step. {l} receives the actual length, for example
// 10.
constexpr SV kI2Ja[] = {u"アドレス定数は８文字以内。", u"{l} 文字ある。"};
constexpr SV kI2En[] = {u"The length of an address constant must be not more than eight.",
                        u"It has {l} characters."};
// IsRegisterForm takes any digit after "GR", so this report also answers GR8 and GR9.
constexpr SV kI3Ja[] = {u" マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。",
                        u"オペランドはラベル で指定する。", u"(CASL2 の仕様: 2-4)"};
constexpr SV kI3En[] = {u"Reserved words(GR0 - GR7) cannot be used as operands.",
                        u"The operands of IN and OUT must be labels. ", u"(Spec. of CASL2: 2-4)"};
constexpr SV kI4Ja[] = {u"マクロ命令 {o} の右に二つのオペランドが必要。"};
// Also serves as the English text of kO1Empty, so an edit changes the reports of both the operand
// check and the expansion.
constexpr SV kI4En[] = {
    u"Two operands are expected at the right side of the {o} macro instruction."};
constexpr SV kI5Ja[] = {u"IN と OUT のオペランドはラベルで指定する。", u"(CASL2 の仕様：　２・４)"};
constexpr SV kI5En[] = {u"The operands of IN and OUT must be labels. ", u"(Spec. of CASL2: 2-4)"};

// Names the macro through {o}, unlike kO2RegJa, which leaves that to the head.
constexpr SV kO1RegJa[] = {u"マクロ命令 {o} のオペランドに予約語( GR0 - GR7 )は使えない。",
                           u"オペランド は ラベル で指定する。（仕様2-4）"};
constexpr SV kO1RegEn[] = {
    u"Reserved words(GR0-GR7) cannot be used as operands of {o} macro instruction.",
    u"The operands of IN and OUT should be labels. (Spec. 2-4)"};
// Has no subject of its own: the sentence continues from the head kAdrConstJa, which names the
// operand. The label reports of both operands share it.
constexpr SV kNoLabelJa[] = {u" と一致するラベルが存在しない。"};
constexpr SV kO1LabelEn[] = {u"No label matches the address constant of '{t}'."};
constexpr SV kO1OtherJa[] = {u"{t} はアドレス定数ではない。 "};
constexpr SV kO1OtherEn[] = {u"{t} is not an address constant."};
constexpr SV kO1EmptyJa[] = {u"マクロ命令 {o} の右に二つのオペランドが必要。 "};
constexpr SV kO2RegJa[] = {u" マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。",
                           u"オペランド は ラベル で指定する。", u"(CASL2 の仕様: 2-4)"};
constexpr SV kO2RegEn[] = {
    u"Reserved words(GR0-GR7) cannot be used as operands of {o} macro instruction.",
    u"Operands of {o} should be labels. (Spec. of CASl2: 2-4)"};
constexpr SV kO2LabelEn[] = {u"No label matches the address const '{t}'."};
constexpr SV kO2OtherJa[] = {u"{t} はアドレス定数ではない。"};
constexpr SV kO2OtherEn[] = {u"{t} cannot be regarded as an address contant."};
constexpr SV kO2EmptyJa[] = {u"{o} マクロ命令には、二つ目のオペランドが必要。"};
constexpr SV kO2EmptyEn[] = {u"The second operand is expected.",
                             u"The 2nd operand of the {o} macro instruction is expected."};
// One text for both languages. InOut1 writes it when the op code is neither IN nor OUT.
constexpr SV kElse[] = {u"An unknown error has happened in InOut1(i). ",
                        u"Please check the source program in it. "};

constexpr SV kS1Ja[] = {u"ラベルの先頭文字は英大文字であること。"};
constexpr SV kS1En[] = {u"The 1st letter of a label must be a uppercase alphabetical letter."};
// An addition to kS1 for operands that begin with a digit, such as "1A"; AdrCkSTART adds it
// between kS1 and the long explanation below.
constexpr SV kS2Ja[] = {u"ラベルの先頭文字に数字は使えない。"};
constexpr SV kS2En[] = {u"A numeral cannot be used as the 1st letter of a label."};
// Closes the report of every operand that does not begin with a capital letter, whether or not the
// digit line came before it. {o} is the op code of the line.
constexpr SV kS3Ja[] = {
    u"",
    u" START [実行開始番地を指定するラベル]",
    u"{o} 命令は、プログラムの先頭を定義する。 ",
    u"* 実行開始番地は、そのプログラム内で定義されたラベルで指定する。",
    u"指定がある場合はその番地から、省略した場合は START 命令の次の命令から、",
    u"実行を開始する。 また、この命令につけられたラベルは、他のプログラムから",
    u"入り口名として参照できる。（仕様 2・3（１））",
};
// The sentence about the entry point is split over two literals without a comma, so the array has
// eight lines, not nine.
constexpr SV kS3En[] = {
    u"",
    u"START [LABEL]  ; The LABEL defines an entry point to start COMET2 in memory.",
    u"{o} instruction defines the top line of the program.",
    u"An entry point of the program is specified by a label at the right side of START "
    u"statement.",
    u"When the label is specified, the program starts from an address of the label.",
    u"When the label is unspecified, the program starts from next instruction.",
    u"A label at the left side of START statement is called Program Name.",
    u"The program name can be called by the other programes.",
};
constexpr SV kS4Ja[] = {u"アドレス定数に英大文字と数字以外の文字がある。"};
constexpr SV kS4En[] = {u"A non-alphanumeric letter is found in the address constant.",
                        u"An address constant should be written in capital letter."};
// As in kI2Ja, the limit is fixed in the wording and only {l} varies; the part in parentheses is
// printed with the line.
constexpr SV kS5Ja[] = {u"アドレス定数は８文字以内。", u"{l} 文字ある。 (mAdrCkSTART, 56)"};
constexpr SV kS5En[] = {u"The length of an address constant should be not more than 8 letters.",
                        u"There are {l} characters in it."};
// Used when the operand equals a program name of the file. The operand itself appears in the head,
// so these lines need only {o}.
constexpr SV kS6Ja[] = {
    u"{o} 命令は、プログラムの先頭を定義する。 ",
    u"* 実行開始番地は、そのプログラム内で定義されたラベルで指定する。",
    u"（仕様 2・3（１））",
    u"* 実行開始番地として他のプログラムのラベルを指定することはできない。",
    u"{o} 命令の右にあるアドレス定数を修正する必要がある。",
};
constexpr SV kS6En[] = {
    u"{o} instruction defines the top line of the programme.",
    u"An entry point to start in memory is specified by a label defined in the programme.",
    u"(Spec. CASL2: 2.3 (1))",
    u"The entry point to start cannot be specified by any label in another programme.",
    u"The address constant at the right side of {o} is correct?",
};
constexpr SV kS7Ja[] = {u"{t} と一致するラベルが存在しない。",
                        u"* 実行開始番地は、そのプログラム内で定義されたラベルで指定する。"};
// Repeats the operand inside the lines as well as in the head, so {t} is filled in both places.
constexpr SV kS7En[] = {
    u"'{t}' does not matche any label in the program.",
    u"So '{t}' is not an address constant.",
    u"An entry point to start COMET2 is specified by a label at the right side of START "
    u"directive.",
};

// Heads for the reports of a label without a match. The English one goes with the IN and OUT
// operands only; the Japanese one is used by kS7 too.
constexpr SV kAdrConstEn = u"Address Constant: {t}";
constexpr SV kAdrConstJa = u"アドレス定数 {t}";

} // namespace

// The order of the fields is easy to mix up: the head texts are given English first, the line
// arrays Japanese first. Both members of a pair have the same type, so a swap would compile and
// show the wrong language.
const Msg kI1{kErr, EnHead::Colon, u"{t}:", u"{t}:", {kI1Ja, kI1En}};
// In this file the Plain messages leave both head texts empty, while the Colon messages fill both.
const Msg kI2{kErr, EnHead::Plain, {}, {}, {kI2Ja, kI2En}};
const Msg kI3{kErr, EnHead::Colon, kT, kT, {kI3Ja, kI3En}};
const Msg kI4{kErr, EnHead::Plain, {}, {}, {kI4Ja, kI4En}};
const Msg kI5{kErr, EnHead::Colon, kT, kT, {kI5Ja, kI5En}};

const Msg kO1Reg{kErr, EnHead::Colon, kO, kO, {kO1RegJa, kO1RegEn}};
// The Japanese lines stand in the first group and the English lines in the second; the other half
// of each group stays empty. The remaining messages with two groups follow the same pattern.
const Msg kO1Label{kErr,        EnHead::Colon,    kAdrConstEn,
                   kAdrConstJa, {kNoLabelJa, {}}, {{}, kO1LabelEn}};
const Msg kO1Other{kErr, EnHead::Colon, kT, kT, {kO1OtherJa, {}}, {{}, kO1OtherEn}};
// InOutNotFound sends this only if no error has been counted before, whereas kO2Empty is sent
// regardless.
const Msg kO1Empty{kErr, EnHead::Plain, {}, {}, {kO1EmptyJa, {}}, {{}, kI4En}};
const Msg kO2Reg{kErr, EnHead::Colon, kO, kO, {kO2RegJa, {}}, {{}, kO2RegEn}};
const Msg kO2Label{kErr,        EnHead::Colon,    kAdrConstEn,
                   kAdrConstJa, {kNoLabelJa, {}}, {{}, kO2LabelEn}};
const Msg kO2Other{kErr, EnHead::Plain, {}, {}, {kO2OtherJa, kO2OtherEn}};
const Msg kO2Empty{kErr, EnHead::Plain, {}, {}, {kO2EmptyJa, {}}, {{}, kO2EmptyEn}};
// The same array fills both places, so the choice of language has no effect on the text.
const JaEnLines kInOutElse{kElse, kElse};

const Msg kS1{kErr, EnHead::Colon, kT, kT, {kS1Ja, kS1En}};
// This and the next one are bare line sets without a head, because AdrCkSTART appends them below
// the message kS1.
const JaEnLines kS2{kS2Ja, kS2En};
const JaEnLines kS3{kS3Ja, kS3En};
const Msg kS4{kErr, EnHead::Colon, kT, kT, {kS4Ja, kS4En}};
const Msg kS5{kErr, EnHead::Colon, kT, kT, {kS5Ja, kS5En}};
const Msg kS6{kErr, EnHead::Colon, kT, kT, {kS6Ja, kS6En}};
// The only message here whose heads differ in form by language: the quoted operand in English, the
// phrase with the operand in Japanese, from which the first Japanese line repeats the operand.
const Msg kS7{kErr, EnHead::Colon, u"'{t}'", kAdrConstJa, {kS7Ja, kS7En}};

} // namespace orvanta::adrconst
