#pragma once
// The settings file as a service. Every access opens it afresh: it gets a store holding the file
// as it is at that moment, reads and writes keys there, and its writes reach the file only when
// it calls UpdateFile. Keys another program wrote between two accesses are therefore kept, and an
// access that does not update the file changes nothing.
//
//     const auto ini = OpenSettings();
//     ini->WriteInteger(u"MemoPanel", u"Width", 500);
//     ini->UpdateFile();

#include "platform/SettingsStore.h"
#include "platform/Text.h"

#include <memory>

namespace orvanta {

class SettingsFile {
public:
    virtual ~SettingsFile() = default;
    /// A fresh store with the file's content; its UpdateFile writes it back.
    [[nodiscard]] virtual std::unique_ptr<SettingsStore> Open() = 0;
    /// The window's language, handed down as soon as the window has read it from the file and
    /// at every switch: the language of a box that tells of the file's failure from then on.
    virtual void SetLanguage(Language language) = 0;
};

/// One access to the installed settings file.
[[nodiscard]] std::unique_ptr<SettingsStore> OpenSettings();

/// The settings file of a run without a disk: the "file" is a store in memory, shared by every
/// access. The default service, and what most tests use: they put keys into `Disk()` before
/// the program reads them and look there for what it wrote.
class MemorySettingsFile : public SettingsFile {
public:
    MemorySettingsFile() = default;
    /// The file is `disk`, owned by the caller; its UpdateFile runs at every write-back.
    explicit MemorySettingsFile(MemorySettingsStore &disk) : disk_(&disk) {}
    MemorySettingsFile(const MemorySettingsFile &) = delete;
    MemorySettingsFile &operator=(const MemorySettingsFile &) = delete;

    std::unique_ptr<SettingsStore> Open() override;
    /// A file in memory never fails: it has no box to say anything in.
    void SetLanguage(Language /*language*/) override {}
    [[nodiscard]] MemorySettingsStore &Disk() { return *disk_; }

private:
    MemorySettingsStore own_;
    MemorySettingsStore *disk_ = &own_;
};

} // namespace orvanta
