/*
 * Checks how facts about the machine become text and settings. The first tests turn architecture
 * codes, machine names and locale names into fixed values without any service. The fixture tests
 * put a scripted SystemInfo and an in-memory SettingsFile into the service slots, change the
 * scripted facts, call TSysInfoTool and read the result back from the store.
 */
#include "support/TestSupport.h"

#include "foundation/SysInfoTool.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/SystemInfo.h"

namespace orvanta {
namespace {

TEST(SysInfoToolGetCpuArchStr, NamesTheKnownCodes) {
    // Two kinds of unknown are kept apart: 0xFFFF has a text of its own, while codes with no
    // entry, such as 1 and 10, give an empty string.
    const std::pair<std::uint16_t, const char16_t *> kCases[] = {
        {0, u"CPU Intel x86"},
        {5, u"ARM"},
        {6, u"Intel IA64 Itanuum-based"},
        {9, u"x64 (AMD or Intel)"},
        {12, u"ARM64"},
        {0xFFFF, u"Unknown Architecture"},
        {1, u""},
        {10, u""},
    };
    for (const auto &[code, text] : kCases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(TSysInfoTool::GetCpuArchStr(code), text);
    }
}

TEST(SysInfoToolGetCpuArchCode, MapsTheKernelsMachineNames) {
    // A name that is not known, the empty one included, maps to 0xFFFF and not to 0, because 0
    // already stands for x86.
    const std::pair<const char16_t *, std::uint16_t> kCases[] = {
        {u"x86_64", 9}, {u"aarch64", 12}, {u"arm64", 12},       {u"i686", 0},  {u"i386", 0},
        {u"armv7l", 5}, {u"ia64", 6},     {u"riscv64", 0xFFFF}, {u"", 0xFFFF},
    };
    for (const auto &[machine, code] : kCases) {
        SCOPED_TRACE(U16ToUtf8(machine));
        EXPECT_EQ(TSysInfoTool::GetCpuArchCode(machine), code);
    }
}

TEST(SysInfoToolGetLangID, JapaneseAndEnglishLocales) {
    // The language part decides: en_GB gives the same 1033 as en_US, and ja needs no region. Other
    // languages, C and an empty locale give 0.
    const std::pair<const char16_t *, int> kCases[] = {
        {u"ja_JP.UTF-8", 1041}, {u"ja", 1041}, {u"en_US.UTF-8", 1033},
        {u"en_GB", 1033},       {u"C", 0},     {u"C.UTF-8", 0},
        {u"de_DE@euro", 0},     {u"", 0},
    };
    for (const auto &[locale, id] : kCases) {
        SCOPED_TRACE(U16ToUtf8(locale));
        EXPECT_EQ(TSysInfoTool::GetLangID(locale), id);
    }
}

// The scoped members come after the fakes they refer to, so they are built later and destroyed
// first. file_ likewise needs ini_ to exist before it.
class SysInfoToolTest : public ::testing::Test {
protected:
    ScriptedSystemInfo info_;
    MemorySettingsStore ini_;
    MemorySettingsFile file_{ini_};
    ScopedService<SystemInfo> scopedInfo_{info_};
    ScopedService<SettingsFile> scopedIni_{file_};
};

TEST_F(SysInfoToolTest, GetWinVerStrNamesDistributionAndKernel) {
    struct Case {
        const char16_t *os;
        const char16_t *kernel;
        const char16_t *text;
    };
    // The comma appears only between two known parts, and the closing line break only when there
    // is some text at all.
    const Case kCases[] = {
        {u"Debian GNU/Linux 12 (bookworm)", u"Linux 6.1.0",
         u"Debian GNU/Linux 12 (bookworm), Linux 6.1.0\n"},
        {u"", u"Linux 6.1.0", u"Linux 6.1.0\n"},
        {u"Debian GNU/Linux 12 (bookworm)", u"", u"Debian GNU/Linux 12 (bookworm)\n"},
        {u"", u"", u""},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.text));
        info_.osName = c.os;
        info_.kernelName = c.kernel;
        EXPECT_EQ(TSysInfoTool::GetWinVerStr(), c.text);
    }
}

TEST_F(SysInfoToolTest, WritesSectionSystemInOrderAndKeepsOtherSections) {
    ini_.WriteString(u"Assembler", u"Lang", u"1");
    info_.systemLocale = u"ja_JP.UTF-8";
    info_.userLocale = u"en_US.UTF-8";
    info_.userCollateLocale = u"C";
    info_.hostName = u"desk";
    info_.userName = u"taro";
    info_.logicalProcessors = 8;
    info_.machineArch = u"aarch64";

    TSysInfoTool::WriteSysInfoToIni();

    // Entries are compared in order, so moving a key in the writer breaks this test. The user
    // locale feeds both UserDefaultLangID and LC_CTYPE, while LC_COLLATE has its own source. The
    // OS_Version text comes from the values ScriptedSystemInfo starts with, as the test sets
    // neither name.
    const MemorySettingsStore::Entries expected = {
        {u"SystemDefaultLangID", u"1041"},
        {u"UserDefaultLangID", u"1033"},
        {u"LC_CTYPE", u"en_US.UTF-8"},
        {u"LC_COLLATE", u"C"},
        {u"ComputerName", u"desk"},
        {u"UserName", u"taro"},
        // The file holds one line per key: the text's closing line break stays out.
        {u"OS_Version", u"Debian GNU/Linux 12 (bookworm), Linux 6.1.0"},
        {u"NumberOfProcessors", u"8"},
        {u"CPU_Architecture", u"ARM64"},
    };
    EXPECT_EQ(ini_.SectionEntries(u"System"), expected);
    EXPECT_EQ(ini_.ReadString(u"Assembler", u"Lang", u""), u"1");
    // Nine keys were written, yet the counter stands at 1: the section goes out in one update.
    EXPECT_EQ(ini_.updateFileKazu, 1);
}

TEST_F(SysInfoToolTest, SecondAboutLeavesOneSectionWithItsValues) {
    TSysInfoTool::WriteSysInfoToIni();
    info_.userName = u"";
    info_.logicalProcessors = 2;
    info_.machineArch = u"riscv64";
    TSysInfoTool::WriteSysInfoToIni();

    ASSERT_EQ(ini_.Sections().size(), 1u);
    EXPECT_EQ(ini_.SectionEntries(u"System").size(), 9u);
    // The fallback "?" tells a stored empty value from a missing key. An empty user name is
    // stored.
    EXPECT_EQ(ini_.ReadString(u"System", u"UserName", u"?"), u"");
    EXPECT_EQ(ini_.ReadInteger(u"System", u"NumberOfProcessors", 0), 2);
    EXPECT_EQ(ini_.ReadString(u"System", u"CPU_Architecture", u"?"), u"Unknown Architecture");
}

// Unlike the user name, an empty computer name is not written at all, which leaves eight of the
// nine keys.
TEST_F(SysInfoToolTest, ComputerWithoutNameLeavesTheKeyOut) {
    info_.hostName = u"";
    TSysInfoTool::WriteSysInfoToIni();
    EXPECT_EQ(ini_.ReadString(u"System", u"ComputerName", u"<none>"), u"<none>");
    EXPECT_EQ(ini_.SectionEntries(u"System").size(), 8u);
}

} // namespace
} // namespace orvanta
