#pragma once
// Where the settings file's bytes live. The real disk replaces a file atomically (a temporary file
// beside it, then a rename), so a failed write leaves the old file as it was; tests use a disk in
// memory that can be told to fail.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace orvanta {

/// What reading a file found.
struct DiskRead {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::string bytes;     ///< State::Read
    std::u16string reason; ///< State::Unreadable: why, in the system's words
};

class SettingsDisk {
public:
    virtual ~SettingsDisk() = default;
    [[nodiscard]] virtual DiskRead Load(const std::filesystem::path &path) = 0;
    /// Gives the file `bytes` as its whole content, at once or not at all. Empty on success,
    /// otherwise the reason, in the system's words.
    [[nodiscard]] virtual std::u16string Replace(const std::filesystem::path &path,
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
    std::u16string Replace(const std::filesystem::path &path, std::string_view bytes) override;

protected:
    /// The last step of Replace; a test makes it fail.
    virtual std::error_code Rename(const std::filesystem::path &from,
                                   const std::filesystem::path &to);
};

/// Files in memory. A path in `unreadable` exists but cannot be read; a non-empty
/// `writeFailure` makes every Replace fail with that reason and change nothing.
class MemorySettingsDisk : public SettingsDisk {
public:
    DiskRead Load(const std::filesystem::path &path) override;
    std::u16string Replace(const std::filesystem::path &path, std::string_view bytes) override;

    std::map<std::filesystem::path, std::string> files;
    std::set<std::filesystem::path> unreadable;
    std::u16string writeFailure;
    int replaceKazu = 0; ///< every call of Replace, failed ones included
};

} // namespace orvanta
