// Texts of the DC/DS block checks and of the DC constant checks.

#include "CorrectScode/CorrectScode_DcDsTexts.h"

#include "CorrectScode/CorrectScode.h"

namespace orvanta::dcds {
namespace {

using TL = TextLine;
// Second value of a TextLine entry. Entries that leave it out keep the default indent of true and
// get Tool::MsgIndent in Write; the ones marked kFlush start at the left edge.
constexpr bool kFlush = false;

// Head shared by the messages that name nothing but the line. {n} counts from 1, so a caller that
// holds a zero-based index passes line + 1, as CompactDcField does: index 11 is shown as 12.
constexpr JaEn kErrHead{u"エラー： {n} 行目： ", u"Error: line={n}"};
// Like kErrHead, but it also prints the line's text, so a message built on it needs an {l} mark
// beside {n}.
constexpr JaEn kErrLineHead{u"エラー： {n} 行目： {l}", u"Error: line={n}: {l}"};
// Empty in both languages, which makes Write skip the head. The lines of such a message then read
// on from the message written just before it.
constexpr JaEn kNoHead{u"", u""};

// Block line checks.
constexpr TL kNotClosedAJa[] = {
    {u"文字定数が正しく閉じていない。アポストロフィに着目。"},
    {u"参考：文字定数は両端をアポストロフィで囲む。", kFlush},
    {u"文字定数の中にアポストロフィを記述するには、"},
    {u"アポストロフィ(')を連続して２個('')記述する。"},
    {u"仕様 2.3 (4) 文字定数 // mDCDS10_40"},
};
// The tables of the two languages need not match in length or in the place of the flush line,
// because Write walks just one of them.
constexpr TL kNotClosedAEn[] = {
    {u"The character string constant is not correctly closed."},
    {u"Note: Apostrophe", kFlush},
    {u"A character string constant is enclosed in single quotes at both ends."},
    {u"If you want an apostrophe character to insert into a literal character string constant,"},
    {u"you must type two apostrophes ('') in a row for one apostrophe."},
    {u"Example: ='My mother''s picture'"},
    {u"CASL2 Spec. 2.3.(4) String Constant"},
};
// Used by both kEmptyA and kEmptyB, which differ in their English lines alone, so an edit here
// changes two messages.
constexpr TL kEmptyABJa[] = {{u"文字定数の文字数は１個以上必要です。"},
                             {u"０個は不可。 仕様 2.3 (4) 文字定数"}};
constexpr TL kEmptyAEn[] = {
    {u"The length of a character constant must be more than zero. Zero is not allowed."},
    {u"CASL2 Spec. 2.3.(4) String Constant"},
};
constexpr TL kEmptyBEn[] = {
    {u"The length of a character string constant must be more than zero.  Zero is not "
     u"allowed."},
    {u"Spec. of CASL2 2.3 (4) String Constant"},
};
constexpr TL kEmptyCJa[] = {{u"文字定数の文字数は１個以上必要です。０個は不可。"}};
constexpr TL kEmptyCEn[] = {
    {u"The length of a character string constant must be more than zero."},
    {u"Zero is not allowed."},
    {u"The assembler cannot allocate a character string constant of size zero."},
};
constexpr TL kDcMissingJa[] = {{u"DC 命令 の 右に オペランド(定数) の記述がない。"}};
constexpr TL kDcMissingEn[] = {{u"An operand(constant) is expected at the right side"},
                               {u"of DC instruction."}};
constexpr TL kDsMissingJa[] = {{u"DS 命令 の 右に オペランド（10 進定数）の記述がない。 "}};
constexpr TL kDsMissingEn[] = {{u"An operand(decimal constant) is expected at the right"},
                               {u"side of DS instruction."}};
constexpr TL kNoDcDsJa[] = {{u"DC 又は DS の記述が必要。"}};
constexpr TL kNoDcDsEn[] = {{u"Either DC or DS assembler instruction is expected."}};
constexpr TL kLoneLabelJa[] = {{u"最後の命令と END の間の行は、DC か DS 命令でなければならない。"}};
constexpr TL kLoneLabelEn[] = {
    {u"Each line between the code and END must be a DC or DS instruction."}};

// The operand field of a DC line.
constexpr TL kBlankAfterSharpJa[] = {{u"１６進数を表す記号 # の直後に空白がある。"},
                                     {u"# と１６進数数字の間にある空白を取り除くこと。"}};
constexpr TL kBlankAfterSharpEn[] = {
    {u"A hexadecimal number must be written in 4 digits in CASL2."},
    {u"(Spec. of CASL2: 2.3 (4))"},
    {u"A space is found just after #. The # is a prefix of hexadecimal number in CASL2."},
    {u"Remove off the space at the right side of the #."},
};
constexpr TL kConstOrCommentJa[] = {
    {u"定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して"},
    {u"明示的に注釈にすること。（推奨） "},
    {u"定数 DC 命令の複数のオペランドはコンマで区切る。"},
    {u"例： LABEL DC 22, 55, 'abc', 88 ; コメント 1A7EC04B"},
};
// {t} is what follows the blank at which CompactDcField stopped. For the field "12 34" it is "34".
// The Japanese lines do without it because the Japanese head already shows it.
constexpr TL kConstOrCommentEn[] = {
    {u"{t}: Is this a constant or a comment?"},
    {u"You should clarify your intention."},
    {u"If {t} is a constant, a comma is needed at the left side of the constant."},
    {u"If this is a comment, a semicolon is needed before the comment."},
    {u"Each of the multiple operands of DC instruction should be separated by a comma."},
    {u"Example:  LABEL DC 22, 55, 'abc', 88 ; Comments 1A7EC03A"},
};
constexpr TL kDoubleCommaJa[] = {{u"*コンマの連続　"}};
constexpr TL kDoubleCommaEn[] = {{u"* Duplication of cmomma! "}};
constexpr TL kLastCommaJa[] = {{u"コンマは不要： コンマの右に 定数 がないのだからコンマは不要！ "}};
constexpr TL kLastCommaEn[] = {
    {u"The last comma is of no use because there is not any constant description "},
    {u"at the right side of the comma."},
};
// The limit is spelled out in the text here and in kTooManyEn, while SplitDcOprnds tests against
// kMaxDcConsts. A change of that constant has to be carried into both tables by hand.
constexpr TL kTooManyJa[] = {
    {u"DC アセンブラ命令のオペランドの個数が多すぎる。 このアセンブラでは "},
    {u"100 個までに制限されている。 "},
    {u"ただし、ここでは、一つの文字列を 1 個と数える。（独自仕様） "},
};
constexpr TL kTooManyEn[] = {
    {u"There are too many operands followed by the DC assembler instruction."},
    {u"The number of the operands of DC instruction is limited "},
    {u"to 100 in this assembler."},
    {u"One character string constant is counted as one operand. (Spec. of Orvanta)"},
};

// Constants.
constexpr JaEn kConstHead{u"エラー： {n} 行目： {k} 番目の定数： {q}",
                          u"Error: line={n}: nd Constant: {k} : {q}"};
constexpr TL kNoKindJa[] = {
    {u"DC アセンブラ命令のオペランドとして使用できない文字が　'{t}'　の中にある。"}};
// {c} is the first character of the constant and {t} the whole constant; CkDcConsts passes both.
// The Japanese line uses {t} only, as its head already names the character.
constexpr TL kNoKindEn[] = {
    {u"The '{c}' character is not allowed as an operand for DC assembler instruction."},
    {u"The character '{c}' is found in '{t}'."},
};
// CkDcConsts picks this text when the constant opens with a double quote, a likely mix-up with the
// apostrophe that CASL2 strings need; other characters of no known kind get kNoKindElse.
constexpr TL kNoKindQuoteJa[] = {{u"文字定数またはリテラルはアポストロフィ ' で囲む。"}};
constexpr TL kNoKindQuoteEn[] = {
    {u"A string constan should be enclosed with a pair of apostrophes(')."},
    {u"A literal constant should be enclosed with a pair of apostrophes(')"},
};
constexpr TL kNoKindElseJa[] = {{u"An unexpected error has happened about operand_dc[i][h][0],"},
                                {u"{c} が使用できない文字である。"}};
constexpr TL kNoKindElseEn[] = {
    {u"An unexpected error has happened about operand_dc[i][h][0],"},
    {u"This character {c} is not allowed to be used as an operand of DC assembler instruction "
     u"in CASL2."},
};
// Shared by kHexShort1 and kHexShort. It prints {m}, so the one-digit message needs that mark as
// well, although its English lines have the number written out.
constexpr TL kHexShortJa[] = {{u"16進数は4文字で記述する。"},
                              {u"{m} 文字しかない。"},
                              {u"(CASL2 の仕様： 2.3 アセンブラ命令 (4))"}};
// Kept apart from kHexShortEn for the singular wording: "only 1 digit" instead of "{m} digits".
constexpr TL kHexShort1En[] = {
    {u"A hexadecimal number must be written in 4 digits in CASL2."},
    {u"(Spec. of CASL2: 2.3 Assembler Instructions (4))"},
    {u"It consits of only 1 digit."},
    {u"There is only one character in it."},
};
constexpr TL kHexShortEn[] = {
    {u"A hexadecimal number must be written in 4 digits in CASL2."},
    {u"(Spec. of CASL2: 2.3 Assembler Instructions (4))"},
    {u"It consits of only {m} digits."},
    {u"There are {m} characters in it."},
};
constexpr TL kHexLongJa[] = {{u"16進数は4文字で記述する。"}, {u"{m} 文字ある。"}};
constexpr TL kHexLongEn[] = {{u"A hexadecimal number must be written in 4 digits."},
                             {u"(Spec. of CASL2: 2.3 (4))"},
                             {u"There are {m} characters in it."}};
constexpr TL kDecNonNumericJa[] = {{u"10進定数の中に数字以外の文字がある。"}};
constexpr TL kDecNonNumericEn[] = {{u"A non-numeric character is found in the decimal number."}};
constexpr TL kDecLabelDigitJa[] = {{u"ラベル（アドレス定数）の先頭文字に数字は使えない。"},
                                   {u"あるいは、10進定数の中に数字以外の文字がある。  "}};
constexpr TL kDecLabelDigitEn[] = {
    {u"The 1st letter of an address constant must be a capital character."},
    {u"Because the 1st letter of a label must be an uppercase character."},
    {u"Or a non-numeric character is found in the decimal number."},
};
constexpr TL kAdrNotAlnumJa[] = {{u"アドレス定数の中に英大文字と数字以外の文字がある。"},
                                 {u"アドレス定数に使えるのは英大文字と数字のみである。"},
                                 {u"(1. adrs(); DF73FBAB)"}};
constexpr TL kAdrNotAlnumEn[] = {
    {u"A non-alphanumeric character is found in the address constant."},
    {u"The address constant should be written in alphanumeric letters."},
    {u"And it must be written in uppercase."},
    {u"(1. adrs(); DF73FBAB)"},
};
constexpr TL kAdrTooLongJa[] = {{u"アドレス定数は８文字までに制限されている。 "},
                                {u"{m} 文字ある。 +"},
                                {u"(2. adrs();   62196AC4)"}};
constexpr TL kAdrTooLongEn[] = {
    {u"An Address constant is written in not more than eight letters."},
    {u"There are {m} characters in it."},
    {u"(2. adrs();   62196AC4)"},
};
// The first line opens with a blank because it continues the sentence begun in the head, which
// ends with the quoted constant. The empty last entry still adds a message line, since Write
// leaves out an empty head but not an empty line.
constexpr TL kAdrUndefinedJa[] = {
    {u" と一致するラベル又はプログラム名が存在しない。"},
    {u"（プログラム名とは START アセンブラ命令の左にあるラベルである）"},
    {u"＊アドレス定数として同じプログラム内のラベルのみが使える。"},
    {u""},
};
constexpr TL kAdrUndefinedEn[] = {
    {u"No label or program name matches '{t}'."},
    {u"The address constant must be either a label or a program name."},
    {u"(A program name is a label before START statement.)"},
    {u""},
};
// Needs the most marks of the tables here: {P}, {p}, {a}, {m}, {r} and {b}. {m} stands for a line
// number in this text, not for a number of characters as in the length messages.
constexpr TL kAdrOtherPrgJa[] = {
    {u"あなたのCASL2のプルグラムは {P} 個のプログラムの構成である。"},
    {u"エラーとなったアドレス定数は、 {p} 番目のプログラム {a} に属する。"},
    {u"アドレス定数と同じラベルは {m} 行目に存在するが "},
    {u"{r} 番目の 異なるプログラム {b} に属する。"},
    {u"アドレス定数としては使えない。"},
    {u"アドレス定数としては同じプログラム内のラベルのみが使える。"},
    {u""},
};
// Uses {P} alone. The caller still has to supply the marks of the Japanese table, because the
// language is chosen inside Write.
constexpr TL kAdrOtherPrgEn[] = {
    {u"There are {P} in your CASL2 programme."},
    {u"There exists the same label as your address contant."},
    {u"But the label belogs to another programme."},
    {u"An address constant should be a label in the same programme."},
    {u""},
};
constexpr TL kStrNotClosedJa[] = {
    {u"文字定数が閉じた直後にさらに文字がある。"},
    {u"区切りとしてコンマ又はセミコロン又は空白が必要。"},
    {u"あるいは、文字定数が正しく閉じていない。アポストロフィに着目。"},
    {u"参考：文字定数の中にアポストロフィを入れるには、", kFlush},
    {u"アポストロフィ(')を２個連続('')して記述する。"},
    {u"(CASL2 の仕様 2.3 (4) 文字定数)"},
};
constexpr TL kStrNotClosedEn[] = {
    {u"A character string constant is not correctly closed."},
    {u"A character is found just after the string constant."},
    {u"They should be separated by a comma or a semicolon or blanks."},
    {u"Note: Apostrophe(') in a character string constant.", kFlush},
    {u"If you want an apostrophe to appear within a string constant,"},
    {u"you must type two apostrophes ('') in a row."},
    {u"Example: DC 'My mother''s picture'"},
    {u"(Spec. of CASL2: 2.3.(4) Literal Constant)"},
};

} // namespace

// Adds the head first, then the lines in table order. The same marks fill both, so one list has to
// cover whatever the head and the lines of either language mention. Severity is not known here:
// the caller pairs the call with cs.Count and the fitting MsgKind, as CompactDcField does.
void Write(CorrectScode &cs, const Msg &msg, std::initializer_list<explain::Mark> marks) {
    const Language lang = cs.GetLang();
    const std::u16string_view head = msg.head.Pick(lang);
    if (!head.empty())
        cs.AddMsg(explain::Fill(head, marks));
    // Every language setting other than English gets the Japanese table.
    for (const TextLine &line : lang == Language::English ? msg.en : msg.ja) {
        cs.AddMsg(line.indent ? Tool::MsgIndent + explain::Fill(line.text, marks)
                              : explain::Fill(line.text, marks));
    }
}

// Each Msg holds spans over the tables above. Those have static storage, so the spans stay valid
// for the whole run, and the span takes its length from the array: a line added to a table needs
// no change here. The extern declarations in the header give these const objects external linkage;
// without that include they would be local to this source.
const Msg kNotClosedA{kErrHead, kNotClosedAJa, kNotClosedAEn};
const Msg kEmptyA{kErrHead, kEmptyABJa, kEmptyAEn};
const Msg kEmptyB{kErrHead, kEmptyABJa, kEmptyBEn};
const Msg kEmptyC{kErrHead, kEmptyCJa, kEmptyCEn};
const Msg kDcMissing{kErrHead, kDcMissingJa, kDcMissingEn};
const Msg kDsMissing{kErrHead, kDsMissingJa, kDsMissingEn};
const Msg kNoDcDs{kErrHead, kNoDcDsJa, kNoDcDsEn};
const Msg kLoneLabel{kErrLineHead, kLoneLabelJa, kLoneLabelEn};

// {l} is the line as compacted so far. When text follows the blank, CompactDcField goes on to
// write kConstOrComment for that same blank, so "# 12AB" brings two messages and then stops the
// line check.
const Msg kBlankAfterSharp{{u"エラー： {n} 行目： :  {l}", u"Error: line={n}: {l}"},
                           kBlankAfterSharpJa,
                           kBlankAfterSharpEn};
// The Japanese head ends in a comma: it is the first half of a sentence that the first line of
// kConstOrCommentJa completes.
const Msg kConstOrComment{{u"エラー： {n} 行目： :  {t} が定数ならば、", u"Error: line={n}: {t}"},
                          kConstOrCommentJa,
                          kConstOrCommentEn};
const Msg kDoubleComma{kErrHead, kDoubleCommaJa, kDoubleCommaEn};
// The head says note, not error, to agree with the MsgKind::Note counted for it. The line is shown
// with its last comma still in place; after that the comma is dropped and the check goes on, so
// "1,2," is kept as "1,2".
const Msg kLastComma{
    {u"注意： {n} 行目： {l}", u"NOTE: line={n}: {l}"}, kLastCommaJa, kLastCommaEn};
const Msg kTooManyConsts{kErrHead, kTooManyJa, kTooManyEn};

// Carries the line number for the pair: CkDcConsts writes this one first and then kNoKindQuote or
// kNoKindElse, which have no head of their own.
const Msg kNoKind{
    {u"エラー： {n} 行目：  '{c}' ", u"Error: line={n}:  '{c}' "}, kNoKindJa, kNoKindEn};
const Msg kNoKindQuote{kNoHead, kNoKindQuoteJa, kNoKindQuoteEn};
const Msg kNoKindElse{kNoHead, kNoKindElseJa, kNoKindElseEn};
// The messages on kConstHead need {n}, {k} and {q}: the line from 1, the constant's number from 1
// and the constant in quotes. CkDcConsts counts constants from 0, so its index h = 0 has to appear
// as constant 1.
const Msg kHexShort1{kConstHead, kHexShortJa, kHexShort1En};
const Msg kHexShort{kConstHead, kHexShortJa, kHexShortEn};
const Msg kHexLong{kConstHead, kHexLongJa, kHexLongEn};
const Msg kDecNonNumeric{kConstHead, kDecNonNumericJa, kDecNonNumericEn};
const Msg kDecLabelDigit{
    {u"エラー： {n} 行目： {k} 番目の定数： {q}", u"Error: line={n}: {k}nd Constant: {q}"},
    kDecLabelDigitJa,
    kDecLabelDigitEn};
const Msg kAdrNotAlnum{
    {u"エラー： {n} 行目： {k} 番目の定数： {q}", u"Error: line={n}: nd Constant: {k}: {q}"},
    kAdrNotAlnumJa,
    kAdrNotAlnumEn};
// The Japanese head quotes the constant through {q}, while the English one sets its own quotes
// around {t}, so both marks are needed.
const Msg kAdrTooLong{
    {u"エラー： {n} 行目： {k} 番目の定数： {q}", u"Error: line={n}: nd Constant: {k} '{t}' "},
    kAdrTooLongJa,
    kAdrTooLongEn};
// Here the English lines mention {t} and both heads {q}, so the constant has to be passed in its
// plain and its quoted form.
const Msg kAdrUndefined{{u"エラー： {n} 行目： {k} 番目の定数： アドレス定数 {q}",
                         u"Error: line={n}: nd Constant: {k}, {q}  Undefined address constant "},
                        kAdrUndefinedJa,
                        kAdrUndefinedEn};
const Msg kAdrOtherPrg{{u"エラー： {n} 行目： {k} 番目の定数： アドレス定数 {t}",
                        u"Error: line={n}: nd Constant: {k}Address Constant: {t}"},
                       kAdrOtherPrgJa,
                       kAdrOtherPrgEn};
// The head stops after the constant's number and does not show the constant, so {n} and {k} are
// enough.
const Msg kStrNotClosed{
    {u"エラー： {n} 行目： {k} 番目の定数： ", u"Error: line={n}: nd Constant: {k}"},
    kStrNotClosedJa,
    kStrNotClosedEn};

} // namespace orvanta::dcds
