// Texts of the frame checks. The slips in them ("asssembler", "insturctions", "programes",
// "expectedat", "STRAT", "CASl2") are what learners have always read, so they stay.

#include "TakePrgOut/TTakePrgOut_FramesTexts.h"

namespace orvanta::frames {
namespace {

using SV = std::u16string_view;

// A keyword glued to its neighbour ({r} the quoted row, {t} the text, {q} the quoted text).
constexpr SV kBlankAroundJa[] = {
    u"エラー： {n} 行目： {r}",
    u"    {t} の文字はあるがその前または後に不明の文字がある。",
    u"    {t} の文字の前後に半角空白が１個以上必要です。",
};
// The two languages use different marks: Japanese takes {n}, {r} and {t}, while English also needs
// {q} and quotes {r} twice. Whoever fills this report has to supply all four for both languages to
// come out whole.
constexpr SV kBlankAroundEn[] = {
    u"Error: line={n}: {r}",
    u"    {q} is found in {r}, ",
    u"    but an unknown character is also found at the right or left side of the {q}.",
    u"    A half-width space is expected at the both ends of {t} instruction.",
};

constexpr SV kA1Ja[] = {
    u"エラー： START アセンブラ命令 が どこにもない。",
    u"    英大文字で START アセンブラ命令を記述する。",
    u"    START の文字の左右に一個以上の空白を置くこと。",
    u"    （２．１　言語の仕様（４）オペランドなし　の場合）",
    u"    ひとつのプログラムには一個の START アセンブラ命令が必要です。",
    u"START 命令は、プログラムの先頭行を定義する。",
};
constexpr SV kA1En[] = {
    u"Error: START assembler instruction is not found anywhere.",
    u"    START statement must be written in uppercase.",
    u"    A space is expected at the both ends of START assembler statement.",
    u"    (Spec. of CASL2: 2.1 (4) )",
    u"    There must be one START assembler instruction in one programme.",
    u"START defines the top line of a program.",
};
constexpr SV kA2Ja[] = {
    u"エラー： END アセンブラ命令 が どこにもない。",
    u"    英大文字で END アセンブラ命令を記述する。",
    u"    END の文字の左右に一個以上の空白を置くこと。",
    u"END 命令は、プログラムの最終行であることを定義する。",
};
constexpr SV kA2En[] = {
    u"Error: END assembler instruction is not found anywhere.",
    u"    END assembler statement must be written in uppercase.",
    u"    A space is expected at the both ends of END directive.",
    u"END defines the last line of a program.",
};
constexpr SV kA3Ja[] = {
    u"エラー： {n} 行目： ",
    u"    START アセンブラ命令 の後の行に END アセンブラ命令が必要です。",
};
// Gives only the line number and does not quote the row, so there is no {r} to fill here, unlike
// in kK4 and kK5.
constexpr SV kA3En[] = {
    u"Error: line={n}",
    u"    END is expected to follow START.",
};

// The headline is the same as that of kA1Ja, but the advice differs: kA1 speaks of uppercase and
// of one START for each program, this one only of the blanks around the word. A reworded headline
// has to be changed in both places, in both languages.
constexpr SV kK1Ja[] = {
    u"エラー： START アセンブラ命令 が どこにもない。",
    u"    START の左と右に空白が必要です。",
    u"    オペランドをとる命令の右には空白が必要",
    u"    (CASL2 の仕様２．１の（４）)。",
};
constexpr SV kK1En[] = {
    u"Error: START assembler instruction is not found anywhere.",
    u"    A space is expected at the both ends of the START statement.",
    u"    If an operator have operands, a space is expectedat the right side of the operator.",
    u"    (Spec. of CASL2: 2.1 (4))",
};
constexpr SV kK2Ja[] = {
    u"エラー： {n} 行目： ",
    u"START アセンブラ命令の左にプログラム名（ラベル）が必要。",
};
constexpr SV kK2En[] = {
    u"Error: line={n}",
    u"    A label is expected at the left side of the START asssembler instruction.",
    u"    The label is called \"Programme Name.\"",
};
constexpr SV kK3Ja[] = {
    u"エラー： END アセンブラ命令 が どこにもない。",
    u"    END の左に空白が必要である。",
};
// Shares its headline with kA2En in the same way. The last line adds the consequence: without the
// blank on its left, END is not taken as an instruction at all.
constexpr SV kK3En[] = {
    u"Error: END assembler instruction is not found anywhere.",
    u"    A space is expected at the left side of END.",
    u"    Otherwise, the END assembler instruction would not be effective.",
};
constexpr SV kK4Ja[] = {
    u"エラー： {n} 行目： {r}",
    u"    END アセンブラ命令の左のラベルは不要である。",
};
constexpr SV kK4En[] = {
    u"Error: line={n}: {r}",
    u"    A label is of no use at the left side of the END assembler instruction.",
};
constexpr SV kK5Ja[] = {
    u"エラー： {n} 行目： {r}",
    u"    END アセンブラ命令の左に全角の空白文字がある。",
    u"    全角の空白文字は使えないので削除する。",
    u"    あるいは、半角の空白文字に置き換えること。",
};
constexpr SV kK5En[] = {
    u"Error: line={n}: {r}",
    u"    A full-width space is found at the left side of END assembler instruction.",
    u"    A full-width space cannot be used in CASL2.",
    u"    It should be deleted or it should be replaced with a 1-byte space.",
};
// {l} the most programs a file may hold.
constexpr SV kK6Ja[] = {
    u"エラー： {s} 個の START アセンブラ命令 がある。",
    u"    START アセンブラ命令の数を減らす必要がある。",
    u"    このアセンブラでは、一つのファイルの中のプログラムの数は ",
    u"    {l} 個までに制限しています。",
};
constexpr SV kK6En[] = {
    u"Error: There are {s} assembler instructions.",
    u"    Please reduce the number of START insturctions.",
    u"    The number of the programs is limited to ",
    u"    {l} in one file. ",
};
// As in kK6, the sentence about the limit runs over the last two strings and the number opens the
// second, so a change of wording has to cover both halves. The count here is {e}, where kK6 has
// {s}.
constexpr SV kK7Ja[] = {
    u"エラー： {e} 個の END アセンブラ命令がある。",
    u"    END アセンブラ命令の数を減らす必要がある。",
    u"    このアセンブラでは、一つのファイルの中のプログラムの数は ",
    u"    {l} 個までに制限しています。",
};
constexpr SV kK7En[] = {
    u"Error: {e} END assembler instructions are found.",
    u"    Please reduce the number of the END instructions.",
    u"    The number of the programs is limited to ",
    u"    {l} in one file. ",
};
// The head holds no counts. They stand in separate START and END lines because each count picks
// its own English singular or plural: 1 START and 2 END go with kK8StartOne and kK8EndMany.
constexpr SV kK8HeadJa[] = {
    u"エラー： プログラムが正しく閉じていない。",
    u"    START 命令の個数と END 命令の個数が異なる。",
    u"    START と END アセンブラ命令は同数のはずです。",
};
constexpr SV kK8HeadEn[] = {
    u"Error: The program is not correctly closed. ",
    u"    The number of START is different from that of END in the file.",
    u"    Both of them should be the same in number.",
};
// One Japanese line serves both kK8StartOne and kK8StartMany, as the wording does not change with
// the number. It still holds {s}, so {s} must be filled for a count of 1 too, although the English
// singular has the 1 written out.
constexpr SV kK8StartJa[] = {u"    START アセンブラ命令 がソースコードの中に全部で {s} 個ある。 "};
constexpr SV kK8StartOneEn[] = {u"    There is 1 START assembler instruction in the file."};
constexpr SV kK8StartManyEn[] = {u"    There are {s} START assembler instructions in the file."};
constexpr SV kK8EndJa[] = {u"    END アセンブラ命令 がソースコードの中に全部で {e} 個ある。 "};
// The closing "there" refers back to "in the file" of the START line, so this line only reads
// properly after that one.
constexpr SV kK8EndOneEn[] = {u"    There is 1 END assembler instruction there."};
constexpr SV kK8EndManyEn[] = {u"    There are {e} END assembler instructions there."};
constexpr SV kK9Ja[] = {
    u"エラー： {n} 行目： ",
    u"    START と END アセンブラ命令 が逆順です。",
};
constexpr SV kK9En[] = {
    u"Error: line={n}",
    u"    START and END are out of order.",
};
// Serves one program as well as many, so {s} is needed even where the English text says "One
// program".
constexpr SV kK10Ja[] = {u"{s} 個のプログラムがある。", u""};
constexpr SV kK10OneEn[] = {u"One program is found in the file.", u""};
constexpr SV kK10ManyEn[] = {u"There are {s} programes in the file.", u""};
constexpr SV kK11Ja[] = {
    u"エラー： {n} 行目： START アセンブラ開始命令 の前の行に",
    u"    ソースコードの記述がある。",
};
constexpr SV kK11En[] = {
    u"Error: line={n}",
    u"    There are some source code before START assembler instruction.",
};
constexpr SV kK12Ja[] = {
    u"エラー： {n} 行目： END アセンブラ終了命令 の後の行に",
    u"    コメント以外の記述がある。",
};
// Comment rows after END do not count as source code here: CopyLinesToBD has already emptied them
// in the line copy.
constexpr SV kK12En[] = {
    u"Error: line={n}",
    u"    Premature of source file:",
    u"    There are some source code after END assembler instruction.",
};

// {k} the program's number from 1.
constexpr SV kR1Ja[] = {
    u"警告： {n} 行目：     {k} 番目のプログラム  RET 命令が一つもない。 暴走の可能性が大きい。 "
    u"あるいは、無限ループに入り、実行が終了しない。",
    u"    意図的でなければ RET 命令を書き入れる修正が必要です。",
};
// CkNoRET puts the END row in {n}, not the START row: for the second program with END at row index
// 19 this reads line=20 and Nr. 2. The first two literals have no comma between them and form one
// report line; a comma there would split the sentence over two.
constexpr SV kR1En[] = {
    u"Warning: line={n}    RET opcode is not found anywhere in Nr. {k} program.  It may run out "
    u"of control.  Or it may go into an infinite loop.",
    u"    Is this your intention?  Otherwise, you should review the code again.  ",
};
constexpr SV kR2Ja[] = {
    u"エラー： {n} 行目：     RET;   RET 命令の直後にコメント記号（;）がある。 ",
    u"    RET ;コメント　のように修正記述する。",
};
// Used when the strict semicolon setting is on. CkNoRET adds the explanation of the CASL2 rule
// right after it through AddMsg_SpecOfCASL2, so the rule is not cited here.
constexpr SV kR2En[] = {
    u"Error: line={n}    RET;",
    u"    A space is expected right after the RET opcode.  (e.g.  Bad: 'RET;'   Good!: 'RET ;').",
};
constexpr SV kR3Ja[] = {
    u"警告： {n} 行目： RET;   RET 命令の直後にコメント記号（;）がある。     RET "
    u"命令の直後に空白を書き入れる必要がある。 ",
    u"    正：　RET ;コメント  (CASL2 の仕様 2.1 (4)　オペランドをとらない命令語(RET, RPUSH, "
    u"RPOP, NOP, START) の直後には空白を書き入れる。)",
};
// The same glued RET with the strict setting off: it counts as a warning and CkNoRET returns 0. No
// separate explanation follows in that branch, which is why this text cites rule 2.1 (4) itself.
constexpr SV kR3En[] = {
    u"Warning: line={n}   RET;      A space is expected right after the RET opcode.  Not RET; , "
    u"but RET ;  (Spec. of CASL2 2.1 (4)).",
};
constexpr SV kS1Ja[] = {
    u"エラー： {n} 行目： \"START;\"    START アセンブラ命令 の直後に空白が一個必要です。",
    u"    START ;コメント　のように修正する。",
};
constexpr SV kS1En[] = {
    u"Error: line={n}: \"START;\"   ",
    u"    A space is expected at the right side of the START assembler instruction.",
    u"    Good!: START ;comment      Error: START;comment",
};
// The Japanese report carries its own explanation of the rule every time.
constexpr SV kS2Ja[] = {
    u"エラー： {n} 行目： \"END;\"    END アセンブラ命令 の直後に空白が一個必要です。",
    u"    END ;コメント　のように修正する。",
    u"    --------------------------",
    u"CASL2 の仕様：　言語の仕様 ２．１の（４） によると、",
    u"オペランドをとらない命令(RET, NOP, RPUSH, RPOP,START, END) の直後の右には空白が必要です。",
    u"アセンブラの設定を変更できる。（推奨） メニューバーの「アセンブラ」--> 「アセンブラの設定」",
    u"--> 6. の項目にチェックマークを外す。",
    u"(Orvanta の独自仕様)",
};
// Much shorter than the Japanese text because CkStartEndSemiCol appends the rule through
// AddMsg_SpecOfCASL2 for English but not for the Japanese END report. Moving the rule into or out
// of either table must go with a change to that condition, or it appears twice or not at all.
constexpr SV kS2En[] = {
    u"Error: line={n}: \"END;\"   ",
    u"    A space is expected at the right side of END assembler instruction.",
    u"    Good!: END ; comment      Error: END; comment",
};

// {t} the offending row without its surrounding blanks.
constexpr SV kB1Ja[] = {
    u"エラー： {n} 行目： {t}",
    u"    プログラムとプログラムの間にソースコードがある。",
    u"    END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。",
    u"    コメント記号(;)を前置する、あるいは、削除する。",
};
// The advice works because CopyLinesToBD empties a row that begins with a semicolon, also after
// leading blanks, and CkCodeBetweenPrgs skips empty rows. That check returns at the first
// offending row, so further rows show up only once this one is mended.
constexpr SV kB1En[] = {
    u"Error: line={n}: {t}",
    u"    Some unexpected source code appears between END and START instructions.",
    u"    It should be commented out using a semicolon (;) at the beginning of the line.",
};
// {m} the program's name.
constexpr SV kU1Ja[] = {
    u"警告： {n} 行目： プログラム {m} は実行されない。 {m} "
    u"は、先頭プログラムを含む「他の実行プログラム」から呼び出しがないので一度も実行されない。 ",
};
// The first program of a file never gets this warning, since DspUnrefPrgName sets its link count
// to 1 before looking. {m} stands twice in either language.
constexpr SV kU1En[] = {
    u"Warning: line={n}    {m}: Unreferenced Program Name      The program {m} is not executed.  "
    u"Because it is not called by any other running program.",
};

// {r} the START row, {m} the name, {c} its length, {l} the label limit.
constexpr SV kFirstLetterJa[] = {
    u"エラー： {n} 行目： {r}",
    u"    プログラム名（ラベル）の先頭文字は英大文字であること。",
    u"    先頭文字に数字は使えない。 ",
};
// Quotes the whole START row because the name may be empty: a row that begins with a blank has no
// first word. CkPrgName goes on after this report, so the same row can also get kNameInvalid or
// one of the later reports.
constexpr SV kFirstLetterEn[] = {
    u"Error: line={n}: {r}",
    u"    The 1st letter of a programme name or a label must be",
    u"    a capital alphabetical character.",
    u"    A numeral cannot be used as the 1st letter of a programme name or a label.",
};
constexpr SV kInvalidJa[] = {
    u"エラー： {n} 行目： プログラム名（ラベル） {m} に",
    u"    英大文字、 数字 以外の文字が使われている。 ",
};
// CkPrgName returns -2 after this report, so a name with an invalid character is not checked for
// its length or against the register names.
constexpr SV kInvalidEn[] = {
    u"Error: line={n}: {m}    An invalid character is found in the program name.",
    u"    A program name is a type of label.",
    u"    A label must be written in uppercase alphanumeric  characters in CASl2.",
};
// {c} counts the whole first word of the row, not the name as stored, which may have been cut.
// With a limit of 8, PROGRAM001 puts 10 in {c}.
constexpr SV kLengthJa[] = {
    u"エラー： {n} 行目： {m}",
    u"    プログラム名もラベルなので長さは {l} 文字まで。",
    u"    {c} 文字ある。 ",
};
constexpr SV kLengthEn[] = {
    u"Error: line={n}: {m}",
    u"    A program name must be 1 to 8 characters in length.",
    u"    {c} characters are found in it.  A program name is a label, too.",
};
// The range written here matches kRegisterNames, which is 8 and makes CkPrgName compare the name
// with registers 0 to 7. GR8 passes as an ordinary name. If that constant changes, these texts
// have to change too.
constexpr SV kReservedJa[] = {
    u"エラー： {n} 行目： {m}",
    u"    プログラム名に予約語(GR0 - GR7) は使えない。 ",
};
constexpr SV kReservedEn[] = {
    u"Error: line={n}: {m}",
    u"    GR0-GR7 are reserved words of CASL2.",
    u"    These reserved words cannot be used as a programme name.",
    u"    These ones cannot be used as a label.",
};

} // namespace

// Japanese comes first in each pair, then English. Both are arrays of the same element type, so
// swapped arguments would still compile and show the wrong language. The two need not have equal
// numbers of lines, since Pick chooses a whole language. The extern declarations in the header are
// what make these const objects visible to other files.
const JaEnLines kBlankAround{kBlankAroundJa, kBlankAroundEn};
const JaEnLines kA1NoStart{kA1Ja, kA1En};
const JaEnLines kA2NoEnd{kA2Ja, kA2En};
const JaEnLines kA3EndBeforeStart{kA3Ja, kA3En};
const JaEnLines kK1NoStart{kK1Ja, kK1En};
const JaEnLines kK2NoPrgName{kK2Ja, kK2En};
const JaEnLines kK3NoEnd{kK3Ja, kK3En};
const JaEnLines kK4LabelAtEnd{kK4Ja, kK4En};
const JaEnLines kK5ZenSpaceAtEnd{kK5Ja, kK5En};
const JaEnLines kK6TooManyStart{kK6Ja, kK6En};
const JaEnLines kK7TooManyEnd{kK7Ja, kK7En};
const JaEnLines kK8Head{kK8HeadJa, kK8HeadEn};
const JaEnLines kK8StartOne{kK8StartJa, kK8StartOneEn};
const JaEnLines kK8StartMany{kK8StartJa, kK8StartManyEn};
const JaEnLines kK8EndOne{kK8EndJa, kK8EndOneEn};
const JaEnLines kK8EndMany{kK8EndJa, kK8EndManyEn};
const JaEnLines kK9Order{kK9Ja, kK9En};
const JaEnLines kK10One{kK10Ja, kK10OneEn};
const JaEnLines kK10Many{kK10Ja, kK10ManyEn};
const JaEnLines kK11BeforeStart{kK11Ja, kK11En};
const JaEnLines kK12AfterEnd{kK12Ja, kK12En};
const JaEnLines kR1NoRet{kR1Ja, kR1En};
const JaEnLines kR2RetSemiError{kR2Ja, kR2En};
const JaEnLines kR3RetSemiWarning{kR3Ja, kR3En};
const JaEnLines kS1StartSemi{kS1Ja, kS1En};
const JaEnLines kS2EndSemi{kS2Ja, kS2En};
const JaEnLines kB1CodeBetween{kB1Ja, kB1En};
const JaEnLines kU1Unref{kU1Ja, kU1En};
const JaEnLines kNameFirstLetter{kFirstLetterJa, kFirstLetterEn};
const JaEnLines kNameInvalid{kInvalidJa, kInvalidEn};
const JaEnLines kNameLength{kLengthJa, kLengthEn};
const JaEnLines kNameReserved{kReservedJa, kReservedEn};

} // namespace orvanta::frames
