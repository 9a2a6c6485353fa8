// Where the settings file lives.
#include "support/TestSupport.h"

#include "platform/SettingsLocation.h"

#include <cstdlib>
#include <optional>

namespace orvanta {
namespace {

TEST(ChooseSettingsPaths, BesideTheProgramWhenItsFolderIsWritableElseInTheUsersConfiguration) {
    struct Case {
        const char *name;
        const char *executable;
        bool writable;
        std::optional<std::string> xdg, home;
        const char *path;
        const char *besideProgram; ///< read while `path` does not exist
    };
    // An unset variable, as distinct from one set to an empty string. Both make the choice pass on
    // to the home folder.
    const std::optional<std::string> none;
    // A writable program folder wins over both variables. Otherwise an absolute XDG_CONFIG_HOME is
    // taken, then ".config" in an absolute home: "cfg" and "home" are relative and are passed
    // over. With neither usable the path falls back beside the program, and besideProgram is empty
    // since it would name the same file.
    const Case kCases[] = {
        {"writable folder", "/opt/orvanta/orvanta", true, "/x/cfg", "/home/u",
         "/opt/orvanta/orvanta.ini", ""},
        {"an extension is replaced", "/opt/orvanta/orvanta.bin", true, none, none,
         "/opt/orvanta/orvanta.ini", ""},
        {"XDG_CONFIG_HOME", "/usr/bin/orvanta", false, "/x/cfg", "/home/u",
         "/x/cfg/Orvanta/orvanta.ini", "/usr/bin/orvanta.ini"},
        {"XDG_CONFIG_HOME unset", "/usr/bin/orvanta", false, none, "/home/u",
         "/home/u/.config/Orvanta/orvanta.ini", "/usr/bin/orvanta.ini"},
        {"XDG_CONFIG_HOME relative", "/usr/bin/orvanta", false, "cfg", "/home/u",
         "/home/u/.config/Orvanta/orvanta.ini", "/usr/bin/orvanta.ini"},
        {"XDG_CONFIG_HOME empty", "/usr/bin/orvanta", false, "", "/home/u",
         "/home/u/.config/Orvanta/orvanta.ini", "/usr/bin/orvanta.ini"},
        {"no home either", "/usr/bin/orvanta", false, none, "home", "/usr/bin/orvanta.ini", ""},
        {"program unknown", "", true, "/x/cfg", "/home/u", "/x/cfg/Orvanta/orvanta.ini", ""},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::filesystem::path> asked;
        const SettingsPaths paths = ChooseSettingsPaths(c.executable, {c.xdg, c.home},
                                                        [&](const std::filesystem::path &folder) {
                                                            asked.push_back(folder);
                                                            return c.writable;
                                                        });
        EXPECT_EQ(paths.file, c.path);
        EXPECT_EQ(paths.besideProgram, c.besideProgram);
        if (*c.executable != '\0') {
            // The folder is asked about exactly once, and it is the program's own. Without a known
            // program the writable answer of true must not matter.
            EXPECT_EQ(asked, std::vector<std::filesystem::path>{
                                 std::filesystem::path(c.executable).parent_path()});
        }
    }
}

/// Sets an environment variable and puts it back at the end.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid after the change.
        if (const char *old = std::getenv(name))
            old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedVariable() {
        // A variable that was unset is removed again; setting it to an empty string would leave a
        // different state behind.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would put the variable back a second time, at a moment of its own.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive the object; the literals used
    // here do.
    const char *name_;
    std::optional<std::string> old_;
};

TEST(SettingsFilePaths, IsDecidedOncePerProcess) {
    // This call fixes the decision before the variables change. A later call that read the
    // environment again could answer with a path under "/elsewhere".
    const SettingsPaths first = SettingsFilePaths();
    ScopedVariable xdg("XDG_CONFIG_HOME", "/elsewhere");
    ScopedVariable home("HOME", "/elsewhere");
    EXPECT_EQ(SettingsFilePaths(), first);
    EXPECT_EQ(first.file.extension(), ".ini");
}

} // namespace
} // namespace orvanta
