#pragma once
// Where the settings file's bytes live. The real disk replaces a file atomically (a temporary file
// beside it, then a rename), so a failed write leaves the old file as it was; tests use a disk in
// memory that can be told to fail.

#include "platform/Text.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace orvanta {

/// Why the disk failed, for a box in either language: a reason of the program's own and a system
/// error the file-error table knows (SystemErrorWords) have their words in each language; words
/// of no language of ours (an error the table lacks, in the system's English) are the same in
/// both. Empty: nothing failed.
struct DiskReason {
    std::u16string ja;
    std::u16string en;

    /// Words the same in both languages.
    [[nodiscard]] static DiskReason System(const std::u16string &words) { return {words, words}; }
    /// A reason of the program's own.
    [[nodiscard]] static DiskReason Own(JaEn words) {
        return {std::u16string(words.ja), std::u16string(words.en)};
    }
    [[nodiscard]] const std::u16string &Pick(Language language) const {
        return language == Language::English ? en : ja;
    }
    [[nodiscard]] bool Empty() const { return ja.empty() && en.empty(); }
    friend bool operator==(const DiskReason &, const DiskReason &) = default;
};

/// The program's own reasons (SettingsDiskTexts.cpp).
namespace disk_reason {
extern const JaEn kNotRegularFile;
extern const JaEn kTooLarge;
extern const JaEn kReadOnly;
} // namespace disk_reason

/// What reading a file found.
struct DiskRead {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::string bytes; ///< State::Read
    DiskReason reason; ///< State::Unreadable: why
};

class SettingsDisk {
public:
    virtual ~SettingsDisk() = default;
    [[nodiscard]] virtual DiskRead Load(const std::filesystem::path &path) = 0;
    /// Gives the file `bytes` as its whole content, at once or not at all. Empty on success,
    /// otherwise the reason.
    [[nodiscard]] virtual DiskReason Replace(const std::filesystem::path &path,
                                             std::string_view bytes) = 0;
};

/// The computer's file system. A symbolic link stays a link (its target is replaced), missing
/// folders are made, and the new file keeps the old one's permissions. A file without any write
/// permission is never replaced.
class LocalSettingsDisk : public SettingsDisk {
public:
    /// Larger files are not settings files: they read as unreadable and are never overwritten.
    static constexpr std::uintmax_t kMaxBytes = 8u << 20u;

    DiskRead Load(const std::filesystem::path &path) override;
    DiskReason Replace(const std::filesystem::path &path, std::string_view bytes) override;

protected:
    /// The last step of Replace; a test makes it fail.
    virtual std::error_code Rename(const std::filesystem::path &from,
                                   const std::filesystem::path &to);
};

/// Files in memory. A path in `unreadable` exists but cannot be read (access refused); a non-empty
/// `writeFailure` makes every Replace fail with that reason, the same words in both languages,
/// and change nothing.
class MemorySettingsDisk : public SettingsDisk {
public:
    DiskRead Load(const std::filesystem::path &path) override;
    DiskReason Replace(const std::filesystem::path &path, std::string_view bytes) override;

    std::map<std::filesystem::path, std::string> files;
    std::set<std::filesystem::path> unreadable;
    std::u16string writeFailure;
    int replaceKazu = 0; ///< every call of Replace, failed ones included
};

} // namespace orvanta
