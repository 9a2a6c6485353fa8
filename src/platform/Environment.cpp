/*
 * Answers questions about environment variables and folder access, without changing either.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <unistd.h>

namespace orvanta {

std::optional<std::string> EnvironmentVariable(const char *name) {
    const char *value = std::getenv(name);
    // A null from getenv means unset and must not reach the string constructor.
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

bool IsAbsolutePath(const std::optional<std::string> &value) {
    return value.has_value() && std::filesystem::path(*value).is_absolute();
}

bool CanWriteFolder(const std::filesystem::path &folder) {
    // A folder that does not exist also gives false.
    return ::access(folder.c_str(), W_OK) == 0;
}

} // namespace orvanta
