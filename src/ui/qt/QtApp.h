#pragma once
// The program on Qt, without any Qt in this header: main.cpp calls RunOrvanta and returns its
// value. The lock file of the single-instance guard may be given for tests and tools; the settings
// file is the one SettingsFilePaths() names.

#include <string>

namespace orvanta {

/// Makes the application, installs the Qt services and runs the entry; returns its exit code.
/// An empty `lockPath` uses the lock file in the user's runtime folder.
int RunOrvanta(int argc, char **argv, const std::string &lockPath = {});

} // namespace orvanta
