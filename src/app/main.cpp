// The Orvanta program: the window on Qt. The environment variable ORVANTA_LOCK_FILE names another
// single-instance lock file (tests and the screenshot tool start instances side by side).

#include "ui/qt/QtApp.h"

#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    const char *lock = std::getenv("ORVANTA_LOCK_FILE");
    return orvanta::RunOrvanta(argc, argv, lock != nullptr ? std::string(lock) : std::string());
}
