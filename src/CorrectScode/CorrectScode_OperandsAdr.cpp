// The address operand of the two-word instructions and the index register after it. The
// address parser decides only the shape of the field (operand present, comma, nothing after it
// without a comma); the address constant itself is resolved by the address-constant pass.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_OperandsTexts.h"
#include "CorrectScode/CorrectScode_OperandsUtil.h"
#include "platform/Text.h"

namespace orvanta {

using operand::Write;

namespace {

bool EndsIndexName(char16_t c) {
    return IsBlankOrTab(c) || c == u',' || c == u'\0';
}

std::u16string_view Ordinal(int k) {
    return k == 1 ? u"1st" : u"2nd";
}

} // namespace

int CorrectScode::xreg(int n, int k) {
    const std::u16string t = GetOprndStr(n, k);
    // The flag is the one adr_oprnd1 left; after its E1 or E2 it is still an earlier line's.
    const bool comma = GetOprndCommaFlag(u"xreg");
    if (comma && !IsOprndExist(n, k)) {
        Write(*this, operand::kX1, n, {{u't', GetOprndStr(n, k - 1)}});
        Count(MsgKind::Error);
        return 1;
    }
    if (!comma && IsOprndExist(n, k + 1)) {
        Write(*this, operand::kX2, n, {{u't', t}});
        Count(MsgKind::Error);
        return 1;
    }
    if (operand::IsRegisterHead(t) && EndsIndexName(GetOprndMozi(n, k, 3))) {
        const int x = operand::RegisterNumberAtHead(t);
        if (x == 0) {
            Write(*this, operand::kX3, n, {{u't', t}});
            SetOprndStr(n, k, t.substr(0, 3));
            Count(MsgKind::Error);
            return 1; // refused: cut, but not encoded
        }
        if (t.size() > 3 && t[3] == u',') {
            Write(*this, operand::kX4, n, {{u't', t}});
            Count(MsgKind::Note);
        }
        SetOprndStr(n, k, t.substr(0, 3));
        SetOprndStr(n, k + 1, u"");
        SetOprndKazu(n, k);
        SetFirstWord(n, GetFirstWord(n) | x);
        SetWordKazu(n, 2);
        return 0;
    }
    if (t.empty()) {
        SetOprndKazu(n, 2);
        SetWordKazu(n, 2);
        return 0;
    }
    Write(*this, operand::kX5, n, {{u't', t}});
    Count(MsgKind::Error);
    AnalystIndexReg(n, k);
    DetZenKakuMojiShurui(t, n, -1);
    return 1;
}

int CorrectScode::AnalystIndexReg(int n, int k) {
    const std::u16string t = GetOprndStr(n, k);
    int errors = 0;
    const auto report = [&](const operand::Msg &msg) {
        Write(*this, msg, n, {{u't', t}});
        Count(MsgKind::Error);
        ++errors;
    };
    if (t == u"GR8" || t == u"GR9")
        report(operand::kI1);
    if (!t.empty() && IsAsciiDigit(t[0]))
        report(operand::kI2);
    if (operand::HasLowerCase(t))
        report(operand::kI3);
    return errors;
}

int CorrectScode::adr_oprnd1(int n, int k) {
    const std::u16string t = GetOprndStr(n, k);
    const std::u16string kText = IntToU16(k);
    if (t.empty()) {
        Write(*this, operand::kE1, n, {{u's', Ordinal(k)}, {u'k', kText}});
        Count(MsgKind::Error);
        return 0;
    }
    if (t == u"," || t == u" ,") {
        Write(*this, operand::kE2, n, {});
        Count(MsgKind::Error);
        return 0;
    }
    SetOprndCommaFlag(n, k);
    const bool comma = GetOprndCommaFlag(u"adr_oprnd1");
    const bool next = IsOprndExist(n, k + 1);
    if (!comma && next) {
        // A comment must begin with a semicolon: text after a blank is refused.
        const std::u16string after = GetOprndStr(n, k + 1);
        Write(
            *this, operand::kE3, n,
            {{u'x', after}, {u's', Ordinal(k)}, {u't', t}, {u'k', kText}, {u'j', IntToU16(k + 1)}});
        Count(MsgKind::Error);
        if (!CkLabelInPrg(n, t)) {
            Write(*this, operand::kE4, n, {{u'q', QuoteStr(t)}});
            Count(MsgKind::Error);
        }
        DetZenKakuMojiShurui(after, n, 1, u"118D28A4");
        DetZenKakuMojiShurui(GetOprndStr(n, 2), n, -1, u"B5AD705C");
        DetZenKakuMojiShurui(GetOprndStr(n, 0), n, -1, u"3D7EFDC3");
        return 1;
    }
    int result = 9;
    if (comma) {
        const bool blankComma = t.size() >= 2 && t[t.size() - 2] == u' ';
        if (next) {
            result = 0;
        } else if (!blankComma) {
            Write(*this, operand::kE5, n, {{u't', t}, {u'k', kText}});
            Count(MsgKind::Error);
        }
        SetOprndStr(n, k, t.substr(0, t.size() - (blankComma ? 2 : 1)));
    }
    SetOprndKazu(n, comma && next ? 3 : 2);
    SetWordKazu(n, 2);
    SetSecondWord(n, 0);
    return result;
}

} // namespace orvanta
