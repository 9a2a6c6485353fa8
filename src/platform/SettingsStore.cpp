#include "platform/SettingsStore.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace orvanta {

namespace {

std::u16string_view TrimView(std::u16string_view text) {
    while (!text.empty() && IsTrimSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

char16_t FoldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

/// Names match when their trimmed texts are equal but for the case of ASCII letters.
bool SameName(std::u16string_view a, std::u16string_view b) {
    a = TrimView(a);
    b = TrimView(b);
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

/// The file holds one line per key: line breaks at the end of a name or value are dropped, and
/// one inside becomes a blank, so that no text can pass for keys of its own.
std::u16string OneLine(std::u16string_view text) {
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

} // namespace

// ---- the rule for numbers -------------------------------------------------------------------

int SettingsStore::ReadInteger(std::u16string_view section, std::u16string_view key,
                               int fallback) const {
    const std::u16string text = Trim(ReadString(section, key, u""));
    const ParseResult r = ParseDecimal(text);
    return r.ok && r.end == text.size() ? r.value : fallback;
}

void SettingsStore::WriteInteger(std::u16string_view section, std::u16string_view key, int value) {
    WriteString(section, key, IntToU16(value));
}

void SettingsStore::WriteDateTime(std::u16string_view section, std::u16string_view key) {
    const auto wall = Current<Clock>().WallNow();
    const auto secs =
        static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(wall).count());
    std::tm local{};
    if (localtime_r(&secs, &local) == nullptr)
        local = std::tm{};
    std::array<char, 32> text{};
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
    for (auto &s : self.sections_) {
        if (!SameName(s.name, section))
            continue;
        for (auto &line : s.lines) {
            if (line.isKey && SameName(line.text, key))
                return &line;
        }
    }
    return static_cast<decltype(&self.sections_.front().lines.front())>(nullptr);
}

std::u16string MemorySettingsStore::ReadString(std::u16string_view section, std::u16string_view key,
                                               std::u16string_view fallback) const {
    const Line *line = FindKeyIn(*this, section, key);
    return line != nullptr ? line->value : std::u16string(fallback);
}

bool MemorySettingsStore::ValueExists(std::u16string_view section, std::u16string_view key) const {
    return FindKeyIn(*this, section, key) != nullptr;
}

void MemorySettingsStore::WriteString(std::u16string_view section, std::u16string_view key,
                                      std::u16string_view value) {
    if (Line *found = FindKeyIn(*this, section, key)) {
        found->value = OneLine(value);
        return;
    }
    Line line{OneLine(Trim(key)), OneLine(value), true};
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section &s) { return SameName(s.name, section); });
    if (it == sections_.end()) {
        // A blank line before a new section keeps the file readable for a person.
        std::vector<Line> &last = sections_.empty() ? leadIn_ : sections_.back().lines;
        if (!last.empty() && !IsBlankLine(last.back()))
            last.push_back(Line{});
        const std::u16string name = OneLine(Trim(section));
        sections_.push_back({name, u"[" + name + u"]", {std::move(line)}});
        return;
    }
    // After the section's last key, so that blank lines and comments before the next section
    // stay where they are.
    std::vector<Line> &lines = it->lines;
    auto lastKey =
        std::find_if(lines.rbegin(), lines.rend(), [](const Line &l) { return l.isKey; });
    lines.insert(lastKey.base(), std::move(line));
}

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

void MemorySettingsStore::DeleteKey(std::u16string_view section, std::u16string_view key) {
    for (Section &s : sections_) {
        if (SameName(s.name, section)) {
            std::erase_if(s.lines,
                          [&](const Line &line) { return line.isKey && SameName(line.text, key); });
        }
    }
}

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

void MemorySettingsStore::AssignContent(const MemorySettingsStore &other) {
    leadIn_ = other.leadIn_;
    sections_ = other.sections_;
}

// ---- bytes of the file ----------------------------------------------------------------------

void MemorySettingsStore::AddLine(std::u16string_view text) {
    const std::u16string_view trimmed = TrimView(text);
    if (trimmed.size() >= 2 && trimmed.front() == u'[' && trimmed.back() == u']') {
        sections_.push_back({std::u16string(TrimView(trimmed.substr(1, trimmed.size() - 2))),
                             std::u16string(text),
                             {}});
        return;
    }
    Line line{std::u16string(text), {}, false};
    const bool comment = !trimmed.empty() && (trimmed.front() == u';' || trimmed.front() == u'#');
    const std::size_t eq = text.find(u'=');
    if (!comment && eq != std::u16string_view::npos && !TrimView(text.substr(0, eq)).empty()) {
        line.text = std::u16string(text.substr(0, eq));
        line.value = std::u16string(text.substr(eq + 1));
        line.isKey = true;
    }
    (sections_.empty() ? leadIn_ : sections_.back().lines).push_back(std::move(line));
}

MemorySettingsStore MemorySettingsStore::FromUtf8(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom))
        bytes.remove_prefix(kBom.size());
    const std::u16string text = Utf8ToU16(bytes);
    MemorySettingsStore store;
    std::u16string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, end);
        rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
        if (line.ends_with(u'\r'))
            line.remove_suffix(1);
        store.AddLine(line);
    }
    return store;
}

std::string MemorySettingsStore::ToUtf8() const {
    std::u16string text;
    const auto put = [&text](const Line &line) {
        text += line.text;
        if (line.isKey)
            text.append(u"=").append(line.value);
        text += u'\n';
    };
    std::for_each(leadIn_.begin(), leadIn_.end(), put);
    for (const Section &s : sections_) {
        text.append(s.header).append(u"\n");
        std::for_each(s.lines.begin(), s.lines.end(), put);
    }
    return U16ToUtf8(text);
}

} // namespace orvanta
