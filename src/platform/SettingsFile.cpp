#include "platform/SettingsFile.h"

#include "platform/ServiceSlot.h"

namespace orvanta {

template <> SettingsFile &DefaultService<SettingsFile>() {
    static MemorySettingsFile file;
    return file;
}

std::unique_ptr<SettingsStore> OpenSettings() {
    return Current<SettingsFile>().Open();
}

namespace {

/// A copy of the memory "disk" that goes back to it on UpdateFile.
class MemoryAccess : public MemorySettingsStore {
public:
    explicit MemoryAccess(MemorySettingsStore &disk) : disk_(disk) { AssignContent(disk); }
    void UpdateFile() override {
        disk_.AssignContent(*this);
        disk_.UpdateFile();
    }

private:
    MemorySettingsStore &disk_;
};

} // namespace

std::unique_ptr<SettingsStore> MemorySettingsFile::Open() {
    return std::make_unique<MemoryAccess>(*disk_);
}

} // namespace orvanta
