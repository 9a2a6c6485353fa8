/*
 * Puts a settings file on the real disk in a new temporary folder and installs it as the settings
 * service, over a disk that notes each successful replacement and can be told to refuse. The
 * members are built in the order folder, disk, file, slot and destroyed in reverse, so the service
 * is gone before the file, and the file before its folder.
 */
#include "support/TemporarySettingsFile.h"

#include "ui/SettingsKeys.h"
#include "ui/TMForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace orvanta::test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "orvanta-test-XXXXXX").string();
    // mkdtemp fills in the X's within `name` itself, so `name` is the real folder afterwards.
    if (::mkdtemp(name.data()) == nullptr)
        ADD_FAILURE() << "no temporary folder: " << name;
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path &path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
}

DiskReason RecordingDisk::Replace(const fs::path &path, std::string_view bytes) {
    DiskReason failure = LocalSettingsDisk::Replace(path, bytes);
    // An empty reason means success, so a refused replacement leaves no entry.
    if (failure.Empty())
        writes.emplace_back(bytes);
    return failure;
}

std::error_code RecordingDisk::Rename(const fs::path &from, const fs::path &to) {
    if (refusal != 0)
        return {refusal, std::system_category()};
    return LocalSettingsDisk::Rename(from, to);
}

TemporarySettingsFile::TemporarySettingsFile(std::optional<std::string_view> content)
    : TemporarySettingsFile([](const fs::path &folder) { return folder / "orvanta.ini"; },
                            content) {}

TemporarySettingsFile::TemporarySettingsFile(
    const std::function<SettingsPaths(const fs::path &folder)> &place,
    std::optional<std::string_view> content)
    : file_(place(folder_.Path()), disk_,
            [] { return settings_keys::LanguageOfStored(TMForm::GetLangByLocale()); }),
      slot_(file_) {
    // Written past `disk_`, so Writes() does not list it; an empty string still makes an empty
    // file, where nullopt makes none.
    if (content)
        WriteBytes(file_.Path(), *content);
}

} // namespace orvanta::test
