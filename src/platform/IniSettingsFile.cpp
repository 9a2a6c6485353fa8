#include "platform/IniSettingsFile.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

namespace orvanta {

namespace {

/// One access: the file's content when it was opened, written back through the file on Flush.
class FileAccess : public MemorySettingsStore {
public:
    FileAccess(IniSettingsFile &file, const DiskRead &read) : file_(file) {
        if (read.state == DiskRead::State::Read)
            AssignContent(FromUtf8(read.bytes));
        else if (read.state == DiskRead::State::Unreadable)
            unreadable_ = read.reason;
    }
    void Flush() override {
        MemorySettingsStore::Flush();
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
    return std::make_unique<FileAccess>(*this, disk_.Load(path_));
}

void IniSettingsFile::Save(const MemorySettingsStore &content,
                           const std::optional<std::u16string> &unreadable) {
    // Writing over a file that could not be read would lose what it holds.
    if (unreadable) {
        ReportFailure(*unreadable);
        return;
    }
    if (const std::u16string failure = disk_.Replace(path_, content.ToUtf8()); !failure.empty())
        ReportFailure(failure);
}

void IniSettingsFile::ReportFailure(const std::u16string &reason) {
    if (std::exchange(failureShown_, true))
        return;
    const bool japanese = japanese_ && japanese_();
    (void)Current<MessageBox>().Show(
        CannotWriteSettingsText(japanese, Utf8ToU16(path_.string()), reason), u"Orvanta",
        MsgBoxKind::Warning, MsgBoxButtons::Ok);
}

} // namespace orvanta
