#include "platform/IniSettingsFile.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

namespace orvanta {

namespace {

/// One access: the file's content when it was opened, written back through the file on UpdateFile.
class FileAccess : public MemorySettingsStore {
public:
    FileAccess(IniSettingsFile &file, const DiskRead &read, const std::filesystem::path &from)
        : file_(file) {
        if (read.state == DiskRead::State::Read)
            AssignContent(FromFileBytes(read.bytes));
        else if (read.state == DiskRead::State::Unreadable)
            unread_ = IniSettingsFile::Unread{from, read.reason};
    }
    void UpdateFile() override {
        MemorySettingsStore::UpdateFile();
        file_.Save(*this, unread_);
    }

private:
    IniSettingsFile &file_;
    std::optional<IniSettingsFile::Unread> unread_;
};

} // namespace

IniSettingsFile::IniSettingsFile(SettingsPaths paths, SettingsDisk &disk,
                                 std::function<Language()> localeLanguage)
    : paths_(std::move(paths)), disk_(disk), localeLanguage_(std::move(localeLanguage)) {}

std::unique_ptr<SettingsStore> IniSettingsFile::Open() {
    // Asked at every access: the first write creates the settings file, and from then on it
    // holds what the file beside the program held and all that came after.
    const std::filesystem::path *from = &paths_.file;
    DiskRead read = disk_.Load(*from);
    if (read.state == DiskRead::State::Missing && !paths_.besideProgram.empty()) {
        from = &paths_.besideProgram;
        read = disk_.Load(*from);
    }
    if (read.state == DiskRead::State::Unreadable)
        ReportFailure(CannotReadSettingsText, *from, read.reason);
    return std::make_unique<FileAccess>(*this, read, *from);
}

void IniSettingsFile::Save(const MemorySettingsStore &content,
                           const std::optional<Unread> &unread) {
    // Writing over a file that could not be read would lose what it holds, and writing a file
    // that would then be read in its place would hide it; its reading said so.
    if (unread) {
        ReportFailure(CannotReadSettingsText, unread->path, unread->reason);
        return;
    }
    if (const DiskReason failure = disk_.Replace(paths_.file, content.ToFileBytes());
        !failure.Empty())
        ReportFailure(CannotWriteSettingsText, paths_.file, failure);
}

void IniSettingsFile::ReportFailure(FailureText text, const std::filesystem::path &path,
                                    const DiskReason &reason) {
    if (std::exchange(failureShown_, true))
        return;
    const Language language = windowLanguage_   ? *windowLanguage_
                              : localeLanguage_ ? localeLanguage_()
                                                : Language::English;
    (void)Current<MessageBox>().Show(
        text(language, Utf8ToU16(path.string()), reason.Pick(language)), u"Orvanta",
        MsgBoxKind::Warning, MsgBoxButtons::Ok);
}

} // namespace orvanta
