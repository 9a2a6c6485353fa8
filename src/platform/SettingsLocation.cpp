/*
 * ChooseSettingsPaths decides from its arguments alone, while SettingsFilePaths supplies the
 * process's real executable path, environment and folder test and keeps the one result.
 */
#include "platform/SettingsLocation.h"

#include "platform/DataFolder.h"
#include "platform/Environment.h"

namespace orvanta {

namespace fs = std::filesystem;

SettingsPaths
ChooseSettingsPaths(const fs::path &executable, const SettingsEnvironment &env,
                    const std::function<bool(const fs::path &folder)> &writableFolder) {
    fs::path beside = executable;
    beside.replace_extension(".ini");
    if (!executable.empty() && writableFolder(executable.parent_path()))
        return beside;
    fs::path config;
    if (IsAbsolutePath(env.xdgConfigHome))
        config = *env.xdgConfigHome;
    else if (IsAbsolutePath(env.home))
        config = fs::path(*env.home) / ".config";
    else
        return beside;
    // With no executable, `beside` is a bare ".ini", so an empty path goes in its place to mean
    // there is no fallback.
    return {config / "Orvanta" / "orvanta.ini", executable.empty() ? fs::path() : beside};
}

const SettingsPaths &SettingsFilePaths() {
    // A local static is initialised once, even when several threads make the first call together.
    static const SettingsPaths paths = [] {
        return ChooseSettingsPaths(
            ProgramFile(), {EnvironmentVariable("XDG_CONFIG_HOME"), EnvironmentVariable("HOME")},
            CanWriteFolder);
    }();
    return paths;
}

} // namespace orvanta
