#pragma once
// Where the settings file lives: beside the program, named after it with ".ini", when the
// program's folder can be written; otherwise (an installed program) in the user's configuration
// folder, which is then read in preference to a file beside the program that cannot be written
// back. Decided once per process.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace orvanta {

/// What the choice reads of the environment.
struct SettingsEnvironment {
    std::optional<std::string> xdgConfigHome; ///< XDG_CONFIG_HOME
    std::optional<std::string> home;          ///< HOME
};

/// The settings file, and the one read in its place while it does not exist.
struct SettingsPaths {
    /// A path alone is a settings file with nothing to fall back on.
    SettingsPaths(std::filesystem::path written = {}, std::filesystem::path fallback = {})
        : file(std::move(written)), besideProgram(std::move(fallback)) {}

    std::filesystem::path file; ///< read, and the only one ever written
    /// The file beside a program whose folder cannot be written: the settings it holds (put
    /// there by hand, or by a run when the folder could still be written) are read until `file`
    /// exists. Empty when `file` is that file or there is none to fall back on.
    std::filesystem::path besideProgram;

    bool operator==(const SettingsPaths &) const = default;
};

/// The executable's path with the extension ".ini" when `writableFolder` says its folder can be
/// written; else "Orvanta/orvanta.ini" under XDG_CONFIG_HOME, or under HOME's ".config" when that
/// variable is unset or not an absolute path, with the executable's ".ini" to read while that file
/// is missing. Without either variable, the program's own path stays (its writes then fail and say
/// so).
[[nodiscard]] SettingsPaths
ChooseSettingsPaths(const std::filesystem::path &executable, const SettingsEnvironment &env,
                    const std::function<bool(const std::filesystem::path &folder)> &writableFolder);

/// The settings file of this process: ChooseSettingsPaths of the running executable, its real
/// environment and the folder's write permission, decided at the first call.
[[nodiscard]] const SettingsPaths &SettingsFilePaths();

} // namespace orvanta
