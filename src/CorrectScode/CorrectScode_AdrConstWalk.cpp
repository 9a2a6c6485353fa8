// The grammar of an address constant, shared by the general operand check and the CALL check:
// the first character picks the form (label or program name, hexadecimal, decimal, signed
// decimal, literal), and every fault is reported before the operand is resolved into the
// line's address word. The two checks differ in a few words and in how far a label may reach:
// a general operand finds the labels of every program (the own-program rule follows it in the
// pass), a CALL only the labels of its own program and the program names.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_AdrConstTexts.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "foundation/WordRange.h"
#include "platform/Text.h"

namespace orvanta {

namespace {

constexpr int kGeneral = -1; ///< the walk of AdrCkGeneOp, not of a CALL
constexpr std::size_t kHexDigits = 4;

const adrconst::WalkTexts &TextsOf(int callPrg) {
    return callPrg == kGeneral ? adrconst::kGeneTexts : adrconst::kCallTexts;
}

} // namespace

int CorrectScode::AdrCkGeneOp(int n, int k, TBasicData & /*bd*/) {
    return AdrConstWalk(n, k, kGeneral);
}

int CorrectScode::address_ck_for_CALL(int i, int n, int k) {
    return AdrConstWalk(n, k, i < 0 ? 0 : i);
}

int CorrectScode::AdrConstWalk(int n, int k, int callPrg) {
    // GR8 and GR9 in operand 2 are taken as labels; the warning says so, whatever the slot.
    AnalystGR89(n, MainMsgList, u"");
    const std::u16string x = GetOprndStr(n, k);
    const char16_t c = x.empty() ? u'\0' : x[0];
    const char16_t c2 = x.size() > 1 ? x[1] : u'\0';
    const char16_t c3 = x.size() > 2 ? x[2] : u'\0';
    if (IsAsciiUpper(c))
        return AdrConstLabel(n, k, callPrg);
    if (c == u'#')
        return AdrConstHex(n, k, callPrg);
    if (IsAsciiDigit(c))
        return AdrConstDec(n, k, callPrg, false);
    if (IsSign(c) && IsAsciiDigit(c2))
        return AdrConstDec(n, k, callPrg, true);
    if (c == u'=') {
        if (c2 == u'#') {
            HexLitToMry(n, k);
            return 0;
        }
        if (IsAsciiDigit(c2) || (IsSign(c2) && IsAsciiDigit(c3))) {
            LitToMry(n, k);
            return 0;
        }
        if (c2 == u'\'') {
            StrLitToMry(n, k);
            return 0;
        }
    }
    operand::Write(*this, TextsOf(callPrg).f, n, {{u't', x}, {u'q', QuoteStr(x)}});
    Count(MsgKind::Error);
    DetZenKakuMojiShurui(x, n, 1);
    CkLowerCaseMozi(x, n);
    return 1;
}

int CorrectScode::AdrConstLabel(int n, int k, int callPrg) {
    const adrconst::WalkTexts &texts = TextsOf(callPrg);
    const std::u16string x = GetOprndStr(n, k);
    if (CkUpperAlnum(x) != 0) {
        operand::Write(*this, texts.a1, n, {{u'q', QuoteStr(x)}});
        Count(MsgKind::Error);
        DetPeriod(x, n);
        DetZenKakuMojiShurui(x, n, -1);
    }
    if (CkLowerCaseMozi(x, n) != 0) {
        operand::Write(*this, texts.a2, n, {{u't', x}});
        Count(MsgKind::Error);
    }
    if (static_cast<int>(x.size()) > GetMaxAdrConstLen()) {
        operand::Write(*this, texts.a3, n,
                       {{u't', x},
                        {u'm', IntToU16(GetMaxAdrConstLen())},
                        {u'l', IntToU16(static_cast<int>(x.size()))}});
        Count(MsgKind::Error);
        return 1;
    }
    const int count = GetPrgKazuInFile();
    for (int p = 0; p < count; ++p) {
        const int s = GetStartLine(p);
        const int end = GetEndLine(p);
        for (int j = s; j < end; ++j) {
            // A CALL reaches the labels of its own program and the program names only: another
            // program's inner label would give an address that is not that label's.
            if (callPrg != kGeneral && p != callPrg && j != s)
                continue;
            if (GetLabelStr(j) == x) {
                SetLabelAdrToOprnd(n, j);
                AddRefKazuAtLine(j, 1);
                return 0;
            }
        }
    }
    const int names = BD.PeekPrgKazuInFile();
    for (int q = 0; q < names; ++q) {
        if (BD.GetPrgName(q) != x)
            continue;
        SetSecondWord(n, BD.GetAbAdrAtStart(q));
        AddRefKazuAtLine(BD.GetPrgNameLine(q), 1);
        if (callPrg == kGeneral) {
            PrgTable.AddRecordInUse(q, 1);
            BD.AddLinkKazu(q, 1);
        }
        return 0;
    }
    if (callPrg == kGeneral) {
        operand::Write(*this, adrconst::kA4, n, {{u't', x}});
    } else {
        operand::Write(*this, adrconst::kU, n, {{u't', x}, {u'i', IntToU16(callPrg + 1)}});
    }
    Count(MsgKind::Error);
    CkAdrConstOutPrg(n, k);
    CkOhInGRO(x, n, u"");
    DetZenKakuMojiShurui(x, n, -1);
    if (x[0] == u'O') {
        operand::Write(*this, texts.a5, n, {{u'c', MoziToStr(u'O')}});
        Count(MsgKind::Note);
    }
    return 1;
}

int CorrectScode::AdrConstHex(int n, int k, int callPrg) {
    const adrconst::WalkTexts &texts = TextsOf(callPrg);
    const std::u16string x = GetOprndStr(n, k);
    if (CkHexAlnum(x) != 0) {
        operand::Write(*this, texts.b1, n, {{u'q', QuoteStr(x)}});
        Count(MsgKind::Error);
    }
    const std::size_t d = x.size() - 1;
    const std::u16string dText = IntToU16(static_cast<int>(d));
    if (d == 0) {
        operand::Write(*this, texts.b2None, n, {{u't', x}});
        Count(MsgKind::Error);
        return 1;
    }
    if (d > kHexDigits) {
        operand::Write(*this, texts.b2Long, n, {{u't', x}, {u'd', dText}});
        Count(MsgKind::Error);
    } else if (d < kHexDigits) {
        operand::Write(*this, texts.b3, n, {{u't', x}, {u'd', dText}});
        Count(MsgKind::Error);
    }
    SetHexAdrToOprnd(n, k);
    return 0;
}

int CorrectScode::AdrConstDec(int n, int k, int callPrg, bool sign) {
    const adrconst::WalkTexts &texts = TextsOf(callPrg);
    const std::u16string x = GetOprndStr(n, k);
    for (std::size_t i = sign ? 2 : 1; i < x.size(); ++i) {
        if (IsAsciiDigit(x[i]))
            continue;
        operand::Write(*this, sign ? texts.d1 : texts.c1, n, {{u'q', QuoteStr(x)}});
        Count(MsgKind::Error);
        DetPeriod(x, n);
        if (!sign)
            DetZenKakuMojiShurui(x, n, -1);
        return 1;
    }
    // The address word keeps the number as written; the loader takes its lower 16 bits.
    const int v = ParseDecimal(x).value;
    if (v < word_range::kSignedMin || v > word_range::kUnsignedMax) {
        operand::Write(*this, sign ? texts.d2 : texts.c2, n, {{u't', x}});
        Count(MsgKind::Warning);
    }
    SetSecondWord(n, v);
    return 0;
}

} // namespace orvanta
