#pragma once
// Settings files on the real disk for tests: a temporary folder that goes away with its content,
// and the program's settings file inside one, installed as the settings service while it lives.
//
// A test that starts the program over a settings file of its own declares one first:
//     test::TemporarySettingsFile ini;            // no file yet: a first start
//     test::TemporarySettingsFile ini("[MForm]\nLang=ENU\n");

#include "platform/IniSettingsFile.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsDisk.h"
#include "platform/SettingsLocation.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orvanta::test {

/// A new folder under the system's temporary folder, removed with all it holds at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
    [[nodiscard]] const std::filesystem::path &Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The file's bytes; empty when it cannot be read.
[[nodiscard]] std::string ReadBytes(const std::filesystem::path &path);
/// Gives the file these bytes, as another program would.
void WriteBytes(const std::filesystem::path &path, std::string_view bytes);

/// The real disk, noting every content it was given.
class RecordingDisk : public LocalSettingsDisk {
public:
    DiskReason Replace(const std::filesystem::path &path, std::string_view bytes) override;
    std::vector<std::string> writes; ///< the bytes of every write that succeeded, in order
    /// An errno with which the system refuses every replacement, as a folder the user may not
    /// write refuses it (a test run by the superuser meets no such refusal of its own); 0: none.
    int refusal = 0;

protected:
    std::error_code Rename(const std::filesystem::path &from,
                           const std::filesystem::path &to) override;
};

/// The program's settings file, "orvanta.ini" in a temporary folder unless `place` names another
/// path within it (and perhaps a file beside the program to read while it is missing), installed
/// as the settings service for the lifetime of this object.
class TemporarySettingsFile {
public:
    /// `content`: the file's bytes before the program starts; none leaves no file.
    explicit TemporarySettingsFile(std::optional<std::string_view> content = std::nullopt);
    TemporarySettingsFile(
        const std::function<SettingsPaths(const std::filesystem::path &folder)> &place,
        std::optional<std::string_view> content);

    [[nodiscard]] const std::filesystem::path &Folder() const { return folder_.Path(); }
    [[nodiscard]] const std::filesystem::path &Path() const { return file_.Path(); }
    /// What the file holds now.
    [[nodiscard]] std::string Bytes() const { return ReadBytes(Path()); }
    /// Every content the program's writes gave the file, in order.
    [[nodiscard]] const std::vector<std::string> &Writes() const { return disk_.writes; }
    /// The disk the file lies on, to make it refuse.
    [[nodiscard]] RecordingDisk &Disk() { return disk_; }

private:
    TemporaryFolder folder_;
    RecordingDisk disk_;
    IniSettingsFile file_;
    ScopedService<SettingsFile> slot_;
};

} // namespace orvanta::test
