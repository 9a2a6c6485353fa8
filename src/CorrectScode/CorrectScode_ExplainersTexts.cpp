// Texts of the full-width, period and character explainers of CorrectScode.
// Marks: {p} position from 1, {c} the character found, {q} the quoted field, {f} the field as
// it is, {z} the ordinal position text, {t} the text checked, {e} the period's column.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

namespace orvanta::explain {
namespace {

using SV = std::u16string_view;

// {p} counts from 1: a full-width space at index 2 of the field is reported as 3. AddLines puts
// the indent before each line, so the texts carry none themselves.
constexpr SV kShuruiSpaceJa[] = {
    u"{p} 文字目に全角の空白文字がある。　",
    u"CASL2 では全角の空白文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角の空白文字に書き換える必要がある。",
};
constexpr SV kShuruiSpaceEn[] = {
    u"A full-width space is found at column of {p}.",
    u"A full-width space cannot be used in CASL2.",
    u"A full-width space should be deleted or replaced with a half-width space.",
};
constexpr SV kShuruiUpperJa[] = {
    u"{p} 文字目に全角英大文字がある。　",
    u"CASL2 では全角文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角の英大文字に書き換える必要がある。",
};
// The English head shows only the quoted field, so these lines name the character themselves. {z}
// gets a value for English only; in a Japanese text it would be replaced by nothing.
constexpr SV kShuruiUpperEn[] = {
    u"A full-width uppercase letter is found in {q}.",
    u"It is {c}.  {z}",
    u"A full-width uppercase alphabetical character cannot be used in CASL2.",
    u"It should be deleted or  replaced with a half-width uppercase letter.",
};
constexpr SV kShuruiLowerJa[] = {
    u"{p} 文字目に全角の英小文字がある。　",
    u"CASL2 では全角文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角英大文字に書き換える必要がある。",
};
constexpr SV kShuruiLowerEn[] = {
    u"A 2-byte small character is found in {q}.",
    u"A 2-byte character cannnot be used in CASL2.",
    u"It should be deleted, or it should be replaced with a 1-byte character in lower case.",
};
constexpr SV kShuruiDigitJa[] = {
    u"{p} 文字目に全角の数字がある。　",
    u"CASL2 では全角数字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角数字で記述すること。",
    u"削除するあるいは半角の数字に書き換える必要がある。",
};
constexpr SV kShuruiDigitEn[] = {
    u"A full-width numeral of '{c}' is found in the line.",
    u"A full-width numeral cannot be used in CASL2 (except for comments).",
    u"It should be deleted or replaced with a half-width numeral.",
};

// DetZenKakuMojiKindAtDC writes no head and supplies only {c} and {q}. A {p} added to one of the
// kAtDc texts would be printed as written, because Fill leaves a mark without a value alone.
constexpr SV kAtDcSpaceJa[] = {
    u"{q}の中に全角の空白文字がある。　",
    u"CASL2 では全角の空白文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角の空白文字に書き換える必要がある。",
};
constexpr SV kAtDcSpaceEn[] = {
    u"A full-width space is found in {q}.",
    u"A full-width space cannot be used in CASl2.",
    u"The full-width space should be deleted or replaced with a half-width space.",
};
constexpr SV kAtDcUpperJa[] = {
    u"{q} の中の {c} は、全角英大文字 である。　",
    u"CASL2 では全角文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角の英大文字に書き換える必要がある。",
};
constexpr SV kAtDcUpperEn[] = {
    u"A full-width uppercase letter in the {q}.",
    u"It is {c}.",
    u"A full-width alphanumeric character cannot be used in CASL2.",
    u"It should be deleted or replaced with a half-width uppercase letter.",
    u"All source code must be written in half-width characters.",
};
constexpr SV kAtDcLowerJa[] = {
    u"{q} の中の {c} は、全角の英小文字 である。　",
    u"CASL2 では全角文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角英大文字に書き換える必要がある。",
};
constexpr SV kAtDcLowerEn[] = {
    u"A 2-byte lowercase character is found in {q}.",
    u"A 2-byte character cannnot be used in CASL2.",
    u"All source code must be written in half-width characters.",
    u"It should be deleted or replaced with a 1-byte character.",
};
constexpr SV kAtDcDigitJa[] = {
    u"{q} の中の {c} は、全角の数字 である。　",
    u"CASL2 では全角数字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角数字で記述すること。",
    u"削除するあるいは半角の数字に書き換える必要がある。",
};
constexpr SV kAtDcDigitEn[] = {
    u"A 2-byte numerical charcter is found.",
    u"A 2-byte numeral of '{c}' is found in {q}.",
    u"It is {c}.",
    u"A 2-byte numeral cannot be used in CASL2.",
    u"All source code must be written in half-width characters.",
    u"It should be deleted, or it should be replaced with a 1-byte numeral.",
};

// DetZenKakuSpace passes no marks with these lines, so a mark added here would reach the reader
// unfilled.
constexpr SV kZenSpaceJa[] = {
    u"文字列の中に全角の空白文字がある。　",
    u"CASL2 では全角空白文字は使えない（コメントを除く）。　",
};
constexpr SV kZenSpaceEn[] = {
    u"A full-width space is found in the string.",
    u"A full-width space cannot be used in CASL2.",
};

// {e} is the column in the whole line as typed, not in the field: in "LD GR1.GR2" the period is
// character 4 of the operand, but {e} is 7. It is 0 when the typed line holds no period.
constexpr SV kPeriodJa[] = {
    u"{e} 文字目にペリオド(.)がある。　",
    u"コンマ(,)の代わりにペリオド(.)が使われている。",
    u"オペランドの区切りはコンマ(,)を使う。（CASL2の仕様）",
};
// {f} is the text handed to DetPeriod, which can be just the tail of a field: for #1.2A, CkHexMozi
// passes on .2A.
constexpr SV kPeriodEn[] = {
    u"A period(.) is found in the {f}.",
    u"The period(.) should be replaced with a comma(,).",
    u"Two operands are separated by a comma(,). (Spec. of CASL2)",
};

// {c} is the first lower-case letter of the text and the only one reported: for Gr1a it is r, and
// the a goes unmentioned.
constexpr SV kLowerJa[] = {
    u"小文字 {c} は使えない。  ",
    u"(CASL2 の仕様: 2.1 言語の仕様, 2.2 命令の種類)",
};
constexpr SV kLowerEn[] = {
    u"A lowercase letter is found in '{t}'.",
    u"A lowercase character cannot be used in CASL2.  ",
    u"(Spec. of CASL2:  2.1 (Note))",
};

// No marks are filled in these lines; CkHexMozi names the DC line and the constant in the head it
// writes before them.
constexpr SV kHexMoziJa[] = {
    u"16進数は 0-9 の数字と A-F の英大文字で記述する。",
};
constexpr SV kHexMoziEn[] = {
    u"A hexadecimal number is written in 0 to 9 and A to F.",
    u"Hexadecimal notation uses 0 thruough 9 and A through F.",
};

} // namespace

// The extern declarations in the included header give these constants external linkage; without
// them a const at namespace scope would be visible in this source file only. DetZenKakuMojiShurui
// fills this head with {q} and {c} alone.
const std::u16string_view kShuruiHeadLetterJa = u"{q} の中の {c}";
// ShuruiLines picks one of these four by class. ZenKind::None would also lead to the space texts,
// but the caller returns before asking for them.
const JaEnLines kShuruiSpace{kShuruiSpaceJa, kShuruiSpaceEn};
const JaEnLines kShuruiUpper{kShuruiUpperJa, kShuruiUpperEn};
const JaEnLines kShuruiLower{kShuruiLowerJa, kShuruiLowerEn};
const JaEnLines kShuruiDigit{kShuruiDigitJa, kShuruiDigitEn};

const JaEnLines kAtDcSpace{kAtDcSpaceJa, kAtDcSpaceEn};
const JaEnLines kAtDcUpper{kAtDcUpperJa, kAtDcUpperEn};
const JaEnLines kAtDcLower{kAtDcLowerJa, kAtDcLowerEn};
const JaEnLines kAtDcDigit{kAtDcDigitJa, kAtDcDigitEn};

const JaEnLines kZenSpaceLines{kZenSpaceJa, kZenSpaceEn};
const JaEnLines kPeriodLines{kPeriodJa, kPeriodEn};

// There is no English partner: in English CkLowerCaseMozi uses the checked text itself as the
// head. {t} is the one mark it fills here.
const std::u16string_view kLowerHeadJa = u"{t} の中に小文字がある。";
const JaEnLines kLowerLines{kLowerJa, kLowerEn};
const JaEnLines kHexMoziLines{kHexMoziJa, kHexMoziEn};

} // namespace orvanta::explain
