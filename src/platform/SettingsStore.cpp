/*
 * Turns the bytes of a settings file into lines grouped by section, looks up and edits keys on
 * those lines, and joins them into bytes again. FromFileBytes hands each line to AddLine, which
 * files it as a section header, a key or plain text; ToFileBytes walks the same lists in the same
 * order. A key line read from a file keeps its original bytes until WriteString changes its value,
 * and BytesOf chooses between those bytes and newly encoded text. The number and date functions
 * rest on ReadString and WriteString alone, so they work on whatever store implements these.
 */
#include "platform/SettingsStore.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace orvanta {

namespace {

// The result is a view into the caller's characters, so it must not outlive them; text of nothing
// but blanks comes back empty.
std::u16string_view TrimView(std::u16string_view text) {
    while (!text.empty() && IsTrimSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Names match when their trimmed texts are equal but for the case of ASCII letters.
bool SameName(std::u16string_view a, std::u16string_view b) {
    a = TrimView(a);
    b = TrimView(b);
    // The sizes are compared first because this form of std::equal reads `b` for as many
    // characters as `a` has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return AsciiToLower(x) == AsciiToLower(y); });
}

/// The file holds one line per key: line breaks at the end of a name or value are dropped, and
/// one inside becomes a blank, so that no text can pass for keys of its own.
std::u16string OneLine(std::u16string_view text) {
    // Each break character inside becomes its own blank: "a\r\nb\n" turns into "a", two blanks,
    // "b". Left alone, a value such as "x\n[B]" would be read back as a key and a new section.
    const auto isBreak = [](char16_t c) { return c == u'\n' || c == u'\r'; };
    while (!text.empty() && isBreak(text.back()))
        text.remove_suffix(1);
    std::u16string out(text);
    std::replace_if(out.begin(), out.end(), isBreak, u' ');
    return out;
}

bool IsBlankLine(const MemorySettingsStore::Line &line) {
    return !line.isKey && TrimView(line.text).empty();
}

/// The line's text as the file holds it: its bytes as read, or UTF-8 of what the program wrote.
std::string BytesOf(const MemorySettingsStore::Line &line) {
    // Text that was not valid UTF-8 has lost its original form in `text` and `value`, so only
    // these bytes can reproduce it.
    if (line.bytes)
        return *line.bytes;
    // A header made by WriteString already has its brackets in `text`; only a key line needs its
    // "=" and value joined on.
    std::u16string text = line.text;
    if (line.isKey)
        text.append(u"=").append(line.value);
    return U16ToUtf8(text);
}

} // namespace

// ---- the rule for numbers -------------------------------------------------------------------

int SettingsStore::ReadInteger(std::u16string_view section, std::u16string_view key,
                               int fallback) const {
    // The parse must reach the end of the trimmed text: "12px" stops short of its four characters
    // and gives `fallback`.
    const std::u16string text = Trim(ReadString(section, key, u""));
    const ParseResult r = ParseDecimal(text);
    return r.ok && r.end == text.size() ? r.value : fallback;
}

// Text that is no number gives byDefault, whatever `nearest` or `outside` say; those apply only to
// numbers out of range. With min 100, max 800 and default 300, "900" reads as 300, or as 800 when
// `nearest` is set.
int SettingsStore::ReadInteger(const IntKey &key) const {
    const std::u16string text = Trim(ReadString(key.section, key.key, u""));
    const ParseResult r = ParseDecimal(text);
    if (!r.ok || r.end != text.size())
        return key.byDefault;
    // A number beyond 32 bits saturates and so falls outside every range, as it should.
    return key.Corrected(r.value);
}

void SettingsStore::WriteInteger(std::u16string_view section, std::u16string_view key, int value) {
    WriteString(section, key, IntToU16(value));
}

void SettingsStore::WriteDateTime(std::u16string_view section, std::u16string_view key) {
    const auto wall = Current<Clock>().WallNow();
    const auto secs =
        static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(wall).count());
    std::tm local{};
    // When the conversion fails, the fields are reset to zero and the text becomes "1900-01-00
    // 00:00:00".
    if (localtime_r(&secs, &local) == nullptr)
        local = std::tm{};
    std::array<char, 32> text{};
    // tm_year counts from 1900 and tm_mon from 0, hence the additions: 125 and 0 print as
    // "2025-01".
    const int n = std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d",
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
    WriteString(section, key,
                AsciiToU16(std::string_view(text.data(), n > 0 ? static_cast<std::size_t>(n) : 0)));
}

// ---- the in-memory file ---------------------------------------------------------------------

template <class Self>
auto *MemorySettingsStore::FindKeyIn(Self &self, std::u16string_view section,
                                     std::u16string_view key) {
    // A section name may occur several times in a file, so the search goes on through later
    // sections of that name until one holds the key.
    for (auto &s : self.sections_) {
        if (!SameName(s.name, section))
            continue;
        for (auto &line : s.lines) {
            if (line.isKey && SameName(line.text, key))
                return &line;
        }
    }
    // The cast gives null the same pointer type as `&line`, const or not, which the deduced return
    // type requires.
    return static_cast<decltype(&self.sections_.front().lines.front())>(nullptr);
}

std::u16string MemorySettingsStore::ReadString(std::u16string_view section, std::u16string_view key,
                                               std::u16string_view fallback) const {
    // A key present with an empty value returns that empty text; `fallback` is for a missing key
    // only.
    const Line *line = FindKeyIn(*this, section, key);
    return line != nullptr ? line->value : std::u16string(fallback);
}

bool MemorySettingsStore::ValueExists(std::u16string_view section, std::u16string_view key) const {
    return FindKeyIn(*this, section, key) != nullptr;
}

MemorySettingsStore::Line MemorySettingsStore::NewLine(std::u16string text, std::u16string value,
                                                       bool isKey) const {
    return Line{std::move(text), std::move(value), isKey, std::nullopt, lineEnd_};
}

void MemorySettingsStore::WriteString(std::u16string_view section, std::u16string_view key,
                                      std::u16string_view value) {
    // Only the first line of a repeated key is rewritten, the same one ReadString finds, so a read
    // after the write sees the new value.
    if (Line *found = FindKeyIn(*this, section, key)) {
        const std::u16string one = OneLine(value);
        // The same value keeps the line as the file holds it.
        if (found->value != one) {
            // The old bytes must go together with the old value, or BytesOf would still write them
            // out. The name's spelling and the line end stay.
            found->value = one;
            found->bytes.reset();
        }
        return;
    }
    Line line = NewLine(OneLine(Trim(key)), OneLine(value), true);
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section &s) { return SameName(s.name, section); });
    if (it == sections_.end()) {
        // A blank line before a new section keeps the file readable for a person.
        std::vector<Line> &last = sections_.empty() ? leadIn_ : sections_.back().lines;
        // An empty list gets no blank line, so the first section of a new file starts at its top.
        // `last` must be finished with before the push_back into sections_ below, which may move
        // the sections it refers to.
        if (!last.empty() && !IsBlankLine(last.back()))
            last.push_back(NewLine({}, {}, false));
        const std::u16string name = OneLine(Trim(section));
        sections_.push_back({name, NewLine(u"[" + name + u"]", {}, false), {std::move(line)}});
        return;
    }
    // After the section's last key, so that blank lines and comments before the next section
    // stay where they are.
    std::vector<Line> &lines = it->lines;
    // Searching backwards, base() is the position just after the key found: with key, comment,
    // blank, the new line goes in at index 1, before the comment. A section without keys gives the
    // beginning, directly under the header.
    auto lastKey =
        std::find_if(lines.rbegin(), lines.rend(), [](const Line &l) { return l.isKey; });
    lines.insert(lastKey.base(), std::move(line));
}

