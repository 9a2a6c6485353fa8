// Texts of the address-constant checks and of the operand pass.

#include "CorrectScode/CorrectScode_AdrConstTexts.h"

namespace orvanta::adrconst {
namespace {

using SV = std::u16string_view;
using operand::EnHead;

// The kind in a Msg is not what adds to the error total for the own-program, LAD and
// operation-code messages: their writers call Count(MsgKind::Error) themselves after
// operand::Write, so a change of kind has to be made in both places.
constexpr MsgKind kErr = MsgKind::Error;
constexpr MsgKind kWarn = MsgKind::Warning;
// Placeholders are one-letter keys that the writer fills from pairs such as {u't', op}. With op =
// XYZ a {t} headline starts with XYZ. A key used in a text has to be among the pairs its writer
// passes.
constexpr SV kT = u"{t}";
constexpr SV kQ = u"{q}";

// Characters other than A-Z and 0-9; lower-case letters; too long.
constexpr SV kA1Ja[] = {u"アドレス定数に英大文字と数字以外の文字がある。"};
constexpr SV kA1En[] = {
    u"The address constant contains characters other than uppercase alphanumeric characters.",
    u"They are not allowed to be used in CASL2.",
};
constexpr SV kCallA1En[] = {
    u"The address constant contains characters other than uppercase alphanumeric characters.",
    u"They are not allowed to be used in CASl2.",
};
constexpr SV kA2Ja[] = {u"アドレス定数に小文字がある。", u"CASL2 では小文字は使えない。"};
constexpr SV kA2En[] = {
    u"A lowercase letter is found in the address constant.",
    u"A lowercase letter cannot be used in CASL2.",
};
constexpr SV kCallA2En[] = {
    u"A small letter is found in the address constant.",
    u"A lowercase letter cannot be used in CASL2.",
};
// {m} is the permitted length and {l} the length found, so a nine-character label under a limit of
// eight needs m = 8 and l = 9. Both languages use the same two keys.
constexpr SV kA3Ja[] = {
    u"アドレス定数は {m} 文字以内の制限がある。",
    u"（CASL2 の仕様２．１の（４）のラベル）",
    u"{l} 文字ある。",
};
constexpr SV kA3En[] = {
    u"The address constant is a label.",
    u"A label must be 1 to {m} characters in length.",
    u"(Spec. of CASL2: 2.1 (4) Label)",
    u"It has {l} characters.",
};
constexpr SV kCallA3En[] = {
    u"The address constant is a label.",
    u"A label must be 1 to {m} characters in length.",
    u"(Spec. of CASL2: 2.1 (4) Label)",
    u"There are {l} characters in it.",
};

// Nothing matched.
constexpr SV kA4Ja[] = {
    u"アドレス定数として使えるのは、同じプログラムの中のラベルに限る。",
    u"外部のプログラム名はアドレス定数として使えない。",
    u"ただし、CALL 命令 とLAD 命令は、外部のプログラム名をアドレス定数として指定できる。",
};
constexpr SV kA4En[] = {
    u"The address constant '{t}' does not match any label inside the program.",
    u"Labels outside the program can not be used as an address constant.",
    u"Program names outside the program can not be used as an address constant.",
};
// Only English needs this tail. The Japanese body kA4Ja already ends with the CALL and LAD
// exception, so a Japanese tail would say it twice.
constexpr SV kA4TailEn[] = {u"Note: Eacn of the CALL and LAD instructions can specify as an "
                            u"address constant any program name outside the program."};
// The line says "nor any label of the same program" and so leans on the Japanese headline of kU,
// which has just said that no program name matches. The English lines stand alone and state both
// halves.
constexpr SV kUJa[] = {u"同一プログラム内のラベルとも一致しない。"};
constexpr SV kUEn[] = {
    u"The address constant {t} does not match any program name in the file.",
    u"The address constant {t} does not match any label inside the program Nr. {i}.",
};
constexpr SV kUTailJa[] = {u"ただし、CALL 命令は、外部のプログラム名を指定できる。"};
constexpr SV kUTailEn[] = {
    u"Note: CALL instruction can specify any program name outside the program as an address "
    u"constant."};

// The letter O first.
constexpr SV kA5Ja[] = {
    u"記述の文字は英大文字のOrange のO です。数字のゼロ 0 ではない。",
    u"数字のゼロのつもりで英大文字のOrange の O を記述していませんか？",
};
constexpr SV kA5En[] = {
    u"The character 'O' is not a figure zero, but an uppercase alphabetical letter 'O' for "
    u"Orange.",
    u"It looks like you might have typed the uppercase letter 'O' (as in Orange) instead of the "
    u"number zero.",
};
constexpr SV kCallA5En[] = {
    u"The character 'O' is not a figure zero but a uppercase alphabetical letter 'O' for Orange.",
    u"You might have written the uppercase letter 'O' (for \"Orange\") instead of the numeral "
    u"zero.",
};

// Hexadecimal constants.
constexpr SV kB1Ja[] = {u"16進数字の中に 0-9 と A-F 以外の文字がある。 "};
constexpr SV kB1En[] = {
    u"A non-hexadecimal character is found in it.",
    u"Hexadecimal notation uses 0 through 9 and A through F.",
};
// A missing value has its own text because there is no digit count to show: a bare # fits here,
// while #12345 fits the {d} text with d = 5.
constexpr SV kB2NoneJa[] = {u"１６ 進数は ４ 桁で記述する。", u"(CASL2 の仕様　2.3 (4))",
                            u"# の右に記述がない。"};
constexpr SV kB2LongJa[] = {u"１６ 進数は ４ 桁で記述する。", u"(CASL2 の仕様　2.3 (4))",
                            u"{d} 桁ある。"};
constexpr SV kB2NoneEn[] = {u"A hexadecimal number must be written in 4 digits. ",
                            u"(Spec. of CASL2: 2.3 (4))", u"Missing a hex value after #."};
constexpr SV kB2LongEn[] = {u"A hexadecimal number must be written in 4 digits. ",
                            u"(Spec. of CASL2: 2.3 (4))", u"It is written in {d} digit(s)."};
constexpr SV kCallB2NoneJa[] = {u"１６ 進数は ４ 桁で記述する。", u"(CASL2 の仕様2･3 (4))",
                                u"# の右に数値の記述がない。"};
constexpr SV kCallB2LongJa[] = {u"１６ 進数は ４ 桁で記述する。", u"(CASL2 の仕様2･3 (4))",
                                u"{d} 桁ある。"};
constexpr SV kCallB2NoneEn[] = {u"A hexadecimal number is written in 4 digits. ",
                                u"(Spec. of CASL2: 2.3 (4))", u"Missing a hex value after #."};
constexpr SV kCallB2LongEn[] = {u"A hexadecimal number is written in 4 digits. ",
                                u"(Spec. of CASL2: 2.3 (4))", u"It is written in {d} digit(s)."};
// Worded for too few digits ("only {d}"): #12 gives d = 2. The two texts before it cover no digits
// at all and a plain statement of the count.
constexpr SV kB3Ja[] = {u"１６ 進数は ４ 桁で記述する。", u"(CASL2 の仕様2･3 (4))",
                        u"{d} 桁しかない。"};
constexpr SV kB3En[] = {u"A hexadecimal number must be written in 4 digits.",
                        u"(Spec. of CASl2: 2.3 (4))", u"It has only {d} digits."};
constexpr SV kCallB3Ja[] = {u"１６ 進数は ４ 桁で記述する。", u"(仕様2･3 (4)) ",
                            u"{d} 桁しかない。"};
constexpr SV kCallB3En[] = {u"A hexadecimal number is written in 4 digits.",
                            u"(Spec. of CASL2: 2.3 (4))", u"There are only {d} digits in it."};

// Decimal constants.
constexpr SV kC1Ja[] = {u"１０進数の中に数字以外の文字がある。 ",
                        u"ラベルであるならば、ラベルの先頭文字は英大文字であること。"};
// The second line covers an operand meant as a label but begun with the wrong character. kD1En
// reports the same bad digit without that hint.
constexpr SV kC1En[] = {u"A non-numerical character is found in the decimal number.",
                        u"Or the 1st character of a label must be an alphabetical letter. "};
// Out of range is a warning because the value is still stored, cut to its lower 16 bits: 40000
// becomes #9C40, which reads as -25536 when signed, and 65537 becomes 1.
constexpr SV kC2Ja[] = {u"10 進数の記述が -32768 から 32767 までの範囲外にある。",
                        u"その下位 16 ビットが格納される。", u"(CASL2 の仕様 １・２ 注の２)  "};
constexpr SV kD2Ja[] = {u"10 進数の記述が -32768 から 32767 までの範囲外にある。",
                        u"その下位 16 ビットが格納される。", u"(CASL2 の仕様： １．２ 注の２)"};
constexpr SV kC2En[] = {u"The decimal number is out of range.",
                        u"A signed decimal number should be -32768 to 32767.",
                        u"When the decimal number exceeds the range,",
                        u"the lower 16 bits are loaded in memory. ", u"(CASL2 Spec: 2.3 (4))"};
constexpr SV kD2En[] = {u"The decimal number is out of range.",
                        u"A decimal number must be between -32768 and 32767.",
                        u"When the decimal number exceeds the range,",
                        u"the lower 16 bits are loaded in memory. ", u"(CASL2 Spec: 2.3 (4))"};
constexpr SV kCallC2Ja[] = {u"10 進数の記述が -32768 から 32767 までの範囲外にある。",
                            u"その下位 16 ビットが格納される。(仕様 １・２、 注の２)  "};
constexpr SV kCallC2En[] = {u"The decimal number is out of range.",
                            u"A signed decimal number should be between -32768 and 32767.",
                            u"When the decimal number exceeds the range,",
                            u"the lower 16 bits are loaded in memory. ", u"(CASl2 Spec: 2.3 (4))"};
constexpr SV kCallD2En[] = {u"The decimal number is out of range.",
                            u"A decimal number in casl2 must be between -32768 and 32767.",
                            u"When the decimal number exceeds the range,",
                            u"the lower 16 bits are loaded in a memory. ",
                            u"(CASL2 Spec: 2.3 (4))"};
constexpr SV kD1Ja[] = {u"１０進数の中に数字以外の文字がある。 "};
constexpr SV kD1En[] = {u"A non-numerical character is found in the decimal number."};

// Neither form.
constexpr SV kFJa[] = {u"これらの文字 の組み合わせ {t}  は、",
                       u"リテラルにもラベルにも読み取れない。", u"書式に合致していますか？"};
constexpr SV kFEn[] = {u"{t} is neither a literal nor a label."};

// Own-program rule.
constexpr SV kInPrgJa[] = {
    u"アドレス定数として使えるのは、同じプログラムの中のラベルに限る。",
    u"外部のプログラム名はアドレス定数として使えない。",
};
constexpr SV kInPrgEn[] = {
    u"The address constant {t} does not match any label inside the program.",
    u"Labels outside the program can not be used as an address constant.",
    u"Program names outside the program can not be used as an address constant.",
};
constexpr SV kInPrgTailJa[] = {
    u"ただし、CALL 命令 と LAD 命令 は、外部のプログラム名をアドレス定数として指定できる。"};
constexpr SV kInPrgTailEn[] = {u"Note: Each of the CALL and LAD instructions can specify any "
                               u"program name outside the program as an address constant."};
// {n} is the using program's index counted from 0, while {i} and {p} count from 1. With own = 0
// and found = 2, CkAdrConstOutPrg fills n = 0, i = 1 and p = 3. If no program holds the line, own
// stays -1, giving n = -1, i = 0 and an empty {a}.
constexpr SV kOutPrgJa[] = {
    u"oprndPrgNr={n}",
    u"エラーの理由：外部のプログラムの中にあるラベルをアドレス定数として使うことはできない。",
    u"アドレス定数として同じプログラムの中のラベルを使うことはできる。",
    u"しかし、外部のプログラムの中のラベルを使うことはできない。",
    u"エラーの対象のアドレス定数は {i} 番目のプログラム {a} の中にある。",
    u"しかし、そのプログラムの中にはそのラベルは存在しない。",
    u"{p} 番目のプログラム {b} の中にそのラベルがある。",
};
// Pick takes one language's array, and the same five pairs fill either, so both arrays have to
// keep to the keys n, i, a, p and b.
constexpr SV kOutPrgEn[] = {
    u"oprndPrgNr={n}",
    u"A label in an external program cannot be used as an address constant.",
    u"You can use a label within the same program as an address constant.",
    u"However, you cannot use a label in an external program.",
    u"The address constant appears in program Nr. {i}: {a}.",
    u"That program has no label of this name.",
    u"The label is defined in program Nr. {p}: {b}.",
};
constexpr SV kLadGJa[] = {u"外部のプログラムの名前とも一致しない。"};
// {i} is GetPrgNrAtLine + 1, so a LAD in the first program is reported as Nr. 1. Both lines are
// needed because CkAdrConstOfLADAtLine tries the program's own labels first and then the program
// names.
constexpr SV kLadGEn[] = {
    u"The address constant {t} does not match any label inside the program Nr. {i}.",
    u"The address constant {t} does not match any program name in the file.",
};

// The operand pass.
constexpr SV kOpJa[] = {u"{o} に該当する命令がない。 "};
// {o} is the operation code as GetOpCodeStr returns it. A line with an empty code does not get
// here: AdrCkByOpcode sets its word count to 0 instead.
constexpr SV kOpEn[] = {u"{o} is not an opcode of CASL2."};
constexpr SV kOpTail[] = {u"return 1 from ."};

// Shared headline of the four unmatched-name messages. It ends in a colon, so the English lines
// that follow have to complete it.
constexpr SV kUndefinedEn = u"{t}    Undefined address constant:";

// The two headlines stand English first, then Japanese, but the body and tail pairs stand Japanese
// first. Swapped entries still compile and show the wrong language.
const Msg kA1Gene{kErr, EnHead::Colon, kQ, kQ, {kA1Ja, kA1En}};
const Msg kA1Call{kErr, EnHead::Colon, kQ, kQ, {kA1Ja, kCallA1En}};
const Msg kA2Gene{kErr, EnHead::Colon, kT, kT, {kA2Ja, kA2En}};
const Msg kA2Call{kErr, EnHead::Colon, kT, kT, {kA2Ja, kCallA2En}};
const Msg kA3Gene{kErr, EnHead::Colon, kT, kT, {kA3Ja, kA3En}};
const Msg kA3Call{kErr, EnHead::Colon, kT, kT, {kA3Ja, kCallA3En}};
// A note rather than an error: it only suggests a likely mix-up of the letter O and zero. Its
// headline is {c}, not the {t} or {q} of its neighbours.
const Msg kA5Gene{MsgKind::Note, EnHead::Colon, u"{c}", u"{c}", {kA5Ja, kA5En}};
const Msg kA5Call{MsgKind::Note, EnHead::Colon, u"{c}", u"{c}", {kA5Ja, kCallA5En}};
// Used in both text sets below, as are kC1, kD1 and kF, so a change of wording here reaches CALL
// operands too.
const Msg kB1{kErr, EnHead::Colon, kQ, kQ, {kB1Ja, kB1En}};
const Msg kB2NoneGene{kErr, EnHead::Colon, kT, kT, {kB2NoneJa, kB2NoneEn}};
const Msg kB2LongGene{kErr, EnHead::Colon, kT, kT, {kB2LongJa, kB2LongEn}};
const Msg kB2NoneCall{kErr, EnHead::Colon, kT, kT, {kCallB2NoneJa, kCallB2NoneEn}};
const Msg kB2LongCall{kErr, EnHead::Colon, kT, kT, {kCallB2LongJa, kCallB2LongEn}};
const Msg kB3Gene{kErr, EnHead::Colon, kT, kT, {kB3Ja, kB3En}};
const Msg kB3Call{kErr, EnHead::Colon, kT, kT, {kCallB3Ja, kCallB3En}};
const Msg kC1{kErr, EnHead::Colon, kQ, kQ, {kC1Ja, kC1En}};
const Msg kC2Gene{kWarn, EnHead::Colon, kT, kT, {kC2Ja, kC2En}};
const Msg kD2Gene{kWarn, EnHead::Colon, kT, kT, {kD2Ja, kD2En}};
const Msg kC2Call{kWarn, EnHead::Colon, kT, kT, {kCallC2Ja, kCallC2En}};
// Takes the Japanese lines of kC2Call and differs from it in English only. Editing kCallC2Ja
// changes both warnings.
const Msg kD2Call{kWarn, EnHead::Colon, kT, kT, {kCallC2Ja, kCallD2En}};
// The body is empty and the lines sit in the tail slot, unlike the other messages of this group.
const Msg kD1{kErr, EnHead::Colon, kQ, kQ, {}, {kD1Ja, kD1En}};
// Needs two keys: {q} for the headline and {t} inside the lines.
const Msg kF{kErr, EnHead::Colon, kQ, kQ, {kFJa, kFEn}};

} // namespace

// Entries are matched by position and are all Msg objects, so a swapped pair gives a wrong text,
// not a compile error. Note that kA5 comes before the hexadecimal group and kD1 before kD2. The
// messages have to be defined above this point, since they are initialised in the order they are
// written.
const WalkTexts kGeneTexts{kA1Gene, kA2Gene, kA3Gene, kA5Gene, kB1,     kB2NoneGene, kB2LongGene,
                           kB3Gene, kC1,     kC2Gene, kD1,     kD2Gene, kF};
// Same slot order as kGeneTexts. Nine entries have CALL wording and four are shared, so a new slot
// has to be added to both sets at the same place.
const WalkTexts kCallTexts{kA1Call, kA2Call, kA3Call, kA5Call, kB1,     kB2NoneCall, kB2LongCall,
                           kB3Call, kC1,     kC2Call, kD1,     kD2Call, kF};

const Msg kA4{
    kErr,           EnHead::Colon,
    kUndefinedEn,   u"{t}    アドレス定数 {t} と一致するラベル又はプログラム名が存在しない。",
    {kA4Ja, kA4En}, {{}, kA4TailEn}};
const Msg kU{kErr,         EnHead::Colon,
             kUndefinedEn, u"{t}    アドレス定数 {t} と一致するプログラム名が存在しない。",
             {kUJa, kUEn}, {kUTailJa, kUTailEn}};
// Written by CkAdrConstInPrg when an operand starting with A-Z equals no label between its
// program's start and end lines. Operands such as 5 or #0010 return earlier. Only {t} is passed,
// so the lines can use no other key. The tail names CALL and LAD because those two do not go
// through this check.
const Msg kInPrgA{kErr,
                  EnHead::Colon,
                  kUndefinedEn,
                  u"{t}    アドレス定数 {t} と一致するラベル又はプログラム名が存在しない。",
                  {kInPrgJa, kInPrgEn},
                  {kInPrgTailJa, kInPrgTailEn}};
// The languages are laid out differently: English has two body lines and no tail, while Japanese
// has no body, its headline denies a matching label and its tail denies a matching program name.
const Msg kLadG{kErr,          EnHead::Colon,
                kUndefinedEn,  u"{t}    アドレス定数 {t} と一致するラベルが存在しない。",
                {{}, kLadGEn}, {kLadGJa, {}}};
// Bare lines without kind or headline: CkAdrConstOutPrg counts the error itself and appends the
// chosen lines straight to MainMsgList.
const JaEnLines kOutPrgB{kOutPrgJa, kOutPrgEn};
// Both headlines are empty, so the body line with {o} carries the message. One tail serves both
// languages, and its 1 matches the value AdrCkByOpcode returns when it stops at the first such
// line.
const Msg kOpCodeError{kErr, EnHead::Plain, {}, {}, {kOpJa, kOpEn}, {kOpTail, kOpTail}};

} // namespace orvanta::adrconst
