// Texts of the source road of CorrectScode.

#include "CorrectScode/CorrectScode_SourceTexts.h"

namespace orvanta::source_texts {
namespace {

using SV = std::u16string_view;

// The callers' marks fill these lines. A leading blank inside a string is report layout, because
// AddFindingLines asks for no indentation of its own.
constexpr SV kBlankAfterSharpJa[] = {
    u"{h}:  {t}",
    u"    １６進数を表す記号 # の直後に空白がある。",
    u"    # と１６進数数字の間にある空白を取り除くこと。",
};
constexpr SV kBlankAfterSharpEn[] = {
    u"{h}: {t}",
    u"    A space is found just after #. The # is a prefix of hexadecimal number.",
    u"    Remove off a space between # and the hexadecimal number.",
};

constexpr SV kLiteralUnclosedEditJa[] = {
    u"{h}",
    u"    リテラル文字定数が正しく閉じていない。",
    u"    文字定数は文字列の両側をアポストロフィで囲む。",
    u"    たとえば、 ='ABC'",
};
// The two language versions are picked whole and need not match line for line, but both must use
// only marks their caller supplies.
constexpr SV kLiteralUnclosedEditEn[] = {
    u"{h}",
    u"    The literal character string constant is not correctly closed. ",
    u"    The both ends of a character string constant should be enclosed by an apostrophe. ",
    u"    For example, ='ABC'",
};

// The Japanese head already ends with a colon and a blank, so {o} follows it directly. The English
// head stops at the line number, so kOpCodeTooLongEn adds ": " itself.
constexpr SV kOpCodeTooLongJa[] = {
    u"{h}{o}",
    u"    18 文字を超える演算子は存在しない。",
};
// The limit 18 is part of the text in both languages, not a mark like the {m} of the label limit,
// so changing it means editing both arrays.
constexpr SV kOpCodeTooLongEn[] = {
    u"{h}: {o}",
    u"    There does not exist any opcode of which the length is more than 18.",
};

// {h} opens two lines here, so the Japanese report shows two error heads for one op code, while
// the English one shows a single head.
constexpr SV kOpCodeUnknownJa[] = {
    u"{h}{o} は、機械語命令 ではない。 ",
    u"{h}{o} は、アセンブラ命令でもマクロ命令でもない。",
    u"     正しい 命令語 の記述が必要です。 ",
};
constexpr SV kOpCodeUnknownEn[] = {
    u"{h}: {o}",
    u"    {o} does not match any machine code instruction such as LD, LAD, ADDA.",
    u"    {o} is not either assembler instruction or macro instruction such as RPUSH, IN.",
    u"    An exact description of op-code is required.",
};

// CkNopSemiColonError searches only the rows before GetDefLine, so it relies on the placement this
// message demands.
constexpr SV kDcDsPlacementJa[] = {
    u"{h}",
    u"    DC と DS の 非実行文は、ソースコードを読みやすくするために、",
    u"    END アセンブラ命令の直前にまとめて記述する。（独自仕様）",
};
// The last entry is a string that begins with slashes, not a comment: it is written to the report
// as a separator line.
constexpr SV kDcDsPlacementEn[] = {
    u"{h}",
    u"    All of the DC and DS instructions should be declared",
    u"    between a sequence of machine instructions",
    u"    and END assembler instruction in a programme.",
    u"    This is not Spec. of CASL2, but Spec. of Orvanta. ",
    u"    I believe this Specification makes you improve the readablity",
    u"    of your source code.",
    u"//-----------------------------",
};

// The rule keeps data apart from statements, as a C function declares its variables before its
// statements; the place is the other end, and the note says so.
constexpr SV kDcDsPlacementNoteLines[] = {
    u"    C 言語の関数が変数の宣言を先頭にまとめるのと、置く位置は逆ですが同じ考え方で、"
    u"データの定義と実行文を分けて書きます。",
    u"C puts a function's declarations first; here the data come last, but the idea is the same:",
    u"the data stand apart from the executable statements.",
    u"Cf. B. W. Kernighan, D. M. Ritchie: The C Programming Language, 2nd ed., p. 9",
};

constexpr SV kLiteralEndMissingJa[] = {
    u"{h}",
    u"    リテラル文字定数が正しく閉じていない。",
};
constexpr SV kLiteralEndMissingEn[] = {
    u"{h}",
    u"    The literal character string constant is not correctly closed.",
};

// The asterisk is what tells this line in a report from the otherwise identical one of
// kLiteralEndMissingJa.
constexpr SV kLiteralBadCloseJa[] = {
    u"{h}",
    u"    *リテラル文字定数が正しく閉じていない。",
    u"    文字定数はアポストロフィで前後を囲む。",
};
// The last two literals have no comma between them and join into one report line; a comma there
// would break the sentence in two.
constexpr SV kLiteralBadCloseEn[] = {
    u"{h}",
    u"    The literal character string constant is not correctly closed.",
    u"    A character string constant starts with an apostrophe and ends with one more apostrophe.",
    u"    A character string constant is enclosed with a pair of apostorphe marks('') showing the "
    u"begininng and end.",
};

// CkLabelChars writes these lines first and then calls the lower-case and full-width checks, so
// any detail they add comes below this text.
constexpr SV kLabelInvalidCharJa[] = {
    u"{h}ラベル {q} に",
    u"    英大文字、 数字 以外の文字が使われている。 ",
};
constexpr SV kLabelInvalidCharEn[] = {
    u"{h}: {q}    An invalid character is detedced in the label.",
    u"    A label must be written in uppercase alphanumeric characters.",
};

constexpr SV kLabelFirstCharJa[] = {
    u"{h}{q}",
    u"    ラベルの先頭文字は英大文字であること。",
    u"    CASL2 仕様 2.1 の注 ラベル",
};
// A label such as 1AB gets this text and then kLabelDigitFirst, because its first character is not
// an uppercase letter and is also a digit. Both belong to one counted error.
constexpr SV kLabelFirstCharEn[] = {
    u"{h}: {q}",
    u"    The first letter of a label must be an uppercase alphabetical character, ",
    u"    therefore, a numeral cannnot be used as the first character.",
    u"    (CASL2 Spec: 2.1 Note Label)",
};

// CkLabelFirstChar passes no marks with this text, so it must not contain any. It has no head
// because it continues the kLabelFirstChar finding.
constexpr SV kLabelDigitFirstJa[] = {
    u"    ラベルの先頭文字に数字は使えない。",
    u"    CASL2 仕様 2.1 の注 ラベル",
};
constexpr SV kLabelDigitFirstEn[] = {
    u"    The first letter of a label must be an uppercase alphabetical character; ",
    u"    therefore, a numeral cannnot be used as the first character.",
    u"    CASL2 Spec: 2.1 Note Label",
};

// {m} is the limit in force and {n} the length of the whole label, even beyond the 20 characters
// of the label cell: with a limit of 8, a label of 25 characters shows 8 and 25.
constexpr SV kLabelTooLongJa[] = {
    u"{h}{l}",
    u"    ラベルの長さは {m} 文字までに制限されている。 CASL2の仕様 2.1",
    u"    {n} 文字ある。 ",
};
constexpr SV kLabelTooLongEn[] = {
    u"{h}: {l}",
    u"    The length of a label must be not more than {m} letters.",
    u"    There are {n} characters in it.  ",
    u"    A label must be 1 to 8 characters in length.  (Spec. 2.1 of CASL2)",
};

// The range GR0 - GR7 is fixed text, while the check compares with the names from GetGrName; a
// change to those names needs an edit here too.
constexpr SV kLabelReservedJa[] = {
    u"{h}{l}",
    u"    ラベルに予約語(GR0 - GR7) は使えない。 （CASL2の仕様２．１）",
};
constexpr SV kLabelReservedEn[] = {
    u"{h}: {l}",
    u"    Reserved words, GR0 through GR7, are not available for labels. ",
    u"    (CASL2 Spec: 2.1)",
};

// There is no {h} here, since the finding concerns two lines and one head can name only one. Rows
// 2 and 5 give {p}=3 and {r}=6. Two or three lines begin like errors, yet CkLabelDouble counts
// one.
constexpr SV kLabelDuplicateJa[] = {
    u"エラー： {p} 行目： {l}   ラベルの重複",
    u"エラー： {r} 行目： {l}   二つめの同じラベルがある。",
    u"エラー： {p} 行目 と {r} 行目に、同じラベル {l} がある。 ラベルの重複",
    u"    ラベルは同一プログラムの中で一つだけ(unique)でなければならない。",
    u"    ラベルを同一プログラムの中で二重に定義してはならない。",
};
constexpr SV kLabelDuplicateEn[] = {
    u"Error: line={p}: {l}   Duplication of label.",
    u"Error: line={r}: {l} has been already defined.",
    u"    There are two same labels of {l} in a program.",
    u"    A label must be unique in a program.",
    u"    The same label must not be defined twice within a program.",
};

} // namespace

// Japanese comes first and English second; swapped arguments would still compile and show the
// wrong language. The header's extern declarations give these constants external linkage, which a
// namespace-scope const lacks by default, so the include must stay.
const JaEnLines kBlankAfterSharp{kBlankAfterSharpJa, kBlankAfterSharpEn};
const JaEnLines kLiteralUnclosedEdit{kLiteralUnclosedEditJa, kLiteralUnclosedEditEn};
const JaEnLines kOpCodeTooLong{kOpCodeTooLongJa, kOpCodeTooLongEn};
const JaEnLines kOpCodeUnknown{kOpCodeUnknownJa, kOpCodeUnknownEn};
const JaEnLines kDcDsPlacement{kDcDsPlacementJa, kDcDsPlacementEn};
// The same array serves both languages, so Pick yields the bilingual note either way.
const JaEnLines kDcDsPlacementNote{kDcDsPlacementNoteLines, kDcDsPlacementNoteLines};
const JaEnLines kLiteralEndMissing{kLiteralEndMissingJa, kLiteralEndMissingEn};
const JaEnLines kLiteralBadClose{kLiteralBadCloseJa, kLiteralBadCloseEn};
const JaEnLines kLabelInvalidChar{kLabelInvalidCharJa, kLabelInvalidCharEn};
const JaEnLines kLabelFirstChar{kLabelFirstCharJa, kLabelFirstCharEn};
const JaEnLines kLabelDigitFirst{kLabelDigitFirstJa, kLabelDigitFirstEn};
const JaEnLines kLabelTooLong{kLabelTooLongJa, kLabelTooLongEn};
const JaEnLines kLabelReserved{kLabelReservedJa, kLabelReservedEn};
const JaEnLines kLabelDuplicate{kLabelDuplicateJa, kLabelDuplicateEn};

} // namespace orvanta::source_texts
