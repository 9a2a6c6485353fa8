// The checks of one DC constant by its kind: hexadecimal, decimal, address (label) and
// character string.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_DcDsTexts.h"
#include "platform/Text.h"

#include <string>

namespace orvanta {

namespace {

constexpr std::size_t kHexDigits = 4;

} // namespace

// Takes the digit count as the text length less the leading '#': "#12AB" gives 4 and passes, "#1F"
// gives 2 and is short, an empty text gives 0. The result is 0 on each path, so a caller learns of
// a fault only through the messages and the error count.
int CorrectScode::CkDcHexConst(int p, int r, int h) {
    const std::u16string t = GetOprndDc(r, h);
    const int line = GetDcLine(r);
    // Has to run before the length test, which returns at once for four characters and would
    // otherwise let a text such as "#12G4" skip the character check.
    CkHexMozi(t, p, r, h);
    const std::size_t m = t.empty() ? 0 : t.size() - 1;
    if (m == kHexDigits)
        return 0;
    const std::u16string mText = IntToU16(static_cast<long long>(m));
    const std::u16string n = IntToU16(line + 1);
    const std::u16string k = IntToU16(h + 1);
    const std::u16string q = QuoteStr(t);
    const std::initializer_list<explain::Mark> marks = {
        {u'n', n}, {u'k', k}, {u'q', q}, {u'm', mText}};
    if (m < kHexDigits) {
        dcds::Write(*this, m == 1 ? dcds::kHexShort1 : dcds::kHexShort, marks);
        Count(MsgKind::Error);
        return 0;
    }
    dcds::Write(*this, dcds::kHexLong, marks);
    Count(MsgKind::Error);
    // At least five characters follow the '#' here, so the cut cannot run past the end.
    const std::u16string digits = t.substr(1);
    DetPeriod(digits, line);
    DetZenKakuMojiKindAtDC(t, r, u"7C4D0000 hex");
    DetZenKakuSpace(digits);
    return 0;
}

// Weighs digits against other characters after an optional sign to choose the message: "12A" has 2
// to 1 and counts as a number with a stray character, "1AB" has 1 to 2 and counts as a label begun
// with a digit. A tie such as "1A" goes to the label side.
int CorrectScode::CkDcDecConst(int r, int h) {
    const std::u16string t = GetOprndDc(r, h);
    const std::size_t from = !t.empty() && IsSign(t[0]) ? 1 : 0;
    if (from >= t.size())
        return 0; // a lone sign: the word count rejects it
    int digits = 0;
    int others = 0;
    // Just the leading sign was skipped, so a later one, as in "1-2", counts among the others.
    for (std::size_t i = from; i < t.size(); ++i)
        (IsAsciiDigit(t[i]) ? digits : others) += 1;
    if (others == 0)
        return 0;

    const int line = GetDcLine(r);
    const std::u16string n = IntToU16(line + 1);
    const std::u16string k = IntToU16(h + 1);
    const std::u16string q = QuoteStr(t);
    const std::initializer_list<explain::Mark> marks = {{u'n', n}, {u'k', k}, {u'q', q}};
    if (digits > others) {
        dcds::Write(*this, dcds::kDecNonNumeric, marks);
        Count(MsgKind::Error);
        DetPeriod(t, line);
        CkOhInDec(t, line);
    } else {
        dcds::Write(*this, dcds::kDecLabelDigit, marks);
        Count(MsgKind::Error);
        DetZenKakuMojiKindAtDC(t, r, u"7C4D0555 dec");
    }
    return 0;
}

int CorrectScode::CkDcAdrConst(int p, int r, int h) {
    const std::u16string t = GetOprndDc(r, h);
    const int line = GetDcLine(r);
    const std::u16string n = IntToU16(line + 1);
    const std::u16string k = IntToU16(h + 1);
    const std::u16string q = QuoteStr(t);
    // Neither a wrong character nor excess length ends the check; the label is still looked up, so
    // one constant can draw several errors.
    if (CkUpperAlnum(t) != 0) {
        dcds::Write(*this, dcds::kAdrNotAlnum, {{u'n', n}, {u'k', k}, {u'q', q}});
        Count(MsgKind::Error);
        DetZenKakuMojiKindAtDC(t, r, u"7C4D0111 adr");
    }
    if (t.size() > static_cast<std::size_t>(GetMaxAdrConstLen())) {
        dcds::Write(*this, dcds::kAdrTooLong,
                    {{u'n', n},
                     {u'k', k},
                     {u'q', q},
                     {u't', t},
                     {u'm', IntToU16(static_cast<long long>(t.size()))}});
        Count(MsgKind::Error);
    }
    // A match in the own program adds one reference to the defining line and skips the search of
    // the other programs.
    for (int l = GetStartLine(p); l < GetEndLine(p); ++l) {
        if (GetLabelStr(l) != t)
            continue;
        AddRefKazuAtLine(l, 1);
        return 0;
    }
    dcds::Write(*this, dcds::kAdrUndefined, {{u'n', n}, {u'k', k}, {u'q', q}, {u't', t}});
    Count(MsgKind::Error);

    // A label or name of another program is never a DC address constant: say where it is.
    const int prgKazu = GetPrgKazuInFile();
    // Ends the outer loop at the first program that holds the label, since the break leaves only
    // the inner one. The find counts as a second error beside the undefined label.
    bool elsewhere = false;
    for (int other = 0; other < prgKazu && !elsewhere; ++other) {
        if (other == p)
            continue;
        for (int l = GetStartLine(other); l < GetEndLine(other); ++l) {
            if (GetLabelStr(l) != t)
                continue;
            Count(MsgKind::Error);
            dcds::Write(*this, dcds::kAdrOtherPrg,
                        {{u'n', n},
                         {u'k', k},
                         {u't', t},
                         {u'P', IntToU16(prgKazu)},
                         {u'p', IntToU16(p + 1)},
                         {u'a', GetLabelStr(GetStartLine(p))},
                         {u'm', IntToU16(l + 1)},
                         {u'r', IntToU16(other + 1)},
                         {u'b', GetLabelStr(GetStartLine(other))}});
            elsewhere = true;
            break;
        }
    }
    DetZenKakuMojiKindAtDC(t, r, u"7C4D0333 adrs");
    return 0;
}

// Accepts the text only if an unpaired apostrophe is its last character. 'A''B' passes because the
// pair in the middle is skipped, 'A'B fails at the B, and a lone apostrophe never enters the loop
// and fails too. A fault returns 1, unlike in the other three checks.
int CorrectScode::CkDcMoziConst(int r, int h) {
    const std::u16string t = GetOprndDc(r, h);
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] != u'\'')
            continue;
        if (i + 1 < t.size() && t[i + 1] == u'\'') {
            ++i; // a doubled apostrophe stands for one
            continue;
        }
        // The empty string '' is accepted here as well, at index 1.
        if (i + 1 == t.size())
            return 0;
        break; // a character right after the closing apostrophe
    }
    dcds::Write(*this, dcds::kStrNotClosed,
                {{u'n', IntToU16(GetDcLine(r) + 1)}, {u'k', IntToU16(h + 1)}});
    Count(MsgKind::Error);
    DetZenKakuMojiKindAtDC(t, r, u"7C4D0777");
    DetZenKakuSpace(t);
    return 1;
}

} // namespace orvanta
