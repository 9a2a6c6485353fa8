#include "dialogs/ReEditValStr.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

/// The text without its blanks (a cleaning pass leaves a blank where it dropped a character).
std::u16string WithoutBlanks(std::u16string text) {
    std::erase(text, u' ');
    return text;
}

/// What the two cleaning passes make of a trimmed text.
struct Cleaned {
    std::u16string text;      ///< the prefix and the digits left
    std::size_t digitsAt = 0; ///< where the digits begin
    std::int32_t format = kFormatDecimal;
    bool corrected = false;
};

Cleaned Clean(std::u16string_view typed) {
    Cleaned out;
    // First pass: what may belong to a number stays, lower-case hexadecimal letters are raised
    // (no correction), everything else is dropped (a blank, a full-width digit, a minus sign).
    std::u16string text(typed);
    for (char16_t &c : text) {
        if (IsAsciiLower(c) && IsAsciiHexDigit(c)) {
            c = AsciiToUpper(c);
        } else if (!IsUpperHexDigit(c) && c != u'#' && c != u'X' && c != u'x') {
            c = u' ';
            out.corrected = true;
        }
    }
    text = WithoutBlanks(std::move(text));
    // The form by the first characters.
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'X' || text[1] == u'x')) {
        out.format = kFormatHex0x;
        out.digitsAt = 2;
    } else if (!text.empty() && text[0] == u'#') {
        out.format = kFormatHexSharp;
        out.digitsAt = 1;
    }
    // Second pass over the digits: only the digits of the form stay; a further "#" or "x" goes.
    const bool hex = out.format != kFormatDecimal;
    for (std::size_t i = out.digitsAt; i < text.size(); ++i) {
        if (!(hex ? IsUpperHexDigit(text[i]) : IsAsciiDigit(text[i]))) {
            text[i] = u' ';
            out.corrected = true;
        }
    }
    out.text = WithoutBlanks(std::move(text));
    return out;
}

/// The value of cleaned digits: decimal as decimal (017 is 17), the rest hexadecimal.
std::int32_t ValueOf(const Cleaned &cleaned) {
    if (cleaned.format == kFormatDecimal)
        return ParseDecimal(cleaned.text).value;
    return ParseHex(cleaned.text, cleaned.digitsAt).value;
}

void ShowPlainBox(std::u16string_view text) {
    (void)Current<MessageBox>().Show(std::u16string(text), u"", MsgBoxKind::Plain,
                                     MsgBoxButtons::Ok);
}

/// An empty edit or a text without digits: the variant's message and its zero.
bool Empty(std::u16string_view message, const ReEditVariant &variant, ReEditState &state) {
    ShowPlainBox(message);
    if (variant.zeroWhenEmpty)
        state.data = EditData{u"#0000", 0, kFormatHexSharp};
    return false;
}

} // namespace

bool ReEditValStr(TEdit &edit, const ReEditVariant &variant, ReEditState &state) {
    state.typed = Trim(edit.Text());
    edit.SetText(state.typed);
    if (state.typed.empty()) {
        if (variant.emptyEditText != nullptr)
            edit.SetText(variant.emptyEditText);
        return Empty(variant.emptyMsg, variant, state);
    }
    const Cleaned cleaned = Clean(state.typed);
    edit.SetText(cleaned.text);
    if (cleaned.text.empty())
        return Empty(variant.noDigitsMsg, variant, state);
    if (cleaned.format == kFormatHexSharp && cleaned.text.size() != 5 &&
        !variant.hashLengthTitle.empty()) {
        (void)Current<MessageBox>().Show(std::u16string(variant.hashLengthMsg),
                                         std::u16string(variant.hashLengthTitle), MsgBoxKind::Info,
                                         MsgBoxButtons::Ok);
        return false;
    }
    // A prefix alone is no number.
    if (cleaned.text.size() == cleaned.digitsAt)
        return Empty(variant.noDigitsMsg, variant, state);
    state.data = EditData{cleaned.text, ValueOf(cleaned), cleaned.format};
    if (variant.hashShownAs0x && cleaned.format == kFormatHexSharp)
        edit.SetText(u"0x" + cleaned.text.substr(1));
    return !cleaned.corrected;
}

} // namespace orvanta
