// Explanations of full-width characters and of a period typed for a comma. They run on the error
// path of the check that rejected a field: each adds one note and never rejects anything itself.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <algorithm>

namespace orvanta {

namespace explain {

std::u16string Fill(std::u16string_view text, std::initializer_list<Mark> marks) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'{' && i + 2 < text.size() && text[i + 2] == u'}') {
            const char16_t key = text[i + 1];
            const auto mark = std::find_if(marks.begin(), marks.end(),
                                           [key](const Mark &m) { return m.key == key; });
            if (mark != marks.end()) {
                out += mark->value;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void AddLines(std::vector<std::u16string> &list, std::span<const std::u16string_view> lines,
              std::initializer_list<Mark> marks, bool indent) {
    for (const std::u16string_view line : lines) {
        list.push_back(indent ? Tool::MsgIndent + Fill(line, marks) : Fill(line, marks));
    }
}

ZenHit FindZenKaku(std::u16string_view text) {
    // The order of the tests is the order of the classes; the first character of any class wins.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\0')
            break;
        if (c == u'\u3000')
            return {ZenKind::Space, i};
        if (c >= u'\uFF21' && c <= u'\uFF3A')
            return {ZenKind::Upper, i};
        if (c >= u'\uFF41' && c <= u'\uFF5A')
            return {ZenKind::Lower, i};
        if (c >= u'\uFF10' && c <= u'\uFF19')
            return {ZenKind::Digit, i};
    }
    return {};
}

} // namespace explain

namespace {

using explain::ZenKind;

const JaEnLines &ShuruiLines(ZenKind kind) {
    switch (kind) {
    case ZenKind::Upper:
        return explain::kShuruiUpper;
    case ZenKind::Lower:
        return explain::kShuruiLower;
    case ZenKind::Digit:
        return explain::kShuruiDigit;
    case ZenKind::Space:
    case ZenKind::None:
        break;
    }
    return explain::kShuruiSpace;
}

const JaEnLines &AtDcLines(ZenKind kind) {
    switch (kind) {
    case ZenKind::Upper:
        return explain::kAtDcUpper;
    case ZenKind::Lower:
        return explain::kAtDcLower;
    case ZenKind::Digit:
        return explain::kAtDcDigit;
    case ZenKind::Space:
    case ZenKind::None:
        break;
    }
    return explain::kAtDcSpace;
}

} // namespace

int CorrectScode::DetZenKakuMojiShurui(std::u16string_view field, int n, int /*code*/,
                                       std::u16string_view /*traceText*/) {
    const std::u16string_view text = explain::UpToNul(field);
    const explain::ZenHit hit = explain::FindZenKaku(text);
    if (hit.kind == ZenKind::None)
        return 0;

    const Language lang = GetLang();
    const int p = static_cast<int>(hit.index) + 1;
    const std::u16string pos = IntToU16(p);
    const std::u16string c(1, text[hit.index]);
    const std::u16string q = QuoteStr(text);
    // The Japanese head of a letter names it; a space has nothing to show.
    AddMsg(HeadBefore(lang, MsgKind::Note, n) +
           (lang == Language::English || hit.kind == ZenKind::Space
                ? q
                : explain::Fill(explain::kShuruiHeadLetterJa, {{u'q', q}, {u'c', c}})));
    // The ordinal text follows the Tool language flag, which may differ from the CS flag.
    const std::u16string ordinal =
        lang == Language::English ? GetZenKakuPosMsg(p, text) : std::u16string();
    explain::AddLines(MainMsgList, ShuruiLines(hit.kind).Pick(lang),
                      {{u'p', pos}, {u'c', c}, {u'q', q}, {u'z', ordinal}});
    Count(MsgKind::Note);
    return p;
}

int CorrectScode::DetZenKakuMojiKindAtDC(std::u16string_view field, int /*n*/,
                                         std::u16string_view /*tagText*/) {
    const std::u16string_view text = explain::UpToNul(field);
    const explain::ZenHit hit = explain::FindZenKaku(text);
    if (hit.kind == ZenKind::None)
        return 0;

    const std::u16string c(1, text[hit.index]);
    const std::u16string q = QuoteStr(text);
    explain::AddLines(MainMsgList, AtDcLines(hit.kind).Pick(GetLang()), {{u'c', c}, {u'q', q}});
    Count(MsgKind::Note);
    return static_cast<int>(hit.index) + 1;
}

int CorrectScode::DetZenKakuSpace(std::u16string_view text, std::u16string_view /*traceText*/) {
    const std::u16string_view t = explain::UpToNul(text);
    const std::size_t at = t.find(u'\u3000');
    if (at == std::u16string_view::npos)
        return 0;

    const Language lang = GetLang();
    AddMsg(Pick(lang, MsgNoteJpn, MsgNoteEng) + QuoteStr(t));
    explain::AddLines(MainMsgList, explain::kZenSpaceLines.Pick(lang), {});
    Count(MsgKind::Note);
    return static_cast<int>(at) + 1;
}

int CorrectScode::DetPeriod(std::u16string_view field, int n, std::u16string_view /*traceText*/) {
    const std::u16string_view f = explain::UpToNul(field);
    if (f.find(u'.') == std::u16string_view::npos)
        return 0;

    // The column is taken from the line as typed, label and op code included, because that is
    // where the learner looks for it. A line the editor no longer has gives no column.
    const std::u16string typed = Current<MainFormHost>().GetMemoLine(n);
    const std::size_t dot = typed.find(u'.');
    const int e = dot == std::u16string::npos ? 0 : static_cast<int>(dot) + 1;

    const Language lang = GetLang();
    AddMsg(HeadBefore(lang, MsgKind::Note, n) + Pick(lang, f, QuoteStr(f)));
    explain::AddLines(MainMsgList, explain::kPeriodLines.Pick(lang),
                      {{u'f', f}, {u'e', IntToU16(e)}});
    Count(MsgKind::Note);
    return e;
}

} // namespace orvanta
