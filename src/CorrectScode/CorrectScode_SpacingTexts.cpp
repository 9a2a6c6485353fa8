// Texts of the op-code spacing, semicolon and letter-O explainers of CorrectScode.
// Marks: {o} the op code, {p} the pattern found (op code and semicolon), {g} the corrected
// form, {f} the op-code field.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

namespace orvanta::explain {
namespace {

using SV = std::u16string_view;

// Each row holds the op code, the slip and its correction, kept in step by hand: RPOP, "RPOP;" and
// "RPOP ;". RET and END have no row, so CkNopSemiColonError does not look for them.
constexpr NoOperandOp kNoOperandOpTable[] = {
    {u"NOP", u"NOP;", u"NOP ;"},
    {u"RPUSH", u"RPUSH;", u"RPUSH ;"},
    {u"RPOP", u"RPOP;", u"RPOP ;"},
};

// The Japanese text builds the corrected form from {o}, while the English one takes {g}; the
// caller supplies both marks and {p}.
constexpr SV kNopSemiJa[] = {
    u"{o} 命令の直後にコメント記号（;）がある。  {o} ;コメント　のように修正記述する。　",
    u"{p}  オペランドをとらない命令語の直後にセミコンがある。",
    u"Good!: {o} ; ",
};
constexpr SV kNopSemiEn[] = {
    u"{p}  Remove off a semicolon from a op code that does not take any operand.",
    u"Good!: {g}",
};

// AnalystOP2 adds these lines without a head and without counting an error. Only the English text
// uses {f}, which includes the semicolon, as in "RPUSH;".
constexpr SV kOp2Ja[] = {
    u"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する",
    u"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。",
    u"仕様２．１（４）表の３行目",
    u"例：  RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）",
    u"例：  RPUSH; GR1-GR7　の内容をスタックへ格納 (誤）",
};
constexpr SV kOp2En[] = {
    u"The opcode of {f} does not take any operand at the right side.",
    u"More than one space are expected between the opcode and a comment(;).",
    u"Spec. 2.1(4)Table line 3",
    u"Example 1:  RPUSH ;To store the content of GR1-GR7 into a stack area.(Right)",
    u"Example 2:  RPUSH; To store the content of GR1-GR7 into a stack area.(Wrong)",
};

// The error head and the quoted field, such as "LD,", are already written by AnalystCommaAfterOp
// on the line before.
constexpr SV kCommaAfterOpJa[] = {
    u"演算子の右は空白にする。コンマは不要。",
};
constexpr SV kCommaAfterOpEn[] = {
    u"A space is needed at the right side of the op-code.",
    u"A comma is of no use.",
};

// CkOhInWindow writes the note head and the number first, so these lines only explain the letter
// found.
constexpr SV kOhInDecJa[] = {
    u"十進数の英数字の中に英大文字の O(Oh) が混じっている。",
};
constexpr SV kOhInDecEn[] = {
    u"A uppercase alphabetical letter O(Oh) is found in the decimal number.",
    u"The 'O' is for Orange.",
};
constexpr SV kOhInHexJa[] = {
    u"16進数の英数字の中に英大文字の 'O' が混じっている。",
};
constexpr SV kOhInHexEn[] = {
    u"A uppercase alphabetical letter 'O' is found in a hexadecimal number.",
    u"The 'O' is for Orange.",
};
constexpr SV kOhInGroJa[] = {
    u"GRO の O が数字ではなくて英大文字の Orange の O とタイプしてある。",
};
constexpr SV kOhInGroEn[] = {
    u"The O in the GRO is not for a numeral zero, but for Orange.",
};

} // namespace

const std::span<const NoOperandOp> kNoOperandOps{kNoOperandOpTable};
const JaEnLines kNopSemiLines{kNopSemiJa, kNopSemiEn};
const JaEnLines kOp2Lines{kOp2Ja, kOp2En};
const JaEnLines kCommaAfterOpLines{kCommaAfterOpJa, kCommaAfterOpEn};
const JaEnLines kOhInDecLines{kOhInDecJa, kOhInDecEn};
// A single text, not an array, because it is joined to the warning word on one line. Eleven
// characters without an O bring it up; ten end the check silently.
const JaEn kOhInDecLong{u"十進数 5599 などの文字列の中に zero がない！",
                        u"There is not zero in 十進数 5599 などの文字列."};
const JaEnLines kOhInHexLines{kOhInHexJa, kOhInHexEn};
// The hexadecimal window starts after the '#', so this text needs the '#' and at least eleven more
// characters without an O.
const JaEn kOhInHexLong{u"16進数 #ABCD などの文字列の中に Yzero がない！",
                        u"There is not Yzero in 16進数 #ABCD などの文字列の中に"};
const JaEnLines kOhInGroLines{kOhInGroJa, kOhInGroEn};

} // namespace orvanta::explain
