#include "platform/IniSettingsFile.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

namespace orvanta {

namespace {

/// One access: the file's content when it was opened, written back through the file on UpdateFile.
class FileAccess : public MemorySettingsStore {
public:
    FileAccess(IniSettingsFile &file, const DiskRead &read) : file_(file) {
        if (read.state == DiskRead::State::Read)
            AssignContent(FromFileBytes(read.bytes));
        else if (read.state == DiskRead::State::Unreadable)
            unreadable_ = read.reason;
    }
    void UpdateFile() override {
        MemorySettingsStore::UpdateFile();
        file_.Save(*this, unreadable_);
    }

private:
    IniSettingsFile &file_;
    std::optional<std::u16string> unreadable_;
};

} // namespace

IniSettingsFile::IniSettingsFile(std::filesystem::path path, SettingsDisk &disk,
                                 std::function<bool()> japanese)
    : path_(std::move(path)), disk_(disk), japanese_(std::move(japanese)) {}

std::unique_ptr<SettingsStore> IniSettingsFile::Open() {
    const DiskRead read = disk_.Load(path_);
    if (read.state == DiskRead::State::Unreadable)
        ReportFailure(CannotReadSettingsText, read.reason);
    return std::make_unique<FileAccess>(*this, read);
}

void IniSettingsFile::Save(const MemorySettingsStore &content,
                           const std::optional<std::u16string> &unreadable) {
    // Writing over a file that could not be read would lose what it holds; its reading said so.
    if (unreadable) {
        ReportFailure(CannotReadSettingsText, *unreadable);
        return;
    }
    if (const std::u16string failure = disk_.Replace(path_, content.ToFileBytes());
        !failure.empty())
        ReportFailure(CannotWriteSettingsText, failure);
}

void IniSettingsFile::ReportFailure(FailureText text, const std::u16string &reason) {
    if (std::exchange(failureShown_, true))
        return;
    const bool japanese = japanese_ && japanese_();
    (void)Current<MessageBox>().Show(text(japanese, Utf8ToU16(path_.string()), reason), u"Orvanta",
                                     MsgBoxKind::Warning, MsgBoxButtons::Ok);
}

} // namespace orvanta
