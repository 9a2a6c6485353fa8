// Texts of the literal checks and of the literal placement.

#include "CorrectScode/CorrectScode_OperandsTexts.h"

namespace orvanta::operand {
namespace {

using SV = std::u16string_view;

// The kind in a message reaches only the head of the report; callers pass their own kind to Count,
// so a change of severity must be made in both places.
constexpr MsgKind kErr = MsgKind::Error;

constexpr SV kL1Ja[] = {
    u"= と その直後の文字 {r}",
    u" の組み合わせは、リテラルにもラベルにも読み取れない。",
};
// The first two strings have no comma between them and join into one array element. The Japanese
// and English arrays need not have equal lengths, since one language is picked whole.
constexpr SV kL1En[] = {
    u"The = and the following letters {r} are not recognized as a literal constant or a "
    u"label.  ",
    u"This assembler does not support any literal address constant at present.",
};
// Shown without indent after L1 when a double quote stands where the apostrophe belongs.
constexpr SV kL2Ja[] = {
    u"リテラル文字定数ならば \" ではなくアポストロフィ ' で文字定数を囲む。",
    u"例：  LD GR7,='Blue Sky'",
};
constexpr SV kL2En[] = {
    u"Both ends of a literal character string constant must be enclosed",
    u"not by a quatation mark (\") but by a apostrophe (').",
    u"Example:  LD GR7,='Blue Sky'",
};
constexpr SV kD1Ja[] = {u"リテラル10進定数に 数字以外の文字がある。"};
constexpr SV kD1En[] = {u"A non-numeric character is found in the literal decimal constant."};
// Lower-case digits land here too: "#12ab" stops at "a", before the digits are counted.
constexpr SV kH1Ja[] = {u"リテラル16進定数は 0 - 9 の数字 と A - F の英大文字を使う。"};
constexpr SV kH1En[] = {u"A literal hexadecimal number should be written in 0-9 and A-F."};
// Covers any count other than four, including none: "#12A" has three digits, and "#" followed by a
// blank has zero.
constexpr SV kH2Ja[] = {u"リテラル16進定数は 4 桁で記述する。", u"(CASL2 の仕様 2.3 (4))"};
constexpr SV kH2En[] = {u"A hexadecimal number must be written in 4 digits. ",
                        u"(CASL2 Spec: 2.3 (4))"};
constexpr SV kM1Ja[] = {
    u"リテラル文字定数が正しく閉じていない。アポストロフィに着目。",
    u"文字定数の中にアポストロフィを入れるには、",
    u"アポストロフィ(')を２個連続('')して記述する。",
    u"仕様 2.3 (4) 文字定数",
};
constexpr SV kM1En[] = {
    u"A literal character string constant is not correctly closed.",
    u"If you want an apostrophe to appear within a character string constant,",
    u"you must type two apostrophes('') in a row.",
    u"Example: LD GR1, ='My mother''s picture'",
    u"Spec. 2.3 (4) String Constant",
};
// For ='' the second apostrophe closes the string with no characters counted. An unclosed =' gets
// this message as well as M1.
constexpr SV kM2Ja[] = {u"リテラルの文字数は１個以上必要。０個は不可。"};
constexpr SV kM2En[] = {
    u"The length of a literal character string constant must be more than zero.",
    u"It is not allowed the length of a literal character string constant is zero.",
};
constexpr SV kN1Ja[] = {
    u"リテラル 十進定数 {v} が -32768 から 32767 までの範囲にないので、",
    u"その下位１６ビットを格納する。 (CASL2 の仕様  表 2.3 (4)) ",
};
constexpr SV kN1En[] = {
    u"It should be between -32768 and 32767.",
    u"So the lower 16 bits are loaded in memory.  (CASL2 Spec:  2.3 Table (4))",
};
constexpr SV kPoolFullJa[] = {
    u"一つのプログラムのリテラルは 200 語まで。",
    u"DC で定数を定義し、そのラベルを使うこと。",
};
constexpr SV kPoolFullEn[] = {
    u"The literals of a program must not take more than 200 words.",
    u"Define the constant with DC and use its label instead.",
};

} // namespace

// {x} is the whole source row and {r} the text after "=". CkLiteral returns right after this
// report, so later rows go unchecked.
const Msg kL1{kErr, EnHead::Colon, u"{x}", u"{x}", {kL1Ja, kL1En}};
const Msg kL1Quote{kErr, EnHead::Colon, u"{x}", u"{x}", {kL1Ja, kL1En}, {kL2Ja, kL2En}};
const Msg kD1{kErr, EnHead::Plain, {}, {}, {kD1Ja, kD1En}};
const Msg kH1{kErr, EnHead::Plain, {}, {}, {kH1Ja, kH1En}};
const Msg kH2{kErr, EnHead::Plain, {}, {}, {kH2Ja, kH2En}};
const Msg kM1{kErr, EnHead::Plain, {}, {}, {kM1Ja, kM1En}};
const Msg kM2{kErr, EnHead::Plain, {}, {}, {kM2Ja, kM2En}};
// {v} is the parsed value, which saturates beyond 32 bits and may then differ from the number
// written.
const Msg kN1{MsgKind::Note,
              EnHead::Colon,
              u"{v} : The literal constant is out of range.",
              u" {v} : リテラル定数が範囲外",
              {kN1Ja, kN1En}};
// Here {x} is the operand, not the row. The 200 in the texts is typed by hand and must follow
// kLiteMryVals.
const Msg kPoolFull{kErr, EnHead::Colon, u"{x}", u"{x}", {kPoolFullJa, kPoolFullEn}};

} // namespace orvanta::operand
