/*
 * Converts text between UTF-8 and UTF-16, writes and reads numbers, and trims, using no locale and
 * no shared state. ParseDecimal and ParseHex start at a given position and report saturation,
 * while StrToLong32 and StrToULong32 both take their digits from ReadMagnitude and differ in how
 * they apply sign and limit. Utf8ToU16 and FindBadUtf8 share one decoder, so they agree on which
 * bytes are malformed.
 */
#include "platform/Text.h"

#include <limits>

namespace orvanta {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

int HexDigitValue(char16_t c) {
    if (IsAsciiDigit(c))
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Picks the length from the size of cp and puts six bits in each following byte: U+3042 becomes E3
// 81 82. The range is not checked here, so callers must replace lone surrogates first.
void AppendUtf8(std::string &out, char32_t cp) {
    auto put = [&out](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(static_cast<unsigned>(cp));
    } else if (cp < 0x800) {
        put(0xC0u | static_cast<unsigned>(cp >> 6));
        put(0x80u | static_cast<unsigned>(cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0u | static_cast<unsigned>(cp >> 12));
        put(0x80u | static_cast<unsigned>((cp >> 6) & 0x3F));
        put(0x80u | static_cast<unsigned>(cp & 0x3F));
    } else {
        put(0xF0u | static_cast<unsigned>(cp >> 18));
        put(0x80u | static_cast<unsigned>((cp >> 12) & 0x3F));
        put(0x80u | static_cast<unsigned>((cp >> 6) & 0x3F));
        put(0x80u | static_cast<unsigned>(cp & 0x3F));
    }
}

void AppendUtf16(std::u16string &out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // Taking off 0x10000 leaves 20 bits, ten for each half: U+1F600 leaves 0xF600, which gives
        // D83D and DE00.
        const char32_t v = cp - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
}

} // namespace

std::u16string IntToU16(long long value) {
    return AsciiToU16(std::to_string(value));
}

std::u16string HexToU16(std::uint32_t value, int width) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string out;
    // The body runs once even for 0, so zero gives "0" and not an empty text. Digits come lowest
    // first and are put in front; 0x2A with width 4 ends as "002A".
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    while (static_cast<int>(out.size()) < width)
        out.insert(out.begin(), u'0');
    return out;
}

ParseResult ParseDecimal(std::u16string_view text, std::size_t pos) {
    ParseResult r;
    r.end = pos;
    std::size_t i = pos;
    while (i < text.size() && IsBlankOrTab(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && IsSign(text[i])) {
        negative = text[i] == u'-';
        ++i;
    }
    long long acc = 0;
    // The negative side reaches one further, 2147483648 against 2147483647. The wider type holds
    // that magnitude, which an int32_t could not.
    const long long limit = negative
                                ? -static_cast<long long>(std::numeric_limits<std::int32_t>::min())
                                : std::numeric_limits<std::int32_t>::max();
    const std::size_t firstDigit = i;
    while (i < text.size() && IsAsciiDigit(text[i])) {
        if (acc < limit) {
            acc = acc * 10 + (text[i] - u'0');
            if (acc > limit) {
                acc = limit;
                r.saturated = true;
            }
        } else if (text[i] != u'0' || acc != limit) {
            r.saturated = true;
        }
        // Digits beyond the cap are still consumed, so end lies after the whole number and not in
        // its middle.
        ++i;
    }
    // Blanks or a sign without a digit count as nothing read: end stays at pos, not after the
    // sign.
    if (i == firstDigit)
        return r;
    r.ok = true;
    r.end = i;
    r.value = static_cast<std::int32_t>(negative ? -acc : acc);
    return r;
}

ParseResult ParseHex(std::u16string_view text, std::size_t pos) {
    ParseResult r;
    r.end = pos;
    long long acc = 0;
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    std::size_t i = pos;
    for (; i < text.size(); ++i) {
        const int d = HexDigitValue(text[i]);
        if (d < 0)
            break;
        // acc is at most INT32_MAX before this step, so the product fits in a long long.
        // "80000000" passes the cap at its eighth digit and reads as 2147483647.
        acc = acc * 16 + d;
        if (acc > kMax) {
            acc = kMax;
            r.saturated = true;
        }
    }
    if (i == pos)
        return r;
    r.ok = true;
    r.end = i;
    r.value = static_cast<std::int32_t>(acc);
    return r;
}

namespace {

/// The C library's white space: blank, tab, line feed, vertical tab, form feed, return.
bool IsCSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

/// The value of a digit in bases up to 36, or 99 for a character that is none.
int DigitValue(char16_t c) {
    if (IsAsciiDigit(c))
        return c - u'0';
    if (IsAsciiUpper(c))
        return c - u'A' + 10;
    if (IsAsciiLower(c))
        return c - u'a' + 10;
    // 99 is above every base ReadMagnitude accepts, so its one test against the base stops at
    // foreign characters and at digits too large for the base.
    return 99;
}

/// The common walk of both conversions: the magnitude (capped just above `limit`), its sign
/// and where the digits ended. `read` is false when no digit was read.
struct Magnitude {
    std::uint64_t value = 0;
    bool negative = false;
    bool read = false;
    bool over = false;
    std::size_t end = 0;
};

// Skips white space, takes the sign, settles the base, then gathers digits. The sign is only
// recorded; the callers apply it, since each treats a negative number differently.
Magnitude ReadMagnitude(std::u16string_view text, int base, std::uint64_t limit) {
    Magnitude m;
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    if (i < text.size() && IsSign(text[i])) {
        m.negative = text[i] == u'-';
        ++i;
    }
    // The prefix is skipped only when a hexadecimal digit follows it. With base 0, "0x1F" reads
    // 31, while "0xg" falls to base 8, reads the 0 and ends at index 1.
    const bool hexPrefix =
        i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X');
    if (base == 0) {
        if (hexPrefix && i + 2 < text.size() && DigitValue(text[i + 2]) < 16) {
            base = 16;
            i += 2;
        } else {
            base = i < text.size() && text[i] == u'0' ? 8 : 10;
        }
    } else if (base == 16 && hexPrefix && i + 2 < text.size() && DigitValue(text[i + 2]) < 16) {
        i += 2;
    }
    // An unusable base leaves read false, so the callers return value 0 and end 0.
    if (base < 2 || base > 36)
        return m;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i]);
        if (d >= base)
            break;
        m.read = true;
        // Growth stops once the value has passed the limit. Before that it is at most 2^32 - 1, so
        // a step in base 36 cannot overflow 64 bits. The loop goes on, to find the end of the
        // digits.
        if (m.value <= limit)
            m.value = m.value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (m.value > limit)
            m.over = true;
    }
    if (m.read)
        m.end = i;
    return m;
}

} // namespace

