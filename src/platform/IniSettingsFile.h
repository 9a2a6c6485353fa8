#pragma once
// The settings file on a disk. Each access reads the file as it is at that moment (or, while it
// does not exist, the file beside the program it stands in for); its UpdateFile writes the whole
// content back to the settings file at once. A file that exists but cannot be read is read as empty
// and never overwritten; a read-only file is read and never replaced. The first failure of a run
// is shown in a box that says whether reading or writing failed; later ones are silent, and none
// of them stops the program. The box speaks the window's language once the window has said it,
// the desktop's before.

#include "platform/SettingsDisk.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsLocation.h"
#include "platform/Text.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvanta {

class IniSettingsFile : public SettingsFile {
public:
    /// A file the access could not read, and why.
    struct Unread {
        std::filesystem::path path;
        DiskReason reason;
    };

    /// `localeLanguage` says the language of a box shown before the window has handed its own
    /// down (a file found unreadable as the window reads its language): the desktop's.
    IniSettingsFile(SettingsPaths paths, SettingsDisk &disk,
                    std::function<Language()> localeLanguage);

    std::unique_ptr<SettingsStore> Open() override;
    void SetLanguage(Language language) override { windowLanguage_ = language; }
    /// The file written.
    [[nodiscard]] const std::filesystem::path &Path() const { return paths_.file; }

    /// Writes `content` to the file, or reports why it cannot. `unread` is set when the access
    /// found a file it could not read: the settings of that run are not saved, so that file's
    /// are not lost.
    void Save(const MemorySettingsStore &content, const std::optional<Unread> &unread);

private:
    using FailureText = std::u16string (*)(Language language, const std::u16string &path,
                                           const std::u16string &reason);
    /// Shows the first failure of the run, its reason in the box's language.
    void ReportFailure(FailureText text, const std::filesystem::path &path,
                       const DiskReason &reason);

    SettingsPaths paths_;
    SettingsDisk &disk_;
    std::function<Language()> localeLanguage_;
    std::optional<Language> windowLanguage_;
    bool failureShown_ = false;
};

/// The box of a failed write: "The settings file cannot be written:\n" + path + "\n" + reason +
/// ".", or its Japanese twin ending with "。"; a reason that ends with a full stop gets no second.
[[nodiscard]] std::u16string CannotWriteSettingsText(Language language, const std::u16string &path,
                                                     const std::u16string &reason);
/// The box of a file that cannot be read: "The settings file cannot be read:\n" + path + "\n" +
/// reason + "." as above, then that it stays as it is and this session's settings are not saved; or
/// in Japanese.
[[nodiscard]] std::u16string CannotReadSettingsText(Language language, const std::u16string &path,
                                                    const std::u16string &reason);

} // namespace orvanta
