// The operand field of a DC line: its separators checked and compacted in place, its constants
// split into the line's row of the DC constant table and checked by kind.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_DcDsTexts.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

namespace {

/// The index after the string that opens at `open`: after its closing apostrophe, or the end
/// of the text when it stays open. Doubled apostrophes stay within the string.
std::size_t StringEnd(std::u16string_view s, std::size_t open) {
    std::size_t j = open + 1;
    while (j < s.size()) {
        if (s[j] == u'\'') {
            if (j + 1 < s.size() && s[j + 1] == u'\'') {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return j;
}

/// The row a DC line is split into. The rows stop short of every DC line a block may hold;
/// the lines past them share the last row (the terminator row after it), which only the
/// checks of that line read: the program then stops on its DC line limit anyway.
int RowOf(int dcLineCount) {
    return std::min(dcLineCount, CorrectScode::kDcLines - 2);
}

/// The operand field of a DC line from column col, its separators checked and compacted.
/// `text` gets the line as it stands; false when a finding stops the line check.
bool CompactDcField(CorrectScode &cs, std::u16string_view s, std::size_t col, int line,
                    std::u16string &text) {
    const std::u16string n = IntToU16(line + 1);
    std::u16string out(s.substr(0, col));
    std::size_t i = col;
    // The line as it stands while it is being rewritten.
    const auto now = [&] { return out + std::u16string(s.substr(i)); };
    while (i < s.size()) {
        const char16_t ch = s[i];
        const bool blankNext = i + 1 < s.size() && Tool::IsTabOrSpace(s[i + 1]);
        if (ch == u'\'') {
            const std::size_t end = StringEnd(s, i);
            out.append(s.substr(i, end - i));
            i = end;
        } else if (ch == u'#' && blankNext) {
            dcds::Write(cs, dcds::kBlankAfterSharp, {{u'n', n}, {u'l', now()}});
            cs.Count(MsgKind::Error);
            out += ch; // the blank then meets the rule for blanks
            ++i;
        } else if (IsSign(ch) && blankNext) {
            out += ch;
            i += 2;
        } else if (Tool::IsTabOrSpace(ch) && i + 1 < s.size()) {
            const std::u16string rest(s.substr(i + 1));
            dcds::Write(cs, dcds::kConstOrComment, {{u'n', n}, {u't', rest}});
            cs.Count(MsgKind::Error);
            cs.DetZenKakuSpace(now());
            text = now();
            return false;
        } else if (ch == u',' && i + 1 < s.size() && s[i + 1] == u',') {
            dcds::Write(cs, dcds::kDoubleComma, {{u'n', n}});
            cs.Count(MsgKind::Error);
            text = now();
            return false;
        } else if (ch == u',' && i + 1 == s.size()) {
            dcds::Write(cs, dcds::kLastComma, {{u'n', n}, {u'l', now()}});
            cs.Count(MsgKind::Note);
            ++i;
        } else {
            if (!Tool::IsTabOrSpace(ch))
                out += ch; // a blank at the end is dropped
            ++i;
        }
    }
    text = out;
    return true;
}

/// The constants of a compacted field, at most `limit` + 1 of them (one more tells that there
/// are too many). A string keeps its apostrophes, and text after its closing apostrophe stays
/// in the same constant; commas are not kept.
std::vector<std::u16string> SplitConstants(std::u16string_view field, int limit) {
    std::vector<std::u16string> constants;
    for (std::size_t j = 0; j < field.size() && static_cast<int>(constants.size()) <= limit;) {
        std::u16string constant;
        if (field[j] == u'\'') {
            const std::size_t end = StringEnd(field, j);
            constant = field.substr(j, end - j);
            j = end;
        }
        const std::size_t comma = std::min(field.find(u',', j), field.size());
        constant += field.substr(j, comma - j);
        j = comma < field.size() ? comma + 1 : comma;
        constants.push_back(std::move(constant));
    }
    return constants;
}

} // namespace

int CorrectScode::SplitDcOprnds(int p, int line, int c, TBasicData &bd) {
    const std::u16string s = bd.GetPSc4(line);
    const std::size_t col = std::min(static_cast<std::size_t>(std::max(c, 0)), s.size());
    std::u16string text;
    const bool goOn = CompactDcField(*this, s, col, line, text);
    bd.SetPSc4(line, text);
    if (!goOn)
        return 1;

    const std::vector<std::u16string> constants =
        SplitConstants(std::u16string_view(text).substr(col), kMaxDcConsts);
    const int r = GetDcLineKazu();
    const int row = RowOf(r);
    SetDcLine(row, line);
    SetDcLineNr(row, line);
    if (static_cast<int>(constants.size()) > kMaxDcConsts) {
        dcds::Write(*this, dcds::kTooManyConsts, {{u'n', IntToU16(line + 1)}});
        Count(MsgKind::Error);
        return 1;
    }
    const int k = static_cast<int>(constants.size());
    for (int h = 0; h < k; ++h)
        SetOprndDc(row, h, constants[static_cast<std::size_t>(h)]);
    SetOprndDc(row, k, u"");
    SetDcLine(row + 1, kDcNotFound);
    SetDcLineKazu(r + 1);
    return CkDcConsts(p, row) > 0 ? 1 : 0;
}

int CorrectScode::CkDcConsts(int p, int r) {
    const std::u16string n = IntToU16(GetDcLine(r) + 1);
    for (int h = 0; h < kDcConsts; ++h) {
        const std::u16string t = GetOprndDc(r, h);
        if (t.empty())
            return 0;
        const char16_t c = t[0];
        if (c == u'#') {
            CkDcHexConst(p, r, h);
        } else if (IsAsciiDigit(c) || IsSign(c)) {
            CkDcDecConst(r, h);
        } else if (IsAsciiUpper(c)) {
            CkDcAdrConst(p, r, h);
        } else if (c == u'\'') {
            if (CkDcMoziConst(r, h) != 0)
                return 1;
        } else {
            const std::u16string ch(1, c);
            dcds::Write(*this, dcds::kNoKind, {{u'n', n}, {u'c', ch}, {u't', t}});
            DetZenKakuMojiKindAtDC(t, r, u"7C4D1234 else");
            dcds::Write(*this, c == u'"' ? dcds::kNoKindQuote : dcds::kNoKindElse, {{u'c', ch}});
            Count(MsgKind::Error);
            return 1;
        }
    }
    return 0;
}

} // namespace orvanta
