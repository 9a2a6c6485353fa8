#pragma once
// The settings file's content: values by section and key, read and written as text, integers or
// booleans. One access to the file works on one store (see SettingsFile.h); the store keeps the
// file's lines as they stand, byte for byte, so what the program does not rewrite is written back
// unchanged, whatever its encoding.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// A numeric key of the settings file: where it lives, its default, and the values that make
/// sense for it. A value outside [min, max] reads as the default, or as the nearest end of the
/// range (`nearest`), or as `outside` when the key's correction names another value.
struct IntKey {
    std::u16string_view section;
    std::u16string_view key;
    int byDefault = 0;
    int min = 0;
    int max = 0;
    bool nearest = false;
    std::optional<int> outside = std::nullopt;

    /// What `value` reads as.
    [[nodiscard]] constexpr int Corrected(int value) const {
        if (value >= min && value <= max)
            return value;
        if (nearest)
            return value < min ? min : max;
        return outside.value_or(byDefault);
    }
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    /// The value of the key, or `fallback` when the section or the key is missing.
    [[nodiscard]] virtual std::u16string ReadString(std::u16string_view section,
                                                    std::u16string_view key,
                                                    std::u16string_view fallback) const = 0;
    virtual void WriteString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view value) = 0;
    /// The key names of a section in the order of the file; empty when there is no such section.
    [[nodiscard]] virtual std::vector<std::u16string>
    ReadSection(std::u16string_view section) const = 0;
    [[nodiscard]] virtual bool ValueExists(std::u16string_view section,
                                           std::u16string_view key) const = 0;
    /// Removes the key (every line of it); nothing when it is missing.
    virtual void DeleteKey(std::u16string_view section, std::u16string_view key) = 0;
    /// Writes what this access holds back to the file; failures are the file's to report.
    virtual void UpdateFile() = 0;

    /// A decimal value, blanks around it allowed; `fallback` when the key is missing or its
    /// text is not a whole number. The one rule for every number and boolean of the file.
    [[nodiscard]] int ReadInteger(std::u16string_view section, std::u16string_view key,
                                  int fallback) const;
    /// A numeric key with its default and range: a value outside the range reads as the key's
    /// correction (the default unless the key says otherwise).
    [[nodiscard]] int ReadInteger(const IntKey &key) const;
    /// Written as signed decimal text.
    void WriteInteger(std::u16string_view section, std::u16string_view key, int value);
    /// Read as an integer: anything but 0 is true; `fallback` when it is not a number.
    [[nodiscard]] bool ReadBool(std::u16string_view section, std::u16string_view key,
                                bool fallback) const {
        return ReadInteger(section, key, fallback ? 1 : 0) != 0;
    }
    /// Written as "1" or "0".
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
        WriteInteger(section, key, value ? 1 : 0);
    }
    /// The present moment as "yyyy-mm-dd hh:mm:ss" in local time (a record; never read back).
    void WriteDateTime(std::u16string_view section, std::u16string_view key);
};

/// A store in memory with the layout of the settings file: [Section] lines and Key=Value lines,
/// with comments and lines of any other form kept in their places. Section and key names are
/// trimmed and matched without regard to ASCII case; a write keeps the spelling it finds, a new
/// key goes to the end of its section and a new section to the end. Values are kept exactly.
/// Read from a file's bytes, it gives every line back as it found it (bytes that are no UTF-8,
/// its line end, a byte-order mark) until the program rewrites that line; new and rewritten lines
/// are UTF-8 with the file's first line end.
class MemorySettingsStore : public SettingsStore {
public:
    using Entries = std::vector<std::pair<std::u16string, std::u16string>>;
    /// One line of the file. A key line keeps the text before its first "=" as it was found.
    struct Line {
        std::u16string text; ///< a key line: the name as spelt; any other line: all of it
        std::u16string value;
        bool isKey = false;
        /// The bytes the file held, without the line end; none for a line the program wrote.
        std::optional<std::string> bytes;
        /// The line end after it: as the file held it, empty for a last line that had none.
        std::string end = "\n";
    };
    struct Section {
        std::u16string name; ///< trimmed
        Line header;         ///< the [Section] line as spelt
        std::vector<Line> lines;
    };

    std::u16string ReadString(std::u16string_view section, std::u16string_view key,
                              std::u16string_view fallback) const override;
    void WriteString(std::u16string_view section, std::u16string_view key,
                     std::u16string_view value) override;
    std::vector<std::u16string> ReadSection(std::u16string_view section) const override;
    bool ValueExists(std::u16string_view section, std::u16string_view key) const override;
    void DeleteKey(std::u16string_view section, std::u16string_view key) override;
    void UpdateFile() override { ++updateFileKazu; }

    /// The file's bytes, their names and values read as UTF-8 (a byte-order mark and CR LF line
    /// ends accepted, malformed bytes read as U+FFFD).
    [[nodiscard]] static MemorySettingsStore FromFileBytes(std::string_view bytes);
    /// The content as the file holds it: the lines read, as they were read, and the lines the
    /// program wrote, in UTF-8 with the file's line end (LF for a new file).
    [[nodiscard]] std::string ToFileBytes() const;
    /// Takes the other store's lines; what this object counts stays.
    void AssignContent(const MemorySettingsStore &other);

    /// Every section in the order of the file.
    [[nodiscard]] const std::vector<Section> &Sections() const { return sections_; }
    /// The keys (as spelt) and values of one section; empty when it does not exist.
    [[nodiscard]] Entries SectionEntries(std::u16string_view section) const;

    int updateFileKazu = 0; ///< how often the contents were written back

private:
    /// The first line of the key (in the first section that has it), or null.
    template <class Self>
    static auto *FindKeyIn(Self &self, std::u16string_view section, std::u16string_view key);
    void AddLine(std::string_view bytes, std::string_view end);
    /// A line the program writes, with the file's line end.
    [[nodiscard]] Line NewLine(std::u16string text, std::u16string value, bool isKey) const;

    std::vector<Line> leadIn_; ///< lines before the first section
    std::vector<Section> sections_;
    std::string byteOrderMark_;  ///< the file's UTF-8 byte-order mark, if it had one
    std::string lineEnd_ = "\n"; ///< the file's first line end: what new lines get
};

} // namespace orvanta
