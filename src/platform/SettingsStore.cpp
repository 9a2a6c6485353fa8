#include "platform/SettingsStore.h"

#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

template <> SettingsStore &DefaultService<SettingsStore>() {
    static MemorySettingsStore store;
    return store;
}

const MemorySettingsStore::Section *MemorySettingsStore::Find(std::u16string_view section) const {
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [&](const Section &s) { return s.name == section; });
    return it == sections_.end() ? nullptr : &*it;
}

std::u16string MemorySettingsStore::ReadString(std::u16string_view section, std::u16string_view key,
                                               std::u16string_view fallback) const {
    if (const Section *s = Find(section)) {
        for (const auto &[k, v] : s->entries) {
            if (k == key)
                return v;
        }
    }
    return std::u16string(fallback);
}

void MemorySettingsStore::WriteString(std::u16string_view section, std::u16string_view key,
                                      std::u16string_view value) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section &s) { return s.name == section; });
    if (it == sections_.end()) {
        sections_.push_back({std::u16string(section), {}});
        it = std::prev(sections_.end());
    }
    for (auto &[k, v] : it->entries) {
        if (k == key) {
            v = value;
            return;
        }
    }
    it->entries.emplace_back(std::u16string(key), std::u16string(value));
}

int MemorySettingsStore::ReadInteger(std::u16string_view section, std::u16string_view key,
                                     int fallback) const {
    const std::u16string text = Trim(ReadString(section, key, u""));
    const ParseResult r = ParseDecimal(text);
    return r.ok && r.end == text.size() ? r.value : fallback;
}

void MemorySettingsStore::WriteInteger(std::u16string_view section, std::u16string_view key,
                                       int value) {
    WriteString(section, key, IntToU16(value));
}

MemorySettingsStore::Entries
MemorySettingsStore::SectionEntries(std::u16string_view section) const {
    const Section *s = Find(section);
    return s != nullptr ? s->entries : Entries{};
}

} // namespace orvanta
