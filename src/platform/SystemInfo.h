#pragma once
// Facts about the computer the program runs on, for the About command's record in the settings
// file. The real implementation asks the operating system; tests use ScriptedSystemInfo.

#include <array>
#include <string>
#include <string_view>

namespace orvanta {

/// The environment variables that name the user's locale for `category`, in the order they are
/// asked: LC_ALL, the category ("LC_MESSAGES" ...), LANG. The first set and not empty wins.
[[nodiscard]] std::array<std::string, 3> LocaleVariables(std::string_view category);

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    /// The distribution's name, such as "Debian GNU/Linux 12 (bookworm)"; empty when unknown.
    [[nodiscard]] virtual std::u16string OsName() const = 0;
    /// The kernel's name and release, such as "Linux 6.1.0-18-amd64"; empty when unknown.
    [[nodiscard]] virtual std::u16string KernelName() const = 0;
    /// The processor architecture as the kernel names it, such as "x86_64" or "aarch64".
    [[nodiscard]] virtual std::u16string MachineArch() const = 0;
    [[nodiscard]] virtual std::u16string HostName() const = 0;
    [[nodiscard]] virtual std::u16string UserName() const = 0;
    [[nodiscard]] virtual int LogicalProcessors() const = 0;
    /// The locale the system is configured with for all users; "C" when none is set.
    [[nodiscard]] virtual std::u16string SystemLocale() const = 0;
    /// The locale the user's environment selects for a category ("LC_CTYPE", "LC_COLLATE",
    /// "LC_MESSAGES"): LC_ALL, then the category, then LANG, else "C". The process's own
    /// locale is not changed to find it.
    [[nodiscard]] virtual std::u16string UserLocale(std::string_view category) const = 0;
};

/// Asks Linux: os-release, uname, the host and user names, the online processors and the
/// locale environment. The default service.
class LinuxSystemInfo : public SystemInfo {
public:
    std::u16string OsName() const override;
    std::u16string KernelName() const override;
    std::u16string MachineArch() const override;
    std::u16string HostName() const override;
    std::u16string UserName() const override;
    int LogicalProcessors() const override;
    std::u16string SystemLocale() const override;
    std::u16string UserLocale(std::string_view category) const override;
};

/// Facts a test sets.
class ScriptedSystemInfo : public SystemInfo {
public:
    std::u16string OsName() const override { return osName; }
    std::u16string KernelName() const override { return kernelName; }
    std::u16string MachineArch() const override { return machineArch; }
    std::u16string HostName() const override { return hostName; }
    std::u16string UserName() const override { return userName; }
    int LogicalProcessors() const override { return logicalProcessors; }
    std::u16string SystemLocale() const override { return systemLocale; }
    std::u16string UserLocale(std::string_view category) const override {
        return category == "LC_COLLATE" ? userCollateLocale : userLocale;
    }

    std::u16string osName = u"Debian GNU/Linux 12 (bookworm)";
    std::u16string kernelName = u"Linux 6.1.0";
    std::u16string machineArch = u"x86_64";
    std::u16string hostName = u"host";
    std::u16string userName = u"user";
    int logicalProcessors = 4;
    std::u16string systemLocale = u"C";
    std::u16string userLocale = u"C";        ///< every category but collation
    std::u16string userCollateLocale = u"C"; ///< LC_COLLATE
};

} // namespace orvanta
