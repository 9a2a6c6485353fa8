// How the literals of a program are written on its source rows, checked before the handlers
// run: a decimal number, "#" and four hexadecimal digits, or a string in apostrophes after "=".
// The checks work on BD's rows and tidy what follows a literal in place, so later steps read
// the edited rows.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_OperandsTexts.h"
#include "CorrectScode/CorrectScode_OperandsUtil.h"
#include "foundation/TBasicData.h"

namespace orvanta {

using operand::Write;

namespace {

constexpr int kRowSeparatorLimit = 6; // a row is done at its sixth separator

bool IsSeparator(char16_t c) {
    return c == u',' || IsBlankOrTab(c);
}

/// Character p of a row; 0 at and past its end, as after a terminator.
char16_t At(const std::u16string &row, int p) {
    return p >= 0 && static_cast<std::size_t>(p) < row.size() ? row[static_cast<std::size_t>(p)]
                                                              : u'\0';
}

std::u16string From(const std::u16string &row, int p) {
    return p >= 0 && static_cast<std::size_t>(p) < row.size()
               ? row.substr(static_cast<std::size_t>(p))
               : std::u16string();
}

} // namespace

int CorrectScode::CkLiteral(int i) {
    const int last = GetDefLine(i);
    for (int l = GetStartLine(i); l < last; ++l) {
        const std::u16string row = BD.GetPSc4(l);
        int separators = 0;
        for (int j = 0; At(row, j) != u'\0'; ++j) {
            const char16_t c = At(row, j);
            if (IsSeparator(c)) {
                if (++separators == kRowSeparatorLimit)
                    break;
                continue;
            }
            if (c != u'=' || j == 0 || !IsSeparator(At(row, j - 1)))
                continue;

            // Only the first literal of a row is examined.
            const char16_t first = At(row, j + 1);
            if (IsAsciiDigit(first)) {
                CkLiteralDec(l, j + 1);
            } else if (IsSign(first) && IsAsciiDigit(At(row, j + 2))) {
                CkLiteralDec(l, j + 2);
            } else if (first == u'#') {
                CkLiteralHex(l, j + 2);
            } else if (first == u'\'') {
                CkLiteralMoziConst(l, j);
            } else {
                Write(*this, first == u'"' ? operand::kL1Quote : operand::kL1, l,
                      {{u'x', row}, {u'r', From(row, j + 1)}});
                Count(MsgKind::Error);
                DetZenKakuMojiShurui(row, l, -1, u"6F3D4640");
                return 1; // nothing later in the program is examined
            }
            break;
        }
    }
    return 0;
}

void CorrectScode::CkLiteralDec(int l, int p) {
    const std::u16string row = BD.GetPSc4(l);
    for (int q = p;; ++q) {
        const char16_t c = At(row, q);
        if (c == u'\0' || c == u',') {
            TrimAfterLiteral(l, q);
            return;
        }
        if (IsAsciiDigit(c)) {
            if (IsBlankOrTab(At(row, q + 1))) {
                TrimAfterLiteral(l, q + 1);
                return;
            }
            continue;
        }
        Write(*this, operand::kD1, l, {});
        Count(MsgKind::Error);
        DetZenKakuMojiShurui(row, l, -1, u"1C04063F");
        CkOhInDec(From(row, p), l, u"4C3D86CE");
        return;
    }
}

void CorrectScode::CkLiteralHex(int l, int p) {
    const std::u16string row = BD.GetPSc4(l);
    if (IsBlankOrTab(At(row, p))) {
        // A blank right after "#" is a number of no digits, counted like any other.
        Write(*this, operand::kH2, l, {});
        Count(MsgKind::Error);
        return;
    }
    int q = p;
    for (; At(row, q) != u'\0' && At(row, q) != u','; ++q) {
        if (!IsUpperHexDigit(At(row, q))) {
            Write(*this, operand::kH1, l, {});
            Count(MsgKind::Error);
            DetZenKakuMojiShurui(row, l, -1, u"6C747F7E");
            CkOhInHex(From(row, p), l, u"EAA18167");
            return;
        }
        if (IsBlankOrTab(At(row, q + 1))) {
            ++q;
            break;
        }
    }
    if (q - p == 4) {
        TrimAfterLiteral(l, p + 4);
        return;
    }
    Write(*this, operand::kH2, l, {});
    Count(MsgKind::Error);
}

void CorrectScode::CkLiteralMoziConst(int l, int p) {
    const std::u16string row = BD.GetPSc4(l);
    const std::size_t open = row.find(u"='", p < 0 ? 0 : static_cast<std::size_t>(p));
    if (open == std::u16string::npos)
        return; // CkLiteral calls it only at "='"
    int q = static_cast<int>(open) + 2;
    int chars = 0;
    bool closed = false;
    for (; At(row, q) != u'\0'; ++q) {
        if (At(row, q) != u'\'') {
            ++chars;
            continue;
        }
        if (At(row, q + 1) == u'\'') {
            ++chars;
            ++q;
            continue;
        }
        closed = true;
        ++q;
        break;
    }
    const char16_t after = At(row, q);
    if (!closed || !(after == u'\0' || after == u',' || after == u';' || IsBlankOrTab(after))) {
        Write(*this, operand::kM1, l, {});
        Count(MsgKind::Error);
        DetZenKakuMojiShurui(row, l, -1, u"D166BA9A");
    }
    if (chars == 0) {
        Write(*this, operand::kM2, l, {});
        Count(MsgKind::Error);
    }
    TrimAfterLiteral(l, q);
}

void CorrectScode::TrimAfterLiteral(int l, int p) {
    const std::u16string &row = BD.GetPSc4(l);
    if (p < 0 || static_cast<std::size_t>(p) >= row.size())
        return;
    std::u16string out = row.substr(0, static_cast<std::size_t>(p));
    bool inRun = false;
    for (std::size_t q = static_cast<std::size_t>(p); q < row.size(); ++q) {
        const char16_t c = row[q];
        if (c == u';' || c == u'\0')
            break;
        if (IsBlankOrTab(c)) {
            if (!inRun)
                out += u' ';
            inRun = true;
            continue;
        }
        inRun = false;
        out += c;
    }
    BD.SetPSc4(l, out);
}

} // namespace orvanta
