// Texts of the full-width space check beside START, END and RET. Mark: {k} the keyword.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

namespace orvanta::explain {
namespace {

using SV = std::u16string_view;

constexpr SV kBesideLeftJa[] = {
    u"{k} 命令の左に全角空白文字がある。 ＊ の位置にある。",
};
constexpr SV kBesideLeftEn[] = {
    u"A full-width space is found at the left side of the {k} statement.  ",
    u"The mark * shows a position where there is the full-width space.",
};
constexpr SV kBesideRightJa[] = {
    u"{k} 命令の右に全角空白文字がある。 ＊ の位置にある。",
};
constexpr SV kBesideRightEn[] = {
    u"A full-width space is found at the right side of {k} instruction.",
    u"The mark * shows a position where there is the full-width space.",
};
// Holds no mark, so it is added with an empty fill list. CkZenKakuSpaceBeside adds it once, after
// the findings of both sides, and leaves it out when there are none.
constexpr SV kZenKakuRuleJa[] = {
    u"CASL2 では全角文字は使えない（コメントを除く）。　",
    u"ソースコードはすべて半角文字で記述すること。",
    u"削除するあるいは半角の空白文字に書き換える必要がある。",
};
constexpr SV kZenKakuRuleEn[] = {
    u"Multi-byte characters cannot be used in CASL2 (except for comments). ",
    u"Your code should be described in half-width characters.",
    u"They should be deleted or repalced with half-width spaces.",
};

} // namespace

// The star takes the place of the full-width space, which would be invisible in the report: for
// END the head reads ＊END here and END＊ on the right side. It is the position that the texts above
// refer to. Being plain strings and not language pairs, both heads serve Japanese and English
// alike.
const std::u16string_view kBesideLeftHead = u"＊{k}";
const std::u16string_view kBesideRightHead = u"{k}＊";
const JaEnLines kBesideLeft{kBesideLeftJa, kBesideLeftEn};
const JaEnLines kBesideRight{kBesideRightJa, kBesideRightEn};
const JaEnLines kZenKakuRule{kZenKakuRuleJa, kZenKakuRuleEn};

} // namespace orvanta::explain
