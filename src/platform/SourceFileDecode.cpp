// The bytes of a source file as lines with the format they were found in, and the lines as the
// bytes written back in a format.

#include "platform/SourceFile.h"

#include "platform/Text.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include <iconv.h>

namespace orvanta {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// The 1-based line of the character at `offset`: one more than the line ends before it (LF,
/// CR LF or a lone CR). Bytes and UTF-16 units alike, since CP932 never uses CR or LF inside a
/// double-byte character.
template <class Char> std::size_t LineAt(std::basic_string_view<Char> text, std::size_t offset) {
    std::size_t line = 1;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == Char('\n') ||
            (text[i] == Char('\r') && (i + 1 >= text.size() || text[i + 1] != Char('\n'))))
            ++line;
    }
    return line;
}

/// The lines of a text, each converted by `convert`: line ends are LF, CR LF or a lone CR, and a
/// final line end starts no further line.
template <class Char, class Convert>
std::vector<std::u16string> SplitLines(std::basic_string_view<Char> text, Convert convert) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), Char('\n'))) + 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (c != Char('\n') && c != Char('\r'))
            continue;
        lines.push_back(convert(text.substr(start, i - start)));
        if (c == Char('\r') && i + 1 < text.size() && text[i + 1] == Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(convert(text.substr(start)));
    return lines;
}

SourceReadResult Refused(SourceFileFault fault, std::size_t line) {
    SourceReadResult r;
    r.error.fault = fault;
    r.error.line = line;
    return r;
}

/// The layout of a decoded text (bytes, or UTF-16 units): its first line end, and whether the
/// text ends with one.
template <class Char>
SourceFormat FormatOf(std::basic_string_view<Char> text, SourceEncoding encoding, bool mark) {
    SourceFormat format;
    format.encoding = encoding;
    format.byteOrderMark = mark;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Char('\n'))
            break;
        if (text[i] == Char('\r')) {
            format.lineEnd = i + 1 < text.size() && text[i + 1] == Char('\n') ? SourceLineEnd::CrLf
                                                                              : SourceLineEnd::Cr;
            break;
        }
    }
    format.finalLineEnd = text.empty() || text.back() == Char('\n') || text.back() == Char('\r');
    return format;
}

SourceReadResult Accepted(std::vector<std::u16string> lines, SourceFormat format) {
    SourceReadResult r;
    r.lines = std::move(lines);
    r.format = format;
    return r;
}

std::vector<std::u16string> SplitUnits(std::u16string_view text) {
    return SplitLines(text, [](std::u16string_view line) { return std::u16string(line); });
}

/// The index of the first unpaired surrogate; kNone when every one is paired.
std::size_t FindLoneSurrogate(std::u16string_view units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsSurrogatePairAt(units, i))
            ++i;
        else if (IsSurrogate(units[i]))
            return i;
    }
    return kNone;
}

SourceReadResult DecodeUtf16(std::string_view bytes, SourceEncoding encoding, bool mark) {
    const bool little = encoding == SourceEncoding::Utf16LE;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
        const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(little ? b0 | (b1 << 8) : (b0 << 8) | b1);
    }
    const std::u16string_view text(units);
    if (const std::size_t nul = text.find(u'\0'); nul != kNone)
        return Refused(SourceFileFault::NulByte, LineAt(text, nul));
    if (bytes.size() % 2 != 0)
        return Refused(SourceFileFault::NoEncoding, LineAt(text, units.size()));
    if (const std::size_t lone = FindLoneSurrogate(text); lone != kNone)
        return Refused(SourceFileFault::NoEncoding, LineAt(text, lone));
    return Accepted(SplitUnits(text), FormatOf(text, encoding, mark));
}

