// The label field of each line of a program: stored as the line's label and checked for its
// characters, first letter, length, register names and duplicates.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_SourceFindings.h"
#include "CorrectScode/CorrectScode_SourceTexts.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvanta {

namespace st = source_texts;

namespace {

/// The label field of source row k: from the first column up to the first blank, tab or end;
/// empty when the row starts with a blank or tab.
std::u16string LabelField(int k) {
    const std::u16string &row = BD.GetPSc4(k);
    if (row.empty() || Tool::IsTabOrSpace(row[0]))
        return {};
    return row.substr(0, row.find_first_of(u" \t"));
}

/// Line k's label whole. The label cell holds 20 characters; a longer field is read again from
/// the source row, so the length message and the duplicate check see all of it.
std::u16string FullLabel(const CorrectScode &cs, int k) {
    const std::u16string &cell = cs.GetLabelStr(k);
    return cell.size() < static_cast<std::size_t>(CorrectScode::kLabelChars) ? cell : LabelField(k);
}

void StoreLabels(CorrectScode &cs, int s, int e) {
    for (int k = s; k <= e; ++k) {
        const std::u16string &row = BD.GetPSc4(k);
        const bool emptyLine = row.empty() || (row.size() == 1 && Tool::IsTabOrSpace(row[0]));
        cs.SetLabelStr(k, LabelField(k));
        if (emptyLine)
            cs.SetWordKazu(k, 0);
    }
}

// The four checks of one label; each finding is one error. The checks are independent, so a
// label may draw several.

void CkLabelChars(CorrectScode &cs, int k, const std::u16string &l) {
    if (l.empty() || cs.CkUpperAlnum(l) == 0)
        return;
    st::AddFindingLines(cs, st::kLabelInvalidChar,
                        {{u'h', st::ErrorHead(cs, k)}, {u'q', Tool::QuoteStr(l)}});
    cs.Count(MsgKind::Error);
    cs.CkLowerCaseMozi(l, k);
    cs.DetZenKakuMojiShurui(l, k);
}

void CkLabelFirstChar(CorrectScode &cs, int k, const std::u16string &l) {
    if (l.empty() || IsAsciiUpper(l[0]))
        return;
    st::AddFindingLines(cs, st::kLabelFirstChar,
                        {{u'h', st::ErrorHead(cs, k)}, {u'q', Tool::QuoteStr(l)}});
    cs.CkLowerCaseMozi(l, k);
    cs.DetZenKakuMojiShurui(l, k);
    if (IsAsciiDigit(l[0]))
        st::AddFindingLines(cs, st::kLabelDigitFirst, {});
    cs.Count(MsgKind::Error);
}

void CkLabelLength(CorrectScode &cs, int k, const std::u16string &l) {
    if (l.size() <= static_cast<std::size_t>(cs.GetMaxLabelLen()))
        return;
    st::AddFindingLines(cs, st::kLabelTooLong,
                        {{u'h', st::ErrorHead(cs, k)},
                         {u'l', l},
                         {u'm', IntToU16(cs.GetMaxLabelLen())},
                         {u'n', IntToU16(static_cast<long long>(l.size()))}});
    cs.Count(MsgKind::Error);
}

void CkLabelReserved(CorrectScode &cs, int k, const std::u16string &l) {
    if (l.empty())
        return;
    for (int g = 0; g < CorrectScode::kGrNames && !cs.GetGrName(g).empty(); ++g) {
        if (l != cs.GetGrName(g))
            continue;
        st::AddFindingLines(cs, st::kLabelReserved, {{u'h', st::ErrorHead(cs, k)}, {u'l', l}});
        cs.Count(MsgKind::Error);
    }
}

} // namespace

int CorrectScode::CkLabel(int i) {
    const int s = GetStartLine(i);
    const int e = GetEndLine(i);
    if (s <= e) {
        StoreLabels(*this, s, e);
        std::vector<std::u16string> labels;
        for (int k = s; k <= e; ++k)
            labels.push_back(FullLabel(*this, k));
        using Check = void (*)(CorrectScode &, int, const std::u16string &);
        const auto checkLines = [&](Check check, int last) {
            for (int k = s; k <= last; ++k)
                check(*this, k, labels[static_cast<std::size_t>(k - s)]);
        };
        checkLines(CkLabelChars, e);
        // A label on the END line names no place a program can reach; its first letter is not
        // checked.
        checkLines(CkLabelFirstChar, e - 1);
        checkLines(CkLabelLength, e);
        checkLines(CkLabelReserved, e);
    }
    return CkLabelDouble(i);
}

int CorrectScode::CkLabelDouble(int i) {
    const int s = GetStartLine(i);
    const int e = GetEndLine(i);
    // The END line takes no part: its label names no place in the program.
    for (int a = s; a <= e - 2; ++a) {
        const std::u16string first = FullLabel(*this, a);
        if (first.empty())
            continue;
        for (int b = a + 1; b <= e - 1; ++b) {
            if (FullLabel(*this, b) != first)
                continue;
            st::AddFindingLines(*this, st::kLabelDuplicate,
                                {{u'p', IntToU16(a + 1)}, {u'r', IntToU16(b + 1)}, {u'l', first}});
            Count(MsgKind::Error);
            return -1;
        }
    }
    return 0;
}

} // namespace orvanta
