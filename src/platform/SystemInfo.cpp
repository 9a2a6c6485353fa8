/*
 * Answers questions about the running machine by asking Linux on each call and keeping no result.
 * Names come from key=value files, uname, the password database and the environment, and go
 * through Utf8ToU16, so malformed bytes become replacement characters instead of errors. A failed
 * query is never reported as such: it yields an empty string, a processor count of 1 or the locale
 * "C".
 */
#include "platform/SystemInfo.h"

#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace orvanta {

template <> SystemInfo &DefaultService<SystemInfo>() {
    static LinuxSystemInfo info;
    return info;
}

namespace {

/// The value of `key` in a file of KEY=value lines (os-release, the default locale), with
/// surrounding quotes removed; empty when the file or the key is missing.
std::string ReadKeyValueFile(const char *file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // The strict size test makes the index key.size() valid, and the '=' there keeps "LANG"
        // from matching a line that starts with "LANGUAGE=".
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == '=') {
            std::string value = line.substr(key.size() + 1);
            // The length test keeps a value that is one lone quote from counting as its own
            // closing quote.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

// Unset and empty variables look the same to callers, so a single empty() test moves them on to
// the next source.
std::string Env(const char *name) {
    const char *v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

} // namespace

std::u16string LinuxSystemInfo::OsName() const {
    std::string name = ReadKeyValueFile("/etc/os-release", "PRETTY_NAME");
    if (name.empty())
        name = ReadKeyValueFile("/usr/lib/os-release", "PRETTY_NAME");
    return Utf8ToU16(name);
}

std::u16string LinuxSystemInfo::KernelName() const {
    utsname u{};
    if (uname(&u) != 0)
        return {};
    return Utf8ToU16(std::string(u.sysname) + " " + u.release);
}

std::u16string LinuxSystemInfo::MachineArch() const {
    utsname u{};
    if (uname(&u) != 0)
        return {};
    return Utf8ToU16(u.machine);
}

std::u16string LinuxSystemInfo::HostName() const {
    char buf[256] = {};
    // The last byte is withheld and stays zero, so a name cut short still ends within the buffer.
    if (gethostname(buf, sizeof buf - 1) != 0)
        return {};
    return Utf8ToU16(buf);
}

std::u16string LinuxSystemInfo::UserName() const {
    passwd pw{};
    passwd *found = nullptr;
    std::string buf(4096, '\0');
    // A user without an entry gives a return of 0 with found left null, hence both tests. The name
    // points into buf, so it must be converted before buf goes away.
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr) {
        return Utf8ToU16(found->pw_name);
    }
    return Utf8ToU16(Env("USER"));
}

int LinuxSystemInfo::LogicalProcessors() const {
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on failure; the upper bound keeps the cast within int.
    return n > 0 && n < 1'000'000 ? static_cast<int>(n) : 1;
}

std::u16string LinuxSystemInfo::SystemLocale() const {
    std::string name = ReadKeyValueFile("/etc/default/locale", "LANG");
    if (name.empty())
        name = ReadKeyValueFile("/etc/locale.conf", "LANG");
    return Utf8ToU16(name.empty() ? "C" : name);
}

// The same order the C library follows for setlocale(category, "").
std::array<std::string, 3> LocaleVariables(std::string_view category) {
    return {"LC_ALL", std::string(category), "LANG"};
}

std::u16string LinuxSystemInfo::UserLocale(std::string_view category) const {
    // Read without changing the process's locale.
    for (const std::string &variable : LocaleVariables(category)) {
        const std::string name = Env(variable.c_str());
        if (!name.empty())
            return Utf8ToU16(name);
    }
    return u"C";
}

} // namespace orvanta
