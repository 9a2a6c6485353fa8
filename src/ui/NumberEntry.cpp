/*
 * Turns typed text into numbers and numbers back into text. Two paths lead in: the label readers
 * clean the text with NormValStr, convert it and report on the label, while GetValOfEdit converts
 * the trimmed text uncleaned, cuts it to 16 bits and rewrites the box. FormatIniVal goes the other
 * way, from value to text. No state is kept between calls.
 */
#include "ui/NumberEntry.h"

#include "platform/Text.h"

namespace orvanta {

namespace {

bool IsNumberChar(char16_t c) {
    return IsAsciiHexDigit(c) || c == u'X' || c == u'x';
}

/// The low 16 bits of a conversion's value.
std::int32_t Low16(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(value) & 0xFFFFu);
}

/// Upper-case hexadecimal digits of the value's 32 bits, at least four.
std::u16string HexDigits(std::int32_t value) {
    return HexToU16(static_cast<std::uint32_t>(value), 4);
}

std::int32_t ReadWithLabel(const std::u16string &trimmed, TLabel &label) {
    const std::u16string s = NormValStr(trimmed);
    // Cleaning never shortens a text to nothing, so only a blank entry ends here.
    if (s.empty())
        return 0;
    // A partial reading still counts: "12G" is cleaned to "12 ", reading stops at index 2, and 12
    // is returned.
    const CNumber n = StrToLong32(s);
    const auto value = static_cast<std::int32_t>(n.value);
    if (n.end < s.size())
        label.SetCaption(std::u16string(1, s[n.end]) + u"： の文字は数値に変換できない。");
    else
        label.SetCaption(IntToU16(value) + u"：　１０進数に変換済み");
    return value;
}

} // namespace

std::u16string NormValStr(std::u16string_view text) {
    std::u16string s(text);
    const std::size_t sharp = s.find(u'#');
    if (sharp != std::u16string::npos)
        s = u"0x" + s.substr(sharp + 1);
    for (char16_t &c : s) {
        if (!IsNumberChar(c))
            c = u' ';
    }
    return s;
}

std::int32_t StrToValWithLabel(std::u16string_view text, TLabel &label) {
    return ReadWithLabel(Trim(text), label);
}

std::int32_t EditToValWithLabel(TEdit &edit, TLabel &label) {
    edit.SetText(Trim(edit.Text()));
    return ReadWithLabel(edit.Text(), label);
}

std::int32_t GetValOfEdit(TEdit &edit) {
    const std::u16string t = Trim(edit.Text());
    if (t.empty()) {
        edit.SetText(u"0");
        return 0;
    }
    if (t.front() == u'#') {
        // Higher digits are dropped: "#12345" gives 0x2345 and the box then shows "#2345".
        const std::int32_t w = Low16(StrToULong32(u"0x" + t.substr(1)).value);
        edit.SetText(u"#" + HexDigits(w));
        return w;
    }
    // A negative entry wraps into the word: -1 becomes 65535, and the box shows that.
    const std::int32_t w = Low16(StrToLong32(t).value);
    if (t.find(u"0x") != std::u16string::npos || t.find(u"0X") != std::u16string::npos)
        edit.SetText(u"0x" + HexDigits(w));
    else
        edit.SetText(IntToU16(w));
    return w;
}

std::u16string FormatIniVal(EditData &record, std::int32_t value, std::int32_t format) {
    switch (format) {
    case kFormatDecimal:
        return IntToU16(value);
    case kFormatHex0x:
        return u"0x" + HexDigits(value);
    case kFormatHexSharp:
        return u"#" + HexDigits(value);
    default:
        // Only this branch writes to the record; the known formats leave it untouched.
        record = {HexDigits(value), value, kFormatHex0x};
        return record.text;
    }
}

} // namespace orvanta
