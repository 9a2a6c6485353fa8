// Texts of the register, index-register and address-operand parsers.

#include "CorrectScode/CorrectScode_OperandsTexts.h"

namespace orvanta::operand {
namespace {

using SV = std::u16string_view;

// Sets only the kind stored in a message. The writer counts nothing, so a caller such as xreg
// passes the matching kind to Count itself; changing the kind here means changing that call too.
constexpr MsgKind kErr = MsgKind::Error;

// Register operands.
constexpr SV kR1Ja[] = {u"{m} の右にレジスター名がない。"};
// Array lengths come from the initializers, so a language can gain or lose lines freely. The two
// sides need not match: kR3 has one Japanese line and two English ones.
constexpr SV kR1En[] = {u"A general register GRx is expected at the right side of {m}."};
constexpr SV kR2Ja[] = {u"{m} 元を示す第２オペランドが必要です。"};
constexpr SV kR2En[] = {u"The 2nd operand is expected."};
constexpr SV kR3Ja[] = {u"{m} の右に正しいレジスター名が必要"};
constexpr SV kR3En[] = {
    u"A general register is expected at the right side of {m}.",
    u"An exact description of the general register(GRx) is expected at the right side of {m}.",
};
constexpr SV kA1Ja[] = {
    u"{m} は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。",
    u"分岐命令は、すべて、（分岐命令） adr, GRx の形式をとる。",
};
constexpr SV kA1En[] = {
    u"The 1st operand of {m} must be an address constant.",
    u"{m} does not take a general register GRx as the 1st operand.",
};
constexpr SV kA2Ja[] = {u"{o} は分岐先を示すアドレス名（ラベル）が必要"};
constexpr SV kA2En[] = {
    u"The 1st operand is expected at the right of {o}.",
    u"The 1st operand should be an address constant(or a label)",
    u"which shows a destination address of the {m} opcode. ",
};
// The third English line is Japanese in both languages.
constexpr SV kA3Ja[] = {
    u"{o} 命令は呼び出し先を示すオペランドが必要。",
    u"ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。",
};
constexpr SV kA3En[] = {
    u"An operand is expected at the right side of CALL instruction.",
    u"The operand specifies a target address which the instruction calls.",
    u"ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。",
};
constexpr SV kA4Ja[] = {u"命令 {o} はオペランドが必要"};
// The indented English part is the op-code text alone; the sentence that explains it sits in the
// tail, which is written without indent.
constexpr SV kA4En[] = {u"{o}"};
constexpr SV kA4TailEn[] = {u"An operand is expected at the right side of the {o} instruction."};
// Used for both languages, so an edit here shows in Japanese and English reports alike.
constexpr SV kAElseLines[] = {u"Error of else: {m}   CC542BEA"};
constexpr SV kP1Ja[] = {u"{m} の右にレジスター名がない。"};
constexpr SV kP1En[] = {u"A general register GR0-GR7 is expected at the right side of {m}."};
constexpr SV kP2Ja[] = {u"{m} の右に正しいレジスター名が必要。"};
// Two adjacent literals that join into one report line. A comma between them would make two lines,
// and the blank before the break keeps "of" apart from the mnemonic.
constexpr SV kP2En[] = {
    u"An exact description of the general register(GR0-GR7) is expected at the right side of "
    u"{m}."};
// Shared by kC1 and kC2, which differ only in their heads. Both therefore need {t} from the
// caller, even kC2, whose head names no subject.
constexpr SV kCJa[] = {u"{t} の右にコンマが必要！ "};
constexpr SV kCEn[] = {u"A comma is expected at the right side of {t}."};
constexpr SV kC3Ja[] = {u"POP 命令は POP GRn 形式だけなのでコンマは不要 "};
constexpr SV kC3En[] = {u"POP takes a format of \" POP GRn \"."};
constexpr SV kG1Ja[] = {u" GR8-GR9 は無いので使えない。 "};
constexpr SV kG1En[] = {
    u"There are eight gerenal registers GR0-GR7 in comet2.",
    u"Neither GR8 nor GR9 is a general register of comet2.",
};
constexpr SV kG2Ja[] = {u"ラベルの先頭文字に数字は使えない。"};
constexpr SV kG2En[] = {
    u"A numerical letter cannnot be used as the 1st letter of a label.",
    u"The 1st letter of a label must be a capital alphabetical letter.",
};
constexpr SV kG3Ja[] = {u"小文字がある。 小文字は CASL2 では使えない。"};
constexpr SV kG3En[] = {
    u"A small letter is found in it.",
    u"A lowercase letter cannot be used in CASL2. ",
};
constexpr SV kW1Ja[] = {
    u"GR8-GR9 の記述はラベルとみなされる。 なぜならば、",
    u"レジスタは GR0-GR7 の８個である。  CASL2 には GR8-GR9 のレジスタは無い。",
    u"GR0-GR7 は予約語だが、GR8-GR9 は予約語ではないからである。",
    u"混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨）",
    u"{x}  ",
};
constexpr SV kW1En[] = {
    u"A description of GR8 or GR9 is regarded as a label.",
    u"Because the comet2 has only eight general registers of GR0-GR7,",
    u"Neither GR8 nor GR9 is a general register of comet2.",
    u"GR0-GR7 are reserved words of CASL2, but GR8-GR9 are not reserved ones.",
    u"It is not recommended that GR8-GR9 might be used as a label.",
    u"{x}  ",
};
constexpr SV kS1Ja[] = {
    u"{m} 命令は {m} r1,r2 形式をとらない。",
    u"{m} 命令は {m} r,adr または {m} r,adr,x の形式をとる。",
};
constexpr SV kS1En[] = {
    u"{m} does not take a format of \"{m} r1,r2\".",
    u"{m} opcode takes a format of {m} r,adr or {m} r,adr,x.",
};

// Index register.
constexpr SV kX1Ja[] = {u"コンマの右にオペランドがない。"};
constexpr SV kX1En[] = {
    u"Although there is a comma, there is not an operand at the right side of the comma."};
constexpr SV kX2Ja[] = {
    u"二つめのオペランドの右にコンマが無いのに",
    u"指標レジスタの記述がある。",
    u"指標レジスタの左にコンマが必要",
};
constexpr SV kX2En[] = {
    u"Although there is not a comma at the right side of the 2nd operand, ",
    u"there is a description of an index register.",
    u"A comma is expected at the left side of the index register.",
};
constexpr SV kX3Ja[] = {u"指標レジスターに GR0 は使えない。 ", u"COMET2 の仕様の注の２番目"};
constexpr SV kX3En[] = {u"GR0 cannot be used as an index register. ", u"(Spec. of comet2: Note 2)"};
constexpr SV kX4Ja[] = {u"指標レジスターの右のコンマは不要です。"};
constexpr SV kX4En[] = {u"A comma at the right side of the index register is of no use."};
constexpr SV kX5Ja[] = {u"** 指標レジスター GR1-GR7 が正しく記述されていない。"};
constexpr SV kX5En[] = {u"**1 An exact description of the index register (GR1-GR7) is expected."};
constexpr SV kI1Ja[] = {u" GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 "};
constexpr SV kI1En[] = {u"The comet2 has neither GR8 nor GR9 as a general register."};
constexpr SV kI2Ja[] = {u"レジスタ名（やラベル）の先頭文字に数字は使えない。"};
constexpr SV kI2En[] = {
    u"A numeral cannot be used as the 1st letter of a register name.",
    u"A numeral cannot be used as the 1st letter of a label.",
};
constexpr SV kI3Ja[] = {u"小文字がある。 小文字は CASL2 では使えない。"};
constexpr SV kI3En[] = {
    u"A small letter is found in it.",
    u"A lowercase letter can not be used in CASL2.",
};

// Address operand.
constexpr SV kE1Ja[] = {u"{k} つ目のオペランドが必要です。"};
// English takes {s} where Japanese takes {k}, so adr_oprnd1 passes both: for k = 1 they are "1st"
// and "1".
constexpr SV kE1En[] = {u"The {s} operand is expected."};
constexpr SV kE2Ja[] = {u"コンマの重複あるいはコンマの前にオペランドの記述がない。"};
// Must stay free of marks, because adr_oprnd1 passes an empty mark list with this message.
constexpr SV kE2En[] = {
    u"Duplication of comma!  Or there is no description of an operand ",
    u"at the left side of the comma.",
};
// With "LOOP" in slot 1, no comma, and "GR1" in slot 2, {k} is 1, {t} is LOOP, {j} is 2 and {x} is
// GR1.
constexpr SV kE3Ja[] = {
    u"第 {k} オペランド {t} の右にコンマが無いのに",
    u"第 {j} オペランド（指標レジスタ）{x} の記述がある。",
    u"コンマが必要あるいはセミコロン;でコメントであることを明示すること。",
};
// The empty third line stands as the indent alone.
constexpr SV kE3En[] = {
    u"A comma is expected at the right side of the {s} operand {t}.",
    u"Or a semicolon is expected before a comment.",
    u"",
    u"A semicolon is always required before a comment.",
    u"This is not Spec. of CASL2, but Spec. of Orvanta.",
};
constexpr SV kE4Ja[] = {
    u"{q} と一致するラベルが存在しない。",
    u"{q} は、アドレス定数として定義されていない。",
};
constexpr SV kE4En[] = {
    u"No label matches the {q}.",
    u"{q} is not defined as an address constant.",
};
constexpr SV kE5Ja[] = {
    u"指標レジスターの記述がないのだから ",
    u"{k} つ目のオペランドの右のコンマは不要。 あるいは、",
    u"このコンマに続く指標レジスターの記述が必要です。",
};
constexpr SV kE5En[] = {
    u"An index register is expected at the right side of the last comma.",
    u"Or the comma is of use when an index register is not needed.",
};

// Subjects are string views that own no characters, so they must point at text that lives as long
// as the messages, as these literals do.
constexpr SV kT = u"{t}";
constexpr SV kNameBlank = u"{a} ";

} // namespace

// Mind the order: the head subjects go English first, then Japanese, but the line pairs go
// Japanese first. The extern declarations in the header give these constants external linkage;
// without them a const at namespace scope would be local to this file.
const Msg kR1{kErr, EnHead::Plain, {}, {}, {kR1Ja, kR1En}};
const Msg kR2{kErr, EnHead::Plain, {}, {}, {kR2Ja, kR2En}};
// The head needs {q} and the lines need {m}, so a caller has to supply both marks.
const Msg kR3{kErr, EnHead::Colon, u"{q}", u"{q}", {kR3Ja, kR3En}};
const Msg kA1{kErr, EnHead::Colon, u"{m}", u"{m}", {kA1Ja, kA1En}};
const Msg kA2{kErr, EnHead::Plain, {}, kNameBlank, {kA2Ja, kA2En}};
const Msg kA3{kErr, EnHead::Plain, {}, kNameBlank, {kA3Ja, kA3En}};
// The empty first half of the tail is the Japanese side, whose whole explanation is already in the
// indented lines.
const Msg kA4{kErr, EnHead::Plain, {}, kNameBlank, {kA4Ja, kA4En}, {{}, kA4TailEn}};
const Msg kAElse{kErr, EnHead::Plain, {}, kNameBlank, {kAElseLines, kAElseLines}};
const Msg kP1{kErr, EnHead::Plain, {}, {}, {kP1Ja, kP1En}};
const Msg kP2{kErr, EnHead::Colon, kT, kT, {kP2Ja, kP2En}};
const Msg kC1{kErr, EnHead::Colon, kT, kT, {kCJa, kCEn}};
const Msg kC2{kErr, EnHead::Plain, {}, {}, {kCJa, kCEn}};
const Msg kC3{MsgKind::Warning,
              EnHead::Colon,
              u"A comma is of no use at the right side of {t}.",
              u"{t} の右にコンマは不要！",
              {kC3Ja, kC3En}};
// A Plain head drops the subject in English only; the Japanese head still gets its sentence, which
// follows the line number directly.
const Msg kG1{kErr, EnHead::Plain, {}, u" レジスタは GR0-GR7 の8個だけである。", {kG1Ja, kG1En}};
const Msg kG2{kErr, EnHead::Colon, kT, kT, {kG2Ja, kG2En}};
const Msg kG3{kErr, EnHead::Colon, kT, kT, {kG3Ja, kG3En}};
const Msg kW1{MsgKind::Warning, EnHead::Colon, kT, kT, {kW1Ja, kW1En}};
const Msg kS1{kErr, EnHead::Plain, {}, {}, {kS1Ja, kS1En}};

// Here {t} is the operand before the comma, taken from slot k - 1, since slot k is the one found
// empty.
const Msg kX1{kErr, EnHead::Colon, kT, kT, {kX1Ja, kX1En}};
const Msg kX2{kErr, EnHead::Colon, kT, kT, {kX2Ja, kX2En}};
// After this error xreg cuts the operand to "GR0" but leaves the first word unchanged, because
// register number 0 is refused as an index.
const Msg kX3{kErr, EnHead::Colon, kT, kT, {kX3Ja, kX3En}};
// A note, not an error: for "GR1," xreg reports the comma, stores "GR1", encodes register 1 and
// still returns 0.
const Msg kX4{MsgKind::Note, EnHead::Colon, kT, kT, {kX4Ja, kX4En}};
// Catches any non-empty text that is not a register name properly ended. "GR12" lands here
// although it starts like GR1, because its fourth character is neither a blank, a comma nor the
// end.
const Msg kX5{kErr, EnHead::Colon, kT, kT, {kX5Ja, kX5En}};
// Follows kX5 for exactly "GR8" or "GR9". The subject is a whole sentence without {t}, as kX5 has
// just named the operand.
const Msg kI1{kErr,
              EnHead::Colon,
              u"An exact description of the index register(GR1-GR7) is expected.",
              u" 指標レジスタに使えるのは GR1-GR7 の７個だけである。",
              {kI1Ja, kI1En}};
// Adds detail below kX5 and is counted separately. The checks are independent: "1x" yields kX5,
// kI2 and kI3, three errors for one operand.
const Msg kI2{kErr, EnHead::Indent, kT, kT, {kI2Ja, kI2En}};
const Msg kI3{kErr, EnHead::Indent, kT, kT, {kI3Ja, kI3En}};

const Msg kE1{kErr, EnHead::Plain, {}, {}, {kE1Ja, kE1En}};
const Msg kE2{kErr, EnHead::Plain, {}, {}, {kE2Ja, kE2En}};
// The subject is the text found after the operand, not the operand itself, which the explanation
// lines name through {t}.
const Msg kE3{kErr, EnHead::Colon, u"{x}", u"{x}", {kE3Ja, kE3En}};
// Written only after kE3 on the same line, when CkLabelInPrg does not accept the operand; it then
// counts as a second error.
const Msg kE4{kErr, EnHead::Glued, u"{q}", u"{q}", {kE4Ja, kE4En}};
// For "ABC," with nothing in the next slot, adr_oprnd1 writes this, stores "ABC" without its comma
// and returns 9 instead of 0.
const Msg kE5{kErr, EnHead::Colon, kT, kT, {kE5Ja, kE5En}};

} // namespace orvanta::operand
