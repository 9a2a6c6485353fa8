#include "platform/UserFolder.h"

#include "platform/DataFolder.h"
#include "platform/Environment.h"

namespace orvanta {

namespace fs = std::filesystem;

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
    if (IsAbsolutePath(env.xdgDataHome))
        return fs::path(*env.xdgDataHome) / "Orvanta";
    if (IsAbsolutePath(env.home))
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
        return MakeUserFolder(
            ChooseUserFolder(ProgramFile(), data,
                             {EnvironmentVariable("XDG_DATA_HOME"), EnvironmentVariable("HOME")},
                             CanWriteFolder),
            data);
    }();
    return made;
}

} // namespace orvanta
