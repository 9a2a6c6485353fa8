#pragma once
// Where the program's own files are: the help pages (Help_html/) and the samples (SRC/). A
// program is found with them wherever it is started from: beside the program (the build tree
// links the project's folders there, and a program copied with its folders carries them), then
// in "../share/orvanta" from the program's folder (an installed tree), and only then in the
// current folder.

#include <filesystem>

namespace orvanta {

/// The file of the running program, as the system names it; empty when it does not say.
[[nodiscard]] std::filesystem::path ProgramFile();

/// The folder that holds Help_html/ or SRC/ for the program at `program`: its own folder, else
/// "../share/orvanta" from there, each as the folder that really holds them (links followed);
/// `current` when neither holds one (or `program` is empty).
[[nodiscard]] std::filesystem::path ChooseDataFolder(const std::filesystem::path &program,
                                                     const std::filesystem::path &current);

/// ChooseDataFolder of the running program and the current folder of the process.
[[nodiscard]] std::filesystem::path DataFolder();

} // namespace orvanta
