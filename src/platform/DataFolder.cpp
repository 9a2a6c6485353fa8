/*
 * Locates the folder of the help pages and samples from the program's own path, with the current
 * folder as the last resort. DataFolder gathers both paths and ChooseDataFolder decides between
 * them.
 */
#include "platform/DataFolder.h"

#include <array>

namespace orvanta {

namespace fs = std::filesystem;

fs::path ProgramFile() {
    std::error_code error;
    // The error_code overload reports a failure as an empty path instead of throwing.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

fs::path ChooseDataFolder(const fs::path &program, const fs::path &current) {
    if (program.empty())
        return current;
    const fs::path folder = program.parent_path();
    const std::array<fs::path, 2> candidates{folder, folder / ".." / "share" / "orvanta"};
    for (const fs::path &candidate : candidates) {
        // Either name is enough, so a program folder with only SRC wins over a shared folder that
        // has both.
        for (const char *name : {"Help_html", "SRC"}) {
            std::error_code error;
            if (!fs::is_directory(candidate / name, error))
                continue;
            // The folder the links lead to, so that the paths a learner reads are the ones the
            // files really have.
            const fs::path held = fs::canonical(candidate / name, error);
            // If /b/SRC is a link to /p/SRC, the result is /p.
            if (!error)
                return held.parent_path();
        }
    }
    return current;
}

fs::path DataFolder() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return ChooseDataFolder(ProgramFile(), error ? fs::path() : current);
}

} // namespace orvanta