CNumber StrToLong32(std::u16string_view text, int base) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The limit is 2^31, one above the largest positive result, so that "-2147483648" is read
    // exactly while "2147483648" is cut to 2147483647 below.
    const Magnitude m = ReadMagnitude(text, base, kMax + 1);
    CNumber n;
    if (!m.read)
        return n;
    n.end = m.end;
    if (m.negative)
        n.value = m.value > kMax + 1 ? std::numeric_limits<std::int32_t>::min()
                                     : -static_cast<std::int64_t>(m.value);
    else
        n.value =
            m.value > kMax ? static_cast<std::int64_t>(kMax) : static_cast<std::int64_t>(m.value);
    return n;
}

CNumber StrToULong32(std::u16string_view text, int base) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    const Magnitude m = ReadMagnitude(text, base, kMax);
    CNumber n;
    if (!m.read)
        return n;
    n.end = m.end;
    // Overflow wins over the sign: a magnitude that is too large gives 4294967295 even after a
    // minus.
    if (m.over)
        n.value = static_cast<std::int64_t>(kMax);
    else
        n.value = static_cast<std::int64_t>(m.negative ? (kMax + 1 - m.value) & kMax : m.value);
    return n;
}

std::u16string TrimRight(std::u16string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsTrimSpace(text[n - 1]))
        --n;
    return std::u16string(text.substr(0, n));
}

std::u16string TrimLeft(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsTrimSpace(text[i]))
        ++i;
    return std::u16string(text.substr(i));
}

std::u16string Trim(std::u16string_view text) {
    // The inner result is a temporary that lives until the full expression ends, long enough for
    // TrimLeft to copy from it.
    return TrimLeft(TrimRight(text));
}

std::u16string TrimRightBlanks(std::u16string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsBlankOrTab(text[n - 1]))
        --n;
    return std::u16string(text.substr(0, n));
}

namespace {

/// The code point of the well-formed UTF-8 sequence at `i` and the index after it; `ok` false for
/// a malformed one, with `next` at the byte that broke it (the lead byte's successor at least).
struct Utf8Step {
    char32_t cp = 0;
    std::size_t next = 0;
    bool ok = false;
};

// Needs i within the text. The lead byte sets how many bytes follow and the smallest value that
// length may encode; each following byte then adds six bits.
Utf8Step DecodeUtf8At(std::string_view text, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80)
        return {b0, i + 1, true};
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte or an impossible lead byte is passed over alone.
        return {0, i + 1, false};
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        // The offending byte is not consumed: in E3 81 41 the step fails with next at 41, which is
        // then read as "A".
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80)
            return {0, j, false};
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    // Refuses overlong forms by the minimum (C0 80 decodes to 0, below 0x80), then surrogates and
    // values past U+10FFFF.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, j, false};
    return {cp, j, true};
}

} // namespace

std::u16string Utf8ToU16(std::string_view text) {
    std::u16string out;
    // One reservation is enough: no sequence gives more UTF-16 units than it has bytes, and a
    // broken run of at least one byte gives one unit.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (const auto b0 = static_cast<unsigned char>(text[i]); b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        const Utf8Step step = DecodeUtf8At(text, i);
        // One replacement for a whole broken run; resume at the byte that broke it.
        AppendUtf16(out, step.ok ? step.cp : kReplacement);
        i = step.next;
    }
    return out;
}

std::size_t FindBadUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // ASCII runs are the bulk of a source text: skip them without decoding.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Step step = DecodeUtf8At(text, i);
        // Reports where the sequence starts, not the byte that broke it: "a" followed by E3 41
        // gives 1.
        if (!step.ok)
            return i;
        i = step.next;
    }
    return std::string_view::npos;
}

std::string U16ToUtf8(std::u16string_view text) {
    std::string out;
    // Only a lower bound, since a unit may need three bytes; the string grows when it must.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsSurrogatePairAt(text, i)) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            AppendUtf8(out, cp);
            // Steps over the second half, which would otherwise be taken for a lone surrogate and
            // add a replacement character.
            ++i;
        } else if (IsSurrogate(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::u16string AsciiToU16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return out;
}

} // namespace orvanta
