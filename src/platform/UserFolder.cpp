#include "platform/UserFolder.h"

#include "platform/DataFolder.h"

#include <cstdlib>
#include <unistd.h>

namespace orvanta {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Variable(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

bool IsAbsolute(const std::optional<std::string> &path) {
    return path.has_value() && fs::path(*path).is_absolute();
}

} // namespace

fs::path ChooseUserFolder(const fs::path &program, const fs::path &dataFolder,
                          const UserFolderEnvironment &env,
                          const std::function<bool(const fs::path &folder)> &writableFolder) {
    if (!program.empty()) {
        const fs::path beside = program.parent_path();
        std::error_code error;
        if (fs::is_directory(beside / "SRC", error) && writableFolder(beside / "SRC")) {
            // The folder the link leads to (the build tree's leads to the project's), as the data
            // folder names it, so that a learner reads the path the files really have.
            const fs::path held = fs::canonical(beside / "SRC", error);
            return error ? beside : held.parent_path();
        }
    }
    if (IsAbsolute(env.xdgDataHome))
        return fs::path(*env.xdgDataHome) / "Orvanta";
    if (IsAbsolute(env.home))
        return fs::path(*env.home) / ".local" / "share" / "Orvanta";
    return dataFolder;
}

UserFolderMade MakeUserFolder(const fs::path &chosen, const fs::path &dataFolder) {
    const fs::path src = chosen / "SRC";
    std::error_code error;
    if (fs::is_directory(src, error))
        return {chosen, UserFolderTrouble::None, {}, {}};
    fs::create_directories(chosen, error);
    if (!error)
        fs::create_directory(src, error);
    if (error)
        return {dataFolder, UserFolderTrouble::FolderNotMade, src, error};
    // Only the files: the samples are flat, and a folder of the learner's is never merged into.
    for (const fs::directory_entry &entry : fs::directory_iterator(dataFolder / "SRC", error)) {
        if (!entry.is_regular_file(error))
            continue;
        const fs::path copy = src / entry.path().filename();
        if (!fs::copy_file(entry.path(), copy, fs::copy_options::skip_existing, error) && error)
            return {chosen, UserFolderTrouble::SampleNotCopied, copy, error};
    }
    if (error)
        return {chosen, UserFolderTrouble::SampleNotCopied, dataFolder / "SRC", error};
    return {chosen, UserFolderTrouble::None, {}, {}};
}

const UserFolderMade &UserFolder() {
    static const UserFolderMade made = [] {
        const fs::path data = DataFolder();
        return MakeUserFolder(ChooseUserFolder(ProgramFile(), data,
                                               {Variable("XDG_DATA_HOME"), Variable("HOME")},
                                               [](const fs::path &folder) {
                                                   return ::access(folder.c_str(), W_OK) == 0;
                                               }),
                              data);
    }();
    return made;
}

} // namespace orvanta
