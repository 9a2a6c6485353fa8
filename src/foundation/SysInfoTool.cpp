/*
 * Turns what the platform's SystemInfo service reports into display texts and numeric codes, and
 * stores them in the settings file. WriteSysInfoToIni drives the rest: locale names pass through
 * GetLangID, and the machine name goes through GetCpuArchCode and then GetCpuArchStr. The class
 * keeps no state, so each call asks the service again.
 */
#include "foundation/SysInfoTool.h"

#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/SystemInfo.h"

#include <array>

namespace orvanta {

constinit TSysInfoTool SysInfoTool;

std::u16string TSysInfoTool::GetWinVerStr() {
    const SystemInfo &info = Current<SystemInfo>();
    const std::u16string os = info.OsName();
    const std::u16string kernel = info.KernelName();
    if (os.empty() && kernel.empty())
        return {};
    // The comma appears only between two present parts; with one part missing, the other stands
    // alone before the line feed.
    std::u16string text = os;
    if (!os.empty() && !kernel.empty())
        text += u", ";
    text += kernel;
    return text + u"\n";
}

std::u16string TSysInfoTool::GetCpuArchStr(std::uint16_t code) {
    switch (code) {
    case 0:
        return u"CPU Intel x86";
    case 5:
        return u"ARM";
    case 6:
        return u"Intel IA64 Itanuum-based";
    case 9:
        return u"x64 (AMD or Intel)";
    case 12:
        return u"ARM64";
    case 0xFFFF:
        return u"Unknown Architecture";
    default:
        return {};
    }
}

std::uint16_t TSysInfoTool::GetCpuArchCode(std::u16string_view machine) {
    struct Entry {
        std::u16string_view machine;
        std::uint16_t code;
    };
    static constexpr std::array<Entry, 11> kCodes = {{
        {u"i386", 0},
        {u"i486", 0},
        {u"i586", 0},
        {u"i686", 0},
        {u"x86", 0},
        {u"armv6l", 5},
        {u"armv7l", 5},
        {u"arm", 5},
        {u"ia64", 6},
        {u"x86_64", 9},
        {u"aarch64", 12},
    }};
    // The match is exact and case-sensitive. 0 is a real code here, so an unmatched name must
    // yield 0xFFFF instead.
    for (const Entry &e : kCodes) {
        if (e.machine == machine)
            return e.code;
    }
    return machine == u"arm64" ? 12 : 0xFFFF;
}

// Without a separator, find_first_of gives npos and substr keeps the whole name. "en_GB.UTF-8" is
// cut to "en" and gives 0x0409 whatever the region; "C" gives 0.
int TSysInfoTool::GetLangID(std::u16string_view localeName) {
    // Only the language part counts: "ja_JP.UTF-8" and "ja" are both Japanese.
    const auto lang = localeName.substr(0, localeName.find_first_of(u"_.@"));
    if (lang == u"ja")
        return 0x0411;
    if (lang == u"en")
        return 0x0409;
    return 0;
}

void TSysInfoTool::WriteSysInfoToIni() {
    const SystemInfo &info = Current<SystemInfo>();
    const auto access = OpenSettings();
    // ini refers to what access holds, so access has to live until the last call on ini.
    SettingsStore &ini = *access;
    constexpr std::u16string_view kSection = u"System";
    ini.WriteInteger(kSection, u"SystemDefaultLangID", GetLangID(info.SystemLocale()));
    ini.WriteInteger(kSection, u"UserDefaultLangID", GetLangID(info.UserLocale("LC_MESSAGES")));
    ini.WriteString(kSection, u"LC_CTYPE", info.UserLocale("LC_CTYPE"));
    ini.WriteString(kSection, u"LC_COLLATE", info.UserLocale("LC_COLLATE"));
    // A computer without a name leaves the key out; the user name is written even when empty.
    if (const std::u16string host = info.HostName(); !host.empty()) {
        ini.WriteString(kSection, u"ComputerName", host);
    }
    ini.WriteString(kSection, u"UserName", info.UserName());
    ini.WriteString(kSection, u"OS_Version", GetWinVerStr());
    ini.WriteInteger(kSection, u"NumberOfProcessors", info.LogicalProcessors());
    ini.WriteString(kSection, u"CPU_Architecture",
                    GetCpuArchStr(GetCpuArchCode(info.MachineArch())));
    ini.UpdateFile();
}

} // namespace orvanta
