// What lies between the programs of a file and how programs relate by name: no code between two
// programs, a warning for a program nobody calls, and the name each START line gives its
// program.

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut_FramesTexts.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kRegisterNames = 8; // GR0 to GR7; GR8 and above are ordinary names
constexpr std::size_t kPrgNameHChars = 17;

/// The text without the blanks, tabs and control characters at either end.
std::u16string_view TrimControls(std::u16string_view text) {
    const auto isControl = [](char16_t c) { return c <= u' '; };
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

void AddReport(std::vector<std::u16string> &list, const JaEnLines &lines, Language lang,
               std::initializer_list<explain::Mark> marks) {
    explain::AddLines(list, lines.Pick(lang), marks, false);
}

} // namespace

int CorrectScode::CkCodeBetweenPrgs(TBasicData &bd) {
    if (bd.GetPrgKazuInFile() < 2)
        return 0;
    for (int i = 0; i + 1 < bd.GetPrgKazuInFile(); ++i) {
        for (int r = GetEndLine(i) + 1; r < GetStartLine(i + 1); ++r) {
            const std::u16string_view row = explain::UpToNul(bd.GetPSc4(r));
            // A full-width space is above U+0020, so a row holding only one is code.
            const std::u16string_view text = TrimControls(row);
            if (text.empty())
                continue;
            AddReport(MainMsgList, frames::kB1CodeBetween, GetLang(),
                      {{u'n', IntToU16(r + 1)}, {u't', text}});
            Count(MsgKind::Error);
            (void)DetZenKakuMojiShurui(row, r, -1);
            return -1;
        }
    }
    return 0;
}

int TBasicData::DspUnrefPrgName() {
    // The first program runs first; nobody needs to call it.
    LinkKazu.Set(0, 1);
    if (GetPrgKazuInFile() <= 0)
        return 0;
    const Language lang = GetLang();
    for (int i = 0; i < GetPrgKazuInFile(); ++i) {
        if (GetLinkKazu(i) != 0)
            continue;
        const std::u16string &name = GetPrgName(i);
        AddReport(SubMsgList, frames::kU1Unref, lang,
                  {{u'n', IntToU16(GetPrgNameLine(i) + 1)}, {u'm', name}});
        Count(MsgKind::Warning);
    }
    return 0;
}

int CorrectScode::CkPrgName(int i) {
    const int s = BD.GetStartLine(i);
    if (i == 0)
        SetRefKazuAtLine(s, 1);

    const std::u16string_view line = explain::UpToNul(BD.GetPSc4(s));
    const std::u16string_view name = line.substr(0, std::min(line.find(u' '), line.size()));
    // A first word longer than the name fields is stored cut to them; the length rule below
    // still reports the whole word.
    BD.SetPrgName(i, name.substr(0, TBasicData::kNameChars));
    (void)PrgTable.SetPrgNameH(i, name.substr(0, kPrgNameHChars));
    BD.SetPrgNameLine(i, s);
    PrgTable.SetRecordLine(i, s);

    const Language lang = GetLang();
    const std::u16string n = IntToU16(s + 1);
    if (line.empty() || line.front() < u'A' || line.front() > u'Z') {
        AddReport(MainMsgList, frames::kNameFirstLetter, lang, {{u'n', n}, {u'r', line}});
        Count(MsgKind::Error);
    }
    if (CkUpperAlnum(name) != 0) {
        AddReport(MainMsgList, frames::kNameInvalid, lang, {{u'n', n}, {u'm', name}});
        (void)CkLowerCaseMozi(name, s);
        (void)DetZenKakuMojiShurui(name, s);
        Count(MsgKind::Error);
        return -2;
    }
    const int m = static_cast<int>(name.size());
    if (m > GetMaxLabelLen()) {
        AddReport(
            MainMsgList, frames::kNameLength, lang,
            {{u'n', n}, {u'm', name}, {u'c', IntToU16(m)}, {u'l', IntToU16(GetMaxLabelLen())}});
        Count(MsgKind::Error);
        return -3;
    }
    for (int k = 0; k < kRegisterNames; ++k) {
        if (name == GetGrName(k)) {
            AddReport(MainMsgList, frames::kNameReserved, lang, {{u'n', n}, {u'm', name}});
            Count(MsgKind::Error);
            return -4;
        }
    }
    return 0;
}

} // namespace orvanta
