#pragma once
// Where the learner's own files live: the folder whose SRC/ holds the sample opened at the first
// start, New's and the template's files, the folder Open and Save As start in and the one find
// in files searches. The help and the samples stay in the data folder (DataFolder.h); an
// installed data folder is usually not the user's to write.
//
// The SRC/ beside the program is used where it can be written (the build tree links the
// project's own there, and a program copied with its folders carries one); otherwise
// "Orvanta/SRC" under XDG_DATA_HOME (~/.local/share when that is unset, empty or relative). That
// folder is made once, with copies of the samples, and nothing in it is overwritten after.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace orvanta {

/// What the choice reads of the environment.
struct UserFolderEnvironment {
    std::optional<std::string> xdgDataHome; ///< XDG_DATA_HOME
    std::optional<std::string> home;        ///< HOME
};

/// The folder that holds the learner's SRC/: the program's folder when `writableFolder` says its
/// SRC/ is a folder that can be written (the folder that really holds it, links followed); else
/// "Orvanta" under XDG_DATA_HOME, or under HOME's
/// ".local/share"; `dataFolder` when neither variable is an absolute path (or `program` is empty
/// and no variable helps).
[[nodiscard]] std::filesystem::path
ChooseUserFolder(const std::filesystem::path &program, const std::filesystem::path &dataFolder,
                 const UserFolderEnvironment &env,
                 const std::function<bool(const std::filesystem::path &folder)> &writableFolder);

/// What went wrong as the learner's folder was made.
enum class UserFolderTrouble { None, FolderNotMade, SampleNotCopied };

/// The learner's folder once it is ready, and what went wrong on the way.
struct UserFolderMade {
    std::filesystem::path folder; ///< holds SRC/; the data folder when the chosen one is missing
    UserFolderTrouble trouble = UserFolderTrouble::None;
    std::filesystem::path failed; ///< the folder or file that could not be made; empty: none
    std::error_code error;        ///< why; empty when nothing failed
};

/// Makes `chosen`/SRC when it does not exist yet and copies into it the files of
/// `dataFolder`/SRC. An existing SRC/ is left as it is, so a learner's file is never overwritten.
/// When the folder cannot be made, the data folder stands in its place (its files stay readable,
/// and a save there says itself whether it can be written); a sample that cannot be copied is
/// named and the folder kept.
[[nodiscard]] UserFolderMade MakeUserFolder(const std::filesystem::path &chosen,
                                            const std::filesystem::path &dataFolder);

/// The learner's folder of this process: ChooseUserFolder of the running program, its real
/// environment and the SRC folder's write permission, made by MakeUserFolder at the first call.
[[nodiscard]] const UserFolderMade &UserFolder();

} // namespace orvanta
