// The character tests that decide which characters a field may hold. CASL2 source is written in
// upper case; these tests apply that rule character by character for the field checks.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

bool IsUpperAlnum(char16_t c) {
    return IsAsciiUpper(c) || IsAsciiDigit(c);
}

bool IsSymbol(char16_t c) {
    return (c >= 33 && c <= 42) || (c >= 58 && c <= 64) || (c >= 91 && c <= 94) ||
           (c >= 123 && c <= 125);
}

/// The index of the first character from `from` on that is not a hexadecimal digit; npos when
/// all are. The '#' in front is never examined.
std::size_t FirstNonHex(std::u16string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (!IsUpperHexDigit(text[i]))
            return i;
    }
    return std::u16string_view::npos;
}

} // namespace

int CorrectScode::CkUpperAlnum(std::u16string_view text) const {
    const std::u16string_view t = explain::UpToNul(text);
    return std::all_of(t.begin(), t.end(), IsUpperAlnum) ? 0 : 1;
}

int CorrectScode::CkHexAlnum(std::u16string_view text) const {
    return FirstNonHex(explain::UpToNul(text), 1) == std::u16string_view::npos ? 0 : 1;
}

int CorrectScode::CkSymbolMozi(std::u16string_view text) const {
    const std::u16string_view t = explain::UpToNul(text);
    return std::any_of(t.begin(), t.end(), IsSymbol) ? 1 : 0;
}

int CorrectScode::CkLowerCaseMozi(std::u16string_view text, int n) {
    const std::u16string_view t = explain::UpToNul(text);
    const auto lower = std::find_if(t.begin(), t.end(), IsAsciiLower);
    if (lower == t.end())
        return 0;

    const Language lang = GetLang();
    AddMsg(HeadBefore(lang, MsgKind::Error, n) +
           Pick(lang, explain::Fill(explain::kLowerHeadJa, {{u't', t}}), t));
    const std::u16string c(1, *lower);
    explain::AddLines(MainMsgList, explain::kLowerLines.Pick(lang), {{u't', t}, {u'c', c}});
    // The caller decides whether this is its error and counts it together with its own lines.
    return 1;
}

int CorrectScode::CkHexMozi(std::u16string_view text, int /*prg*/, int k, int h) {
    const std::u16string_view t = explain::UpToNul(text);
    const std::size_t bad = FirstNonHex(t, 1);
    if (bad == std::u16string_view::npos)
        return 0;

    // The head names the DC line and the constant as the DC checks stored them.
    const int line = GetDcLine(k);
    const std::u16string &stored = GetOprndDc(k, h);
    const Language lang = GetLang();
    const std::u16string nr = IntToU16(h + 1);
    AddMsg(HeadBefore(lang, MsgKind::Error, line) +
           Pick(lang, nr + MsgConstJpn, MsgConstEng + nr + MsgColonEng) + stored);
    explain::AddLines(MainMsgList, explain::kHexMoziLines.Pick(lang), {});
    Count(MsgKind::Error);

    // Then say what the wrong character may have been meant as.
    const std::u16string_view rest = t.substr(bad);
    DetPeriod(rest, line);
    DetZenKakuSpace(rest);
    CkOhInHex(t, line);
    return 1;
}

} // namespace orvanta
