// The lines of a text as the bytes of a file in a format: UTF-8 or UTF-16 with or without a
// byte-order mark, or CP932, with the format's line end.

#include "platform/SourceFile.h"

#include "platform/Text.h"

#include <bit>

#include <iconv.h>

namespace orvanta {

namespace {

std::u16string_view LineEndOf(SourceLineEnd end) {
    switch (end) {
    case SourceLineEnd::CrLf:
        return u"\r\n";
    case SourceLineEnd::Cr:
        return u"\r";
    case SourceLineEnd::Lf:
        break;
    }
    return u"\n";
}

/// The line end after line `i` of `count`: none after the last one of a file that had none.
bool EndsLine(std::size_t i, std::size_t count, const SourceFormat &format) {
    return i + 1 < count || format.finalLineEnd;
}

void PutUnits(std::string &bytes, std::u16string_view units, bool little) {
    for (const char16_t u : units) {
        const auto high = static_cast<char>(u >> 8);
        const auto low = static_cast<char>(u & 0xFF);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
}

/// The character that starts at `at`: a surrogate pair counts as one.
char32_t CharacterAt(std::u16string_view line, std::size_t at) {
    const char16_t u = line[at];
    if (u >= 0xD800 && u <= 0xDBFF && at + 1 < line.size() && line[at + 1] >= 0xDC00 &&
        line[at + 1] <= 0xDFFF)
        return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (line[at + 1] - 0xDC00);
    return u;
}

/// Converts between UTF-16 of this machine's byte order and CP932 through the C library.
class Cp932Converter {
public:
    explicit Cp932Converter(bool toCp932)
        : cd_(toCp932 ? iconv_open("CP932", kUtf16) : iconv_open(kUtf16, "CP932")) {}
    ~Cp932Converter() {
        if (Ok())
            iconv_close(cd_);
    }
    Cp932Converter(const Cp932Converter &) = delete;
    Cp932Converter &operator=(const Cp932Converter &) = delete;
    /// `in` converted into `out`; false when a character has no counterpart.
    bool Convert(std::string_view in, std::string &out) {
        if (!Ok()) { // no converter: nothing converts, and a text that needs one is refused
            out.clear();
            return in.empty();
        }
        out.assign(2 * in.size() + 4, '\0');
        char *inPtr = const_cast<char *>(in.data());
        std::size_t inLeft = in.size();
        char *outPtr = out.data();
        std::size_t outLeft = out.size();
        const std::size_t done = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        out.resize(out.size() - outLeft);
        return done != static_cast<std::size_t>(-1) && inLeft == 0;
    }

private:
    [[nodiscard]] bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    static constexpr const char *kUtf16 =
        std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    iconv_t cd_;
};

std::string_view UnitBytes(std::u16string_view units) {
    return {reinterpret_cast<const char *>(units.data()), units.size() * sizeof(char16_t)};
}

/// The first unit of `line` that does not come back from CP932 as it went; npos when all do. A
/// character the converter maps to a look-alike counts as missing: nothing is written lossily.
std::size_t FirstLostUnit(std::u16string_view line, std::string_view cp932, Cp932Converter &back) {
    std::string again;
    (void)back.Convert(cp932, again);
    const std::u16string_view units(reinterpret_cast<const char16_t *>(again.data()),
                                    again.size() / sizeof(char16_t));
    std::size_t i = 0;
    while (i < line.size() && i < units.size() && line[i] == units[i])
        ++i;
    return i == line.size() && units.size() == line.size() ? std::u16string_view::npos : i;
}

SourceFileError Unencodable(std::size_t line, char32_t character) {
    SourceFileError e;
    e.fault = SourceFileFault::Unencodable;
    e.line = line;
    e.character = character;
    return e;
}

SourceFileError EncodeCp932(const std::vector<std::u16string> &lines, const SourceFormat &format,
                            std::string &bytes) {
    Cp932Converter to(true);
    Cp932Converter back(false);
    const std::string end = U16ToUtf8(LineEndOf(format.lineEnd)); // ASCII in CP932 too
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string_view line = lines[i];
        (void)to.Convert(UnitBytes(line), out);
        if (const std::size_t lost = FirstLostUnit(line, out, back);
            lost != std::u16string_view::npos) {
            bytes.clear();
            return Unencodable(i + 1, CharacterAt(line, lost));
        }
        bytes += out;
        if (EndsLine(i, lines.size(), format))
            bytes += end;
    }
    return {};
}

} // namespace

std::string SourceFile::Encode(const std::vector<std::u16string> &lines) {
    std::string bytes;
    (void)Encode(lines, SourceFormat{}, bytes);
    return bytes;
}

SourceFileError SourceFile::Encode(const std::vector<std::u16string> &lines,
                                   const SourceFormat &format, std::string &bytes) {
    bytes.clear();
    std::size_t units = 0;
    for (const std::u16string &line : lines)
        units += line.size() + 2;
    const std::u16string_view end = LineEndOf(format.lineEnd);
    switch (format.encoding) {
    case SourceEncoding::Cp932:
        bytes.reserve(units + units / 4);
        return EncodeCp932(lines, format, bytes);
    case SourceEncoding::Utf16LE:
    case SourceEncoding::Utf16BE: {
        const bool little = format.encoding == SourceEncoding::Utf16LE;
        bytes.reserve(2 * units + 2);
        if (format.byteOrderMark)
            PutUnits(bytes, u"\uFEFF", little);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            PutUnits(bytes, lines[i], little);
            if (EndsLine(i, lines.size(), format))
                PutUnits(bytes, end, little);
        }
        return {};
    }
    case SourceEncoding::Utf8:
        break;
    }
    bytes.reserve(units + units / 4 + 3);
    if (format.byteOrderMark)
        bytes += "\xEF\xBB\xBF";
    const std::string utf8End = U16ToUtf8(end);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += U16ToUtf8(lines[i]);
        if (EndsLine(i, lines.size(), format))
            bytes += utf8End;
    }
    return {};
}

} // namespace orvanta