// Sections of the same name are read as one, and a repeated key is listed once, in its first
// spelling.
std::vector<std::u16string> MemorySettingsStore::ReadSection(std::u16string_view section) const {
    std::vector<std::u16string> names;
    for (const Section &s : sections_) {
        if (!SameName(s.name, section))
            continue;
        for (const Line &line : s.lines) {
            if (line.isKey && std::none_of(names.begin(), names.end(),
                                           [&](const auto &n) { return SameName(n, line.text); }))
                names.emplace_back(TrimView(line.text));
        }
    }
    return names;
}

// Every matching section is searched, since a duplicate left behind would become the line
// FindKeyIn returns. A section emptied this way keeps its header.
void MemorySettingsStore::DeleteKey(std::u16string_view section, std::u16string_view key) {
    for (Section &s : sections_) {
        if (SameName(s.name, section)) {
            std::erase_if(s.lines,
                          [&](const Line &line) { return line.isKey && SameName(line.text, key); });
        }
    }
}

// Unlike ReadSection, this keeps repeated keys: "a=1" and "A=2" give two entries here and one name
// there.
MemorySettingsStore::Entries
MemorySettingsStore::SectionEntries(std::u16string_view section) const {
    Entries entries;
    for (const Section &s : sections_) {
        if (!SameName(s.name, section))
            continue;
        for (const Line &line : s.lines) {
            if (line.isKey)
                entries.emplace_back(TrimView(line.text), line.value);
        }
    }
    return entries;
}

