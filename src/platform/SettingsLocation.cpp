#include "platform/SettingsLocation.h"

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

SettingsPaths
ChooseSettingsPaths(const fs::path &executable, const SettingsEnvironment &env,
                    const std::function<bool(const fs::path &folder)> &writableFolder) {
    fs::path beside = executable;
    beside.replace_extension(".ini");
    if (!executable.empty() && writableFolder(executable.parent_path()))
        return beside;
    fs::path config;
    if (IsAbsolute(env.xdgConfigHome))
        config = *env.xdgConfigHome;
    else if (IsAbsolute(env.home))
        config = fs::path(*env.home) / ".config";
    else
        return beside;
    return {config / "Orvanta" / "orvanta.ini", executable.empty() ? fs::path() : beside};
}

const SettingsPaths &SettingsFilePaths() {
    static const SettingsPaths paths = [] {
        return ChooseSettingsPaths(
            ProgramFile(), {Variable("XDG_CONFIG_HOME"), Variable("HOME")},
            [](const fs::path &folder) { return ::access(folder.c_str(), W_OK) == 0; });
    }();
    return paths;
}

} // namespace orvanta