/// The byte order of UTF-16 text without a byte-order mark, recognised by its NUL bytes: in
/// mostly ASCII text one byte of each unit is NUL (the high byte), and the other byte of a unit
/// almost never is alone. None when the NUL bytes say no such thing (a binary file).
std::optional<SourceEncoding> Utf16WithoutMark(std::string_view bytes) {
    const std::size_t units = bytes.size() / 2;
    std::size_t firstOnly = 0;  // units whose first byte alone is NUL
    std::size_t secondOnly = 0; // units whose second byte alone is NUL
    for (std::size_t i = 0; i < units; ++i) {
        const bool first = bytes[2 * i] == '\0';
        const bool second = bytes[2 * i + 1] == '\0';
        firstOnly += first && !second ? 1 : 0;
        secondOnly += second && !first ? 1 : 0;
    }
    // Half the units ASCII at least; a character with a NUL low byte (U+4E00 and the like) is
    // rare beside them.
    const auto looksLike = [units](std::size_t ascii, std::size_t other) {
        return 2 * ascii >= units && 4 * other <= ascii;
    };
    if (looksLike(secondOnly, firstOnly))
        return SourceEncoding::Utf16LE;
    if (looksLike(firstOnly, secondOnly))
        return SourceEncoding::Utf16BE;
    return std::nullopt;
}

/// CP932 through the C library's converter. `badAt` is the offset of the first byte it does not
/// take (all of them when the converter is missing), kNone when it takes the whole text.
std::u16string Cp932ToU16(std::string_view bytes, std::size_t &badAt) {
    const char *to = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    const iconv_t cd = iconv_open(to, "CP932");
    badAt = 0;
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // Every CP932 character, of one byte or two, is one UTF-16 unit: the input's size suffices.
    std::u16string out(bytes.size(), u'\0');
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char *outPtr = reinterpret_cast<char *>(out.data());
    std::size_t outLeft = out.size() * sizeof(char16_t);
    const std::size_t converted = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    badAt = converted == static_cast<std::size_t>(-1) ? static_cast<std::size_t>(in - bytes.data())
                                                      : kNone;
    iconv_close(cd);
    out.resize(out.size() - outLeft / sizeof(char16_t));
    return out;
}

} // namespace

SourceReadResult SourceFile::Decode(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), SourceEncoding::Utf16LE, true);
    if (bytes.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes.substr(2), SourceEncoding::Utf16BE, true);
    const bool utf8Mark = bytes.starts_with("\xEF\xBB\xBF");
    if (utf8Mark)
        bytes.remove_prefix(3);
    if (const std::size_t nul = bytes.find('\0'); nul != kNone) {
        const std::optional<SourceEncoding> utf16 =
            utf8Mark ? std::nullopt : Utf16WithoutMark(bytes);
        if (!utf16)
            return Refused(SourceFileFault::NulByte, LineAt(bytes, nul));
        SourceReadResult r = DecodeUtf16(bytes, *utf16, false);
        // Its NUL bytes are those of UTF-16: whatever breaks it, it is no binary file.
        if (!r.Ok())
            r.error.fault = SourceFileFault::Utf16NoMark;
        return r;
    }
    const std::size_t badUtf8 = FindBadUtf8(bytes);
    // CR and LF never occur inside a multi-byte UTF-8 character: the lines are cut first and
    // converted one by one, without a copy of the whole text.
    if (badUtf8 == kNone)
        return Accepted(SplitLines(bytes, Utf8ToU16),
                        FormatOf(bytes, SourceEncoding::Utf8, utf8Mark));
    if (utf8Mark) // the mark says UTF-8: reading it as anything else would garble the text
        return Refused(SourceFileFault::NoEncoding, LineAt(bytes, badUtf8));
    std::size_t badCp932 = kNone;
    const std::u16string cp932 = Cp932ToU16(bytes, badCp932);
    if (badCp932 == kNone)
        return Accepted(SplitUnits(cp932),
                        FormatOf(std::u16string_view(cp932), SourceEncoding::Cp932, false));
    // The encoding that went farther is the likelier one: its first bad byte is the one to show.
    return Refused(SourceFileFault::NoEncoding, LineAt(bytes, std::max(badUtf8, badCp932)));
}

} // namespace orvanta
