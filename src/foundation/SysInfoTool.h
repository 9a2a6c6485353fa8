#pragma once
// What this computer is: the system's name and version, the processor architecture, and the
// About command's record of these facts in section "System" of the settings file.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

class TSysInfoTool {
public:
    constexpr TSysInfoTool() = default;

    /// The distribution and kernel, such as "Debian GNU/Linux 12 (bookworm), Linux 6.1.0\n"
    /// (ending with a line feed); empty when the system names neither.
    [[nodiscard]] static std::u16string GetWinVerStr();
    /// The name of an architecture code: 0 "CPU Intel x86", 5 "ARM", 6 "Intel IA64 Itanuum-based",
    /// 9 "x64 (AMD or Intel)", 12 "ARM64", 0xFFFF "Unknown Architecture", others empty.
    [[nodiscard]] static std::u16string GetCpuArchStr(std::uint16_t code);
    /// The architecture code of a kernel machine name ("x86_64" gives 9); 0xFFFF when it is
    /// none of the named ones.
    [[nodiscard]] static std::uint16_t GetCpuArchCode(std::u16string_view machine);
    /// The language identifier of a locale name: 1041 for Japanese, 1033 for English, 0 else.
    [[nodiscard]] static int GetLangID(std::u16string_view localeName);

    /// Rewrites the keys of section "System" in the settings file with fresh values; the other
    /// sections stay as they were.
    static void WriteSysInfoToIni();
};

/// The single system-information tool.
extern constinit TSysInfoTool SysInfoTool;

} // namespace orvanta
