#pragma once
// The settings file on a disk. Each access reads the file as it is at that moment; its UpdateFile
// writes the whole content back at once. A file that exists but cannot be read is read as empty
// and never overwritten; a read-only file is read and never replaced. The first failure of a run
// is shown in a box that says whether reading or writing failed; later ones are silent, and none
// of them stops the program.

#include "platform/SettingsDisk.h"
#include "platform/SettingsFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvanta {

class IniSettingsFile : public SettingsFile {
public:
    /// `japanese` says, when a failure is shown, whether its box speaks Japanese.
    IniSettingsFile(std::filesystem::path path, SettingsDisk &disk, std::function<bool()> japanese);

    std::unique_ptr<SettingsStore> Open() override;
    [[nodiscard]] const std::filesystem::path &Path() const { return path_; }

    /// Writes `content` to the file, or reports why it cannot. `unreadable` holds the reason
    /// when the access found a file it could not read: that file is never overwritten.
    void Save(const MemorySettingsStore &content, const std::optional<std::u16string> &unreadable);

private:
    using FailureText = std::u16string (*)(bool japanese, const std::u16string &path,
                                           const std::u16string &reason);
    void ReportFailure(FailureText text, const std::u16string &reason);

    std::filesystem::path path_;
    SettingsDisk &disk_;
    std::function<bool()> japanese_;
    bool failureShown_ = false;
};

/// The box of a failed write: "The settings file cannot be written:\n" + path + "\n" + reason,
/// or its Japanese twin.
[[nodiscard]] std::u16string CannotWriteSettingsText(bool japanese, const std::u16string &path,
                                                     const std::u16string &reason);
/// The box of a file that cannot be read: "The settings file cannot be read:\n" + path + "\n" +
/// reason, then that it stays as it is and this run's settings are not saved; or in Japanese.
[[nodiscard]] std::u16string CannotReadSettingsText(bool japanese, const std::u16string &path,
                                                    const std::u16string &reason);

} // namespace orvanta
