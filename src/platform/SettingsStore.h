#pragma once
// The settings file: values by section and key, read and written as text or integers. The real
// store loads the ini file beside the program and writes it back on Flush; the headless one
// keeps everything in memory, in the order the keys were first written.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    [[nodiscard]] virtual std::u16string ReadString(std::u16string_view section,
                                                    std::u16string_view key,
                                                    std::u16string_view fallback) const = 0;
    virtual void WriteString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view value) = 0;
    /// A decimal value; `fallback` when the key is missing or holds no number.
    [[nodiscard]] virtual int ReadInteger(std::u16string_view section, std::u16string_view key,
                                          int fallback) const = 0;
    /// Written as decimal text.
    virtual void WriteInteger(std::u16string_view section, std::u16string_view key, int value) = 0;
    /// Writes what is held back to the file; the store reports its own failures.
    virtual void Flush() = 0;
};

/// A store that lives in memory only; the default until the ini file is wired, and what tests
/// use. Rewriting a key keeps its place.
class MemorySettingsStore : public SettingsStore {
public:
    using Entries = std::vector<std::pair<std::u16string, std::u16string>>;
    struct Section {
        std::u16string name;
        Entries entries;
    };

    std::u16string ReadString(std::u16string_view section, std::u16string_view key,
                              std::u16string_view fallback) const override;
    void WriteString(std::u16string_view section, std::u16string_view key,
                     std::u16string_view value) override;
    int ReadInteger(std::u16string_view section, std::u16string_view key,
                    int fallback) const override;
    void WriteInteger(std::u16string_view section, std::u16string_view key, int value) override;
    void Flush() override { ++flushKazu; }

    /// Every section in the order of first writing.
    [[nodiscard]] const std::vector<Section> &Sections() const { return sections_; }
    /// The keys and values of one section; empty when it does not exist.
    [[nodiscard]] Entries SectionEntries(std::u16string_view section) const;

    int flushKazu = 0; ///< how often the contents were written back

private:
    [[nodiscard]] const Section *Find(std::u16string_view section) const;
    std::vector<Section> sections_;
};

} // namespace orvanta
