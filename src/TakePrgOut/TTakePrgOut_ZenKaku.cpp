// A full-width space typed beside START, END or RET: the frame checks would otherwise only say
// that the keyword is missing, so this names the rows and the side where the space is.

#include "TakePrgOut/TTakePrgOut.h"

#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "foundation/TBasicData.h"

namespace orvanta {

namespace {

constexpr char16_t kZenSpace = u'\u3000';

} // namespace

int TTakePrgOut::CkZenKakuSpaceBeside(const TBasicData &bd, std::u16string_view keyword,
                                      std::u16string_view /*traceText*/) {
    const Language lang = GetEngFlag();
    const std::u16string left = kZenSpace + std::u16string(keyword);
    const std::u16string right = std::u16string(keyword) + kZenSpace;
    struct Side {
        const std::u16string &pattern;
        std::u16string_view head;
        const JaEnLines &lines;
    };
    const Side sides[] = {
        {left, explain::kBesideLeftHead, explain::kBesideLeft},
        {right, explain::kBesideRightHead, explain::kBesideRight},
    };

    // Every row of the file is read, up to the line count: a row that happens to begin with
    // U+FFFF is text like any other and must not hide the rows after it.
    int findings = 0;
    for (const Side &side : sides) {
        for (int r = 0; r < bd.GetLineKazu(); ++r) {
            const std::u16string_view row = explain::UpToNul(bd.GetPSc4(r));
            if (row.find(side.pattern) == std::u16string_view::npos)
                continue;
            const std::u16string subject = explain::Fill(side.head, {{u'k', keyword}});
            AddMsg(HeadBefore(lang, MsgKind::Note, r) + subject);
            explain::AddLines(MainMsgList, side.lines.Pick(lang), {{u'k', keyword}});
            Count(MsgKind::Note);
            ++findings;
        }
    }
    if (findings > 0)
        AddMsg_ZenKakuRule(MainMsgList);
    return 0;
}

void TTakePrgOut::AddMsg_ZenKakuRule(std::vector<std::u16string> &list) const {
    explain::AddLines(list, explain::kZenKakuRule.Pick(GetEngFlag()), {});
}

} // namespace orvanta
