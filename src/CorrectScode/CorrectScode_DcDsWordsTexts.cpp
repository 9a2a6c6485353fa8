// Texts of the DS operand check, the DC/DS word counts, the DC/DS image and the size limits.

#include "CorrectScode/CorrectScode_DcDsTexts.h"

namespace orvanta::dcds {
namespace {

using TL = TextLine;
// Given as the second member of a TextLine to set its flag to false; lines that leave it out keep
// the default that TextLine sets.
constexpr bool kFlush = false;

// Shared by the four DS operand errors below. Both languages carry {n} and {l}, so a filled head
// shows the same facts whichever language is chosen.
constexpr JaEn kErrLineHead{u"エラー： {n} 行目： {l}", u"Error: line={n}: {l}"};
// A state the earlier checks should have ruled out: the same head in both languages.
constexpr JaEn kFailureHead{u"エラー： {n} 行目： ", u"エラー： {n} 行目： "};

// DS operand.
constexpr TL kDsCommentJa[] = {
    {u"DS 命令のオペランド（数字）の右に空白があればそれ以降はコメントとみなされる。 "}};
constexpr TL kDsCommentEn[] = {
    {u"If a space appears after the operand of a DS instruction,"},
    {u"the remainder of the line is treated as a comment."},
};
constexpr TL kDsMinusJa[] = {{u"負の符号 は使えない。"},
                             {u"DS 命令は 語数を ０ 以上の 10 進定数で指定する。"}};
constexpr TL kDsMinusEn[] = {{u"A minus sign cannot be used."},
                             {u"An operand of DS instruction is specified in decimal number."}};
// A plus sign is refused even though the number behind it would be a valid count: +5 has to be
// written 5. A count of 0 is legal; it reserves nothing but keeps the label.
constexpr TL kDsPlusJa[] = {{u"＋の符号 は使えない。"},
                            {u"DS 命令は 語数を ０以上の 10 進定数で指定する。"},
                            {u"語数が ０ のとき  領域は確保しないが、ラベルは有効。"}};
constexpr TL kDsPlusEn[] = {
    {u"A sign character of '+' cannot be used as a part of the operand."},
    {u"An operand of the DS instruction is specified in a decimal number."},
    {u"When it is zero, the assembler does not reserve any memory domain."},
    {u"Nevertheless, a label of the DS is effective. (Spec.2 2.3(3)))"},
};
// Unlike a DC constant, a DS count cannot be given in the # form: sixteen words are written 16,
// not #0010.
constexpr TL kDsHexJa[] = {{u"DS 命令は 10 進数で指定する。 16 進数は使えない。"}};
constexpr TL kDsHexEn[] = {{u"The operand of DS instruction must be specified in decimal."},
                           {u"It cannot be specified in hexadecimal."}};
// The empty second entry separates the finding from the rule that the operand breaks.
constexpr TL kDsNonDigitJa[] = {
    {u"DS 命令のオペランドに数字以外の文字がある。 "},
    {u""},
    {u"DS 命令は、指定した語数の領域を確保する。"},
    {u"語数は、１０進定数(>= 0)　で指定する。 *"},
    {u"語数をゼロとした場合、領域は確保しないが、ラベルは有効である。"},
    {u"（CASL2の仕様： 2.3 アセンブラ命令 (3)）"},
};
constexpr TL kDsNonDigitEn[] = {
    {u"A non-numeric character is found in an operand of DS assembler instruction."},
    {u""},
    {u"The DS instruction allocates an area of the specified word length."},
    {u"The word length is specified by a decimal constant (>= 0). *"},
    {u"If \"0\" is specified for the word length of an area, "},
    {u"the area is not allocated, but the label is valid. "},
    {u"(Spec. of CASL2,  2.3 Assembler Instructions (3))"},
};
constexpr TL kDsCommaJa[] = {{u"DS 命令の場合数字の右にコンマ ',' は不要！"},
                             {u"空白のままでよい。"}};
constexpr TL kDsCommaEn[] = {
    {u"A comma is of no use at the right side of the operand of DS instruction."},
    {u"It could be deleted. "},
};

// Word counts and image.
constexpr TL kWordNotDcDs1Lines[] = {
    {u"@@@ Either DC or DS shoule have been set between ret_line[1] and end_line[1] in "
     u"dcds_memory_in( );.",
     kFlush}};
// Differs from the text before it only in the leading mark, *** against @@@, and that mark is what
// tells the two reports apart in the output.
constexpr TL kWordNotDcDs2Lines[] = {
    {u"*** Either DC or DS shoule have been set between ret_line[1] and end_line[1] in "
     u"dcds_memory_in( );.",
     kFlush}};
constexpr TL kImageNotDcDsLines[] = {
    {u"Either DC or DS shoule have been set between ret_line[1] and "
     u"end_line[1] in dcds_memory_in( );."}};
constexpr TL kDcWordUnknownLines[] = {{u"An unknown error in dc_word_kazu(i);.", kFlush}};
// Only braces make a mark: the i in dc_memory_in(i) is plain text, while {k} in the second line is
// there to be filled.
constexpr TL kDcMemoryUnknownLines[] = {{u"An unknown error in dc_memory_in(i);."}, {u" k={k}"}};
constexpr TL kHexMemoryUnknownLines[] = {{u"Unknown error in hexdc_memory_in(i,k);."}};
// The DC line limit is written in Japanese in both languages; only its last words differ.
constexpr TL kDcLinesOverJa[] = {{u"(DC合計行数、最大制限DC行数）=（{v}, 60) Orvanta の独自仕様"}};
// The limit 60 is typed into the text and only {v} is a mark, so a changed limit has to be carried
// into both languages by hand. The same goes for the 6800 in the texts below.
constexpr TL kDcLinesOverEn[] = {{u"(DC合計行数、最大制限DC行数）=（{v}, 60) Spec. of Orvanta"}};
constexpr TL kDcdsWordsOverJa[] = {
    {u"(必要メモリ数、最大制限メモリ数）=（{v}, 6800) Orvanta の独自仕様"}};
constexpr TL kDcdsWordsOverEn[] = {
    {u"The total memory size needed by DS instruction are beyond the maximum memory size  "
     u"provided by Orvanta."},
    {u"(Your Reserved Memory Size, Maximum Memory Size)=({v}, 6800)  (Spec. of Orvanta)"},
};
// This line finishes the sentence that the Japanese head of kDecOutOfRange begins, so the two have
// to be edited together. Keeping the lower 16 bits turns 65537 into 1, and 32768 into the bit
// pattern of -32768.
constexpr TL kDecOutOfRangeJa[] = {{u"その下位１６ビットをメモリに配置する。（仕様2・3（４））  "}};
// The range is spelled out here because the English head gives only the line, the constant and its
// value; in Japanese the head carries the range.
constexpr TL kDecOutOfRangeEn[] = {
    {u"A signed decimal number should be between -32768 and +32767."},
    {u"If a decimal number exceeds the range, the lower 16 bits are stored in memory.  CASL2 "
     u"Spec:  2.3 (4)"},
};

// Size limits.
constexpr TL kCodeWordUnknownLines[] = {{u"Unknown error in CorrectScode::CkMaxMemory( );  "}};
// The first line completes the sentence opened by the Japanese head of kMemoryOver, so neither can
// be reworded alone. It also holds {v}, which English has in its head.
constexpr TL kMemoryOverJa[] = {
    {u"全メモリ数は {v} 個です。 "},
    {u"しかし、このシミレータで用意されている全メモリ数は 6800 個（パソコンのメモリの節約のため "
     u"）なので制限をこえています。"},
    {u"プログラムで確保するメモリの数を削減してください。", kFlush},
    {u"たとえば、 DATA DS 3900 を DATA DS 500 に、そして", kFlush},
    {u"LIM DC 3900  を  LIM DC 500 に書き直す、などです。", kFlush},
};
constexpr TL kMemoryOverEn[] = {
    {u"This simulator provides you with only 6800 words in memory for the sake of simplicity."},
    {u"Decrease the size of your reserved memory in your programme."},
    {u"Example:   DATA DS 3900 --> DATA DS 500"},
    {u"           LIME DC 3900 --> LIM DC 500"},
};
// 65536 is 2 to the 16th: a 16-bit address runs from 0 to 65535. This is the limit of the machine,
// while the 6800 words above are the simulator's own, lower limit.
constexpr TL kMemoryOver16Ja[] = {{u"必要な全メモリ数は {v} 個です。 "},
                                  {u"65536 個を超えるメモリ領域は確保できない。 "}};
constexpr TL kMemoryOver16En[] = {
    {u"Your reserved memories are {v} words."},
    {u"The comet2 cannot reserve more than 65536 words in memory area."},
    {u"Because the comet2 is a 16-bit machine."},
};

} // namespace

// Each Msg lists its head, then the Japanese lines, then the English ones. Both lists are arrays
// of TextLine, so swapping them would still compile and show the wrong language.
const Msg kDsComment{{u"Note： {n} 行目： ", u"NOTE: line={n}"}, kDsCommentJa, kDsCommentEn};
const Msg kDsMinus{kErrLineHead, kDsMinusJa, kDsMinusEn};
const Msg kDsPlus{kErrLineHead, kDsPlusJa, kDsPlusEn};
const Msg kDsHex{kErrLineHead, kDsHexJa, kDsHexEn};
const Msg kDsNonDigit{kErrLineHead, kDsNonDigitJa, kDsNonDigitEn};
// Has its own head, worded as a note instead of kErrLineHead, because the comma after the number
// is merely superfluous.
const Msg kDsComma{{u"注意： {n} 行目： {l}", u"NOTE: line={n}: {l}"}, kDsCommaJa, kDsCommaEn};

// One array fills both language slots, so these failure reports read the same whichever language
// is set.
const Msg kWordNotDcDs1{kFailureHead, kWordNotDcDs1Lines, kWordNotDcDs1Lines};
const Msg kWordNotDcDs2{kFailureHead, kWordNotDcDs2Lines, kWordNotDcDs2Lines};
const Msg kImageNotDcDs{kFailureHead, kImageNotDcDsLines, kImageNotDcDsLines};
const Msg kDcWordUnknown{kFailureHead, kDcWordUnknownLines, kDcWordUnknownLines};
const Msg kDcMemoryUnknown{kFailureHead, kDcMemoryUnknownLines, kDcMemoryUnknownLines};
const Msg kHexMemoryUnknown{kFailureHead, kHexMemoryUnknownLines, kHexMemoryUnknownLines};
const Msg kDcLinesOver{
    {u"エラー： {p}番目のプログラムまでに於いてDC の合計行数の制限を超えています。",
     u"エラー： {p}番目のプログラムまでに於いてDC の合計行数の制限を超えています。"},
    kDcLinesOverJa,
    kDcLinesOverEn};
const Msg kDcdsWordsOver{
    {u"エラー： {p}番目のプログラムまでのDCとDS使用の合計メモリ数が制限を超えています。",
     u"Error: {p} program(s) are found. "},
    kDcdsWordsOverJa,
    kDcdsWordsOverEn};
const Msg kDecOutOfRange{
    {u"注意： {n} 行目： {k} 番目の定数： {v} 十進定数 が -32768 から 32767 までの範囲にないので、",
     u"NOTE: line={n}: nd Constant: {k}: {v}"},
    kDecOutOfRangeJa,
    kDecOutOfRangeEn};

const Msg kCodeWordUnknown{
    {u"Error: line={n}", u"Error: line={n}"}, kCodeWordUnknownLines, kCodeWordUnknownLines};
const Msg kMemoryOver{{u"エラー： {n} 行目： あなたのプログラムが必要とする",
                       u"Error: line={n}: Your reserved memory is {v} words in size. "},
                      kMemoryOverJa,
                      kMemoryOverEn};
const Msg kMemoryOver16{
    {u"エラー： {n} 行目： ", u"Error: line={n}"}, kMemoryOver16Ja, kMemoryOver16En};

} // namespace orvanta::dcds
