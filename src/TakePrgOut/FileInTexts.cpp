// Texts of file reading and of the line copy into BD.

#include "TakePrgOut/FileInTexts.h"

namespace orvanta::filein_texts {
namespace {

using SV = std::u16string_view;

constexpr SV kTooManyJa[] = {
    u"Note： ソースコードのおおよその制限（一つのファイルにつき） ",
    u"330 行 を超えています。",
    u"{n} 行ある。",
    u"行数を減らす工夫をしてご利用ください。 ",
};
constexpr SV kTooManyEn[] = {
    u"Note： Orvanta has a limit on the maximum number of lines of source code.",
    u"{n} lines are detected in the text",
    u"It exceeds the maximum line of 330.",
    u"You are expected to decrease the number of the lines in the text.",
};

constexpr SV kLongLineJa[] = {
    u"100 文字（独自仕様）を超えています。 ",
    u"{L} 文字以上ある。",
    u"先頭文字から100 文字までを読み取りアセンブルする。",
    u"100 文字以降は読み取らない｡",
};
constexpr SV kLongLineEn[] = {
    u"The assembler does not read more than 100 characters a line. ",
    u"This limitation has been defined by the internal specification of \"Orvanta.",
    u"The assembler detected a line with more than 100 characters. ",
    u"It is Line {k}. ",
    u"Please shorten that line to meet the requirement. ",
};

// The Assemble command keeps the first 99 characters of a line: the learner is told where the
// reading stopped, and, where a character constant was still open there, why it reads as unclosed.
constexpr SV kLineCutJa[] = {
    u"99 文字目までを読み取り、100 文字目以降は読み取りません（この行は {L} 文字です）。",
};
constexpr SV kLineCutEn[] = {
    u"The assembler reads only the first 99 characters of a line; this line has {L}, so the "
    u"rest is ignored. ",
};
constexpr SV kLineCutConstantJa[] = {
    u"99 文字目より後で閉じる文字定数は、「正しく閉じていない」エラーになります。",
};
constexpr SV kLineCutConstantEn[] = {
    u"A character string constant that closes after column 99 is therefore reported as not "
    u"correctly closed. ",
};
constexpr SV kLineCutShortenJa[] = {
    u"その行を 99 文字以内に短くしてください。",
};
constexpr SV kLineCutShortenEn[] = {
    u"Please shorten that line to at most 99 characters. ",
};

constexpr SV kEmptyJa[] = {
    u"アセンブラは準備完了!",
    u"エラー：  ソースコードの記述がない。 ",
};
constexpr SV kEmptyEn[] = {
    u"The assembler is ready to go! ",
    u"",
    u"Error: The editor is empty. ",
};

} // namespace

const JaEnLines kTooManyLines{kTooManyJa, kTooManyEn};
const JaEn kLongLineHead{u"***ソースコード一行の制限文字数 ", u""};
// The English head names what the note is about, where the longer line's head, as learners know
// it, ends at the colon.
const JaEn kLineCutHead{u"***ソースコード一行の制限文字数 ", u"Line longer than 99 characters"};
const JaEnLines kLongLine{kLongLineJa, kLongLineEn};
const JaEnLines kLineCut{kLineCutJa, kLineCutEn};
const JaEnLines kLineCutConstant{kLineCutConstantJa, kLineCutConstantEn};
const JaEnLines kLineCutShorten{kLineCutShortenJa, kLineCutShortenEn};
const JaEnLines kEmptySource{kEmptyJa, kEmptyEn};

} // namespace orvanta::filein_texts
