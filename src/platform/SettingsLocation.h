#pragma once
// Where the settings file lives: beside the program, named after it with ".ini", when the
// program's folder can be written; otherwise (an installed program) in the user's configuration
// folder. Decided once per process.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvanta {

/// What the choice reads of the environment.
struct SettingsEnvironment {
    std::optional<std::string> xdgConfigHome; ///< XDG_CONFIG_HOME
    std::optional<std::string> home;          ///< HOME
};

/// The executable's path with the extension ".ini" when `writableFolder` says its folder can be
/// written; else "Orvanta/orvanta.ini" under XDG_CONFIG_HOME, or under HOME's ".config" when that
/// variable is unset or not an absolute path. Without either, the program's own path stays (its
/// writes then fail and say so).
[[nodiscard]] std::filesystem::path
ChooseSettingsPath(const std::filesystem::path &executable, const SettingsEnvironment &env,
                   const std::function<bool(const std::filesystem::path &folder)> &writableFolder);

/// The settings file of this process: ChooseSettingsPath of the running executable, its real
/// environment and the folder's write permission, decided at the first call.
[[nodiscard]] const std::filesystem::path &SettingsFilePath();

} // namespace orvanta
