#pragma once
// What the program reads of its environment to place its files: the variables of the desktop's
// folders (XDG_CONFIG_HOME, XDG_DATA_HOME, HOME) and whether a folder can be written. The
// settings file and the learner's folder each choose through these.

#include <filesystem>
#include <optional>
#include <string>

namespace orvanta {

/// The variable's value; none when it is not set (an empty value is returned as it is).
[[nodiscard]] std::optional<std::string> EnvironmentVariable(const char *name);

/// Whether a variable holds an absolute path: the desktop's rules ignore an empty or relative one.
[[nodiscard]] bool IsAbsolutePath(const std::optional<std::string> &value);

/// Whether the running user may write into `folder`.
[[nodiscard]] bool CanWriteFolder(const std::filesystem::path &folder);

} // namespace orvanta
