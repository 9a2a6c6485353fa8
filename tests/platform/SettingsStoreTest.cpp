#include "support/TestSupport.h"

#include "platform/SettingsStore.h"

namespace orvanta {
namespace {

TEST(MemorySettingsStore, ReadsWhatWasWrittenAndFallsBackOtherwise) {
    MemorySettingsStore ini;
    ini.WriteString(u"File", u"LastFile", u"/home/user/casl/SRC/ａ.txt");
    ini.WriteInteger(u"Assembler", u"MaxNoRefLabelWarnKazuAtDsp", -3);
    ini.WriteString(u"Assembler", u"Broken", u"12x");

    EXPECT_EQ(ini.ReadString(u"File", u"LastFile", u""), u"/home/user/casl/SRC/ａ.txt");
    EXPECT_EQ(ini.ReadString(u"File", u"Missing", u"dflt"), u"dflt");
    EXPECT_EQ(ini.ReadString(u"Nowhere", u"LastFile", u"dflt"), u"dflt");
    EXPECT_EQ(ini.ReadInteger(u"Assembler", u"MaxNoRefLabelWarnKazuAtDsp", 0), -3);
    EXPECT_EQ(ini.ReadString(u"Assembler", u"MaxNoRefLabelWarnKazuAtDsp", u""), u"-3");
    EXPECT_EQ(ini.ReadInteger(u"Assembler", u"Broken", 7), 7);
    EXPECT_EQ(ini.ReadInteger(u"Assembler", u"Missing", 7), 7);
    // Section and key names match whatever the case of their ASCII letters.
    EXPECT_EQ(ini.ReadString(u"file", u"LASTFILE", u"dflt"), u"/home/user/casl/SRC/ａ.txt");
}

TEST(MemorySettingsStore, RewritingAKeyKeepsItsPlaceAndSectionsKeepTheirOrder) {
    MemorySettingsStore ini;
    ini.WriteString(u"B", u"k1", u"1");
    ini.WriteString(u"A", u"k", u"x");
    ini.WriteString(u"B", u"k2", u"2");
    ini.WriteString(u"B", u"k1", u"one");

    ASSERT_EQ(ini.Sections().size(), 2u);
    EXPECT_EQ(ini.Sections()[0].name, u"B");
    EXPECT_EQ(ini.Sections()[1].name, u"A");
    EXPECT_EQ(ini.SectionEntries(u"B"),
              (MemorySettingsStore::Entries{{u"k1", u"one"}, {u"k2", u"2"}}));
    EXPECT_TRUE(ini.SectionEntries(u"C").empty());
}

} // namespace
} // namespace orvanta