// The lines are copied, so a MemoryAccess can edit its own set and leave the disk's alone until
// its UpdateFile copies them back.
void MemorySettingsStore::AssignContent(const MemorySettingsStore &other) {
    leadIn_ = other.leadIn_;
    sections_ = other.sections_;
    byteOrderMark_ = other.byteOrderMark_;
    lineEnd_ = other.lineEnd_;
}

// ---- bytes of the file ----------------------------------------------------------------------

void MemorySettingsStore::AddLine(std::string_view bytes, std::string_view end) {
    // A last line that ends in a lone CR: the CR is no part of its name or value.
    const std::u16string text =
        Utf8ToU16(end.empty() && bytes.ends_with('\r') ? bytes.substr(0, bytes.size() - 1) : bytes);
    const std::u16string_view trimmed = TrimView(text);
    // `bytes` keeps a lone CR at the end even though `text` has dropped it, so the line is still
    // written back as it was.
    Line line{text, {}, false, std::string(bytes), std::string(end)};
    // Headers are tested before keys, so "[a=b]" is a section. The length test keeps a single
    // bracket from counting as both ends.
    if (trimmed.size() >= 2 && trimmed.front() == u'[' && trimmed.back() == u']') {
        sections_.push_back(
            {std::u16string(TrimView(trimmed.substr(1, trimmed.size() - 2))), line, {}});
        return;
    }
    const bool comment = !trimmed.empty() && (trimmed.front() == u';' || trimmed.front() == u'#');
    const std::size_t eq = text.find(u'=');
    if (!comment && eq != std::u16string::npos &&
        !TrimView(std::u16string_view(text).substr(0, eq)).empty()) {
        // The split is at the first "=", and blanks stay: "Path = a=b" gives the name "Path " and
        // the value " a=b". Lookups trim the name; ReadInteger trims the value itself.
        line.text = text.substr(0, eq);
        line.value = text.substr(eq + 1);
        line.isKey = true;
    }
    (sections_.empty() ? leadIn_ : sections_.back().lines).push_back(std::move(line));
}

MemorySettingsStore MemorySettingsStore::FromFileBytes(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    MemorySettingsStore store;
    // Left in place, the mark would become part of the first line, and a "[Section]" there would
    // not be recognised.
    if (bytes.starts_with(kBom)) {
        store.byteOrderMark_ = kBom;
        bytes.remove_prefix(kBom.size());
    }
    bool firstEnd = true;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        std::string_view end;
        if (lf != std::string_view::npos) {
            const bool cr = line.ends_with('\r');
            if (cr)
                line.remove_suffix(1);
            // `line` has already lost its CR, so its size is where the line end starts: "A=1\r\n"
            // gives a line of 3 bytes and an end of 2, and the loop moves on by 5.
            end = bytes.substr(line.size(), cr ? 2 : 1);
            if (std::exchange(firstEnd, false))
                store.lineEnd_ = end;
        }
        bytes.remove_prefix(line.size() + end.size());
        store.AddLine(line, end);
    }
    return store;
}

std::string MemorySettingsStore::ToFileBytes() const {
    std::string out = byteOrderMark_;
    // A last line read without a line end gets one only when something follows it.
    bool endMissing = false;
    // The missing end is added only when the next line arrives: "[A]\nx=1" with y=2 added becomes
    // "[A]\nx=1\ny=2\n", while the unedited file still ends without a break.
    const auto put = [&](const Line &line) {
        if (endMissing)
            out += lineEnd_;
        out += BytesOf(line);
        out += line.end;
        endMissing = line.end.empty();
    };
    std::for_each(leadIn_.begin(), leadIn_.end(), put);
    for (const Section &s : sections_) {
        put(s.header);
        std::for_each(s.lines.begin(), s.lines.end(), put);
    }
    return out;
}

} // namespace orvanta
