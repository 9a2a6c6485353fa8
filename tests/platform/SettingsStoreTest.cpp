/*
 * Checks the settings store that lives in memory and is exchanged with the file as bytes.
 * FromFileBytes parses the text, the read and write methods work on named keys in sections, and
 * ToFileBytes gives the lines back in their order. The tests hold it to two promises: a lookup is
 * forgiving about case and outer blanks, and lines that no write touches return byte for byte.
 * Values are kept as text, so numbers, booleans and moments are conversions on top of strings. The
 * last test needs a scripted clock and a fixed time zone in place before it writes.
 */
#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsStore.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>

namespace orvanta {
namespace {

TEST(MemorySettingsStore, ReadsWhatWasWrittenAndFallsBackOtherwise) {
    MemorySettingsStore ini;
    ini.WriteString(u"File", u"LastFile", u"/home/user/casl/SRC/ａ.txt");
    ini.WriteInteger(u"Assembler", u"MaxNoRefLabelWarnKazuAtDsp", -3);
    // Starts with digits but is not a number as a whole, so reading it as an integer gives the
    // caller's default, 7, and not 12.
    ini.WriteString(u"Assembler", u"Broken", u"12x");

    EXPECT_EQ(ini.ReadString(u"File", u"LastFile", u""), u"/home/user/casl/SRC/ａ.txt");
    EXPECT_EQ(ini.ReadString(u"File", u"Missing", u"dflt"), u"dflt");
    EXPECT_EQ(ini.ReadString(u"Nowhere", u"LastFile", u"dflt"), u"dflt");
    EXPECT_EQ(ini.ReadInteger(u"Assembler", u"MaxNoRefLabelWarnKazuAtDsp", 0), -3);
    // The integer was stored as its decimal text and can be read back as a string.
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
    // Rewriting k1 changes the value where it stands, ahead of k2. The section B likewise keeps
    // its first place although A was written in between.
    ini.WriteString(u"B", u"k1", u"one");

    ASSERT_EQ(ini.Sections().size(), 2u);
    EXPECT_EQ(ini.Sections()[0].name, u"B");
    EXPECT_EQ(ini.Sections()[1].name, u"A");
    EXPECT_EQ(ini.SectionEntries(u"B"),
              (MemorySettingsStore::Entries{{u"k1", u"one"}, {u"k2", u"2"}}));
    EXPECT_TRUE(ini.SectionEntries(u"C").empty());
}

TEST(MemorySettingsStore, EveryNameAndValueTheFileKeepsComesBackFromItsBytes) {
    struct Case {
        const char16_t *section, *key, *value;
    };
    // The awkward shapes: a colon, an arrow, brackets or a blank within a name, and values that
    // are empty, start with a semicolon, hold an equals sign or have blanks at both ends. Each has
    // to survive the way through the file unchanged.
    const Case kCases[] = {
        {u"MForm", u"Note1:", u"Select 0:QueryPerformanceCounter, 1:std::chrono 2:std::clock"},
        {u"Memo->Font", u"StyleBold", u"1"},
        {u"System", u"Lang(Console)", u"ENU(Console)"},
        {u"System", u"MenuItemLang->Visible", u"#A1890"},
        {u"Last", u"Date Time", u"2024-03-05 06:07:08"},
        {u"Assembler", u"CheckBoxAutoAssembleAfterFileOpen->Checked", u"0"},
        {u"FindInFiles", u"InputEditText", u"図形"},
        {u"OpenMenuItems", u"0", u"/home/u/SRC/two words.txt"},
        {u"InOutMacro", u"IN_EditText", u"  blanks kept  "},
        {u"Search", u"GoToLineForm_EditBoxText", u""},
        {u"K", u"k", u"a=b"},
        {u"K", u"semicolon", u";x"},
    };
    MemorySettingsStore written;
    for (const Case &c : kCases)
        written.WriteString(c.section, c.key, c.value);

    const MemorySettingsStore read = MemorySettingsStore::FromFileBytes(written.ToFileBytes());

    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.key));
        EXPECT_EQ(read.ReadString(c.section, c.key, u"missing"), c.value);
        // The key counts are compared as well, so a value that split into additional keys would be
        // noticed.
        EXPECT_EQ(read.ReadSection(c.section).size(), written.ReadSection(c.section).size());
    }
    EXPECT_EQ(read.ToFileBytes(), written.ToFileBytes());
    EXPECT_TRUE(written.ToFileBytes().starts_with("[MForm]\nNote1:=Select 0:"));
}

TEST(MemorySettingsStore, NamesMatchTrimmedAndWhateverTheCaseOfTheirAsciiLetters) {
    struct Case {
        const char *name;
        std::u16string_view section, key;
        bool found;
    };
    // Outer blanks are trimmed from the asked names, but a blank inside a name is part of it. Case
    // folding covers ASCII letters alone, so the full-width spelling is a different name.
    const Case kCases[] = {
        {"as spelt", u"Memo->Font", u"StyleBold", true},
        {"lower case", u"memo->font", u"stylebold", true},
        {"upper case", u"MEMO->FONT", u"STYLEBOLD", true},
        {"blanks around", u" Memo->Font ", u"\tStyleBold ", true},
        {"blank inside", u"Memo -> Font", u"StyleBold", false},
        {"full-width letters", u"Ｍｅｍｏ->Font", u"StyleBold", false},
    };
    const MemorySettingsStore ini =
        MemorySettingsStore::FromFileBytes("[Memo->Font]\n  StyleBold = 1\n");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.ValueExists(c.section, c.key), c.found);
        // Blanks around the key in the file are ignored, while the value is everything after the
        // equals sign, hence " 1" with its leading blank.
        EXPECT_EQ(ini.ReadString(c.section, c.key, u"none"), c.found ? u" 1" : u"none");
    }
}

TEST(MemorySettingsStore, AWriteKeepsTheSpellingItFindsAndAValueIsAllAfterTheFirstEquals) {
    // The key "k" ends at the first equals sign, so its value is " a=b " with the second sign and
    // both blanks. The line "=x" has no name, yet it must still be there when the bytes are
    // written.
    MemorySettingsStore ini = MemorySettingsStore::FromFileBytes(
        "[assembler]\nbcompactassembleflag=1\n  k = a=b \n=x\n[ASSEMBLER]\nmore=2\n");

    EXPECT_EQ(ini.ReadString(u"Assembler", u"k", u""), u" a=b ");
    EXPECT_EQ(ini.ReadInteger(u"Assembler", u"bCompactAssembleFlag", 0), 1);
    EXPECT_EQ(ini.ReadInteger(u"Assembler", u"More", 0), 2); // a section met twice is one
    ini.WriteBool(u"Assembler", u"bCompactAssembleFlag", false);
    // Only the part after the equals sign is replaced: "  k = a=b " becomes "  k =c", with the
    // indent, the lower-case name and the blank before the sign as they were.
    ini.WriteString(u"Assembler", u"K", u"c");

    EXPECT_EQ(ini.ToFileBytes(),
              "[assembler]\nbcompactassembleflag=0\n  k =c\n=x\n[ASSEMBLER]\nmore=2\n");
}

TEST(MemorySettingsStore, LinesKeepTheirOrderAndNewKeysGoToTheEndOfTheirSection) {
    MemorySettingsStore ini = MemorySettingsStore::FromFileBytes("; a learner's settings\n"
                                                                 "[MForm]\n"
                                                                 "Lang=JPN\n"
                                                                 "; the editor\n"
                                                                 "Memo=1\n"
                                                                 "\n"
                                                                 "[Memo]\n"
                                                                 "Color=-16777211\n"
                                                                 "a line of no known form\n"
                                                                 "[Empty]\n");
    // A new key goes after the last entry of its section and before the blank line that closes it,
    // so TimeFunction follows Memo=1 and the gap before [Memo] stays.
    ini.WriteInteger(u"MForm", u"TimeFunction", 0);
    ini.WriteInteger(u"memo", u"color", 5);
    ini.WriteString(u"Empty", u"x", u"1");
    // A section not yet in the file is added at the end, set off by a blank line.
    ini.WriteString(u"New", u"k", u"v");

    EXPECT_EQ(ini.ToFileBytes(), "; a learner's settings\n"
                                 "[MForm]\n"
                                 "Lang=JPN\n"
                                 "; the editor\n"
                                 "Memo=1\n"
                                 "TimeFunction=0\n"
                                 "\n"
                                 "[Memo]\n"
                                 "Color=5\n"
                                 "a line of no known form\n"
                                 "[Empty]\n"
                                 "x=1\n"
                                 "\n"
                                 "[New]\n"
                                 "k=v\n");
}

TEST(MemorySettingsStore, ReadsAByteOrderMarkCrLfAndBadBytesAndKeepsThemAsTheyWere) {
    // A byte order mark, Windows line ends and two bytes that are not valid UTF-8. The mark must
    // not hide the first section, and the carriage return must not become part of a value.
    const std::string bytes =
        "\xEF\xBB\xBF[MForm]\r\nLang=ENU\r\nBad=\xFF\xFEok\r\n; comment\r\n\r\n";
    const MemorySettingsStore ini = MemorySettingsStore::FromFileBytes(bytes);

    EXPECT_EQ(ini.ReadString(u"MForm", u"Lang", u""), u"ENU");
    // Each bad byte reads as one U+FFFD, but the store keeps the original bytes beside what it
    // reports, so the output below equals the input.
    EXPECT_EQ(ini.ReadString(u"MForm", u"Bad", u""), u"\uFFFD\uFFFDok");
    EXPECT_EQ(ini.ToFileBytes(), bytes);
    EXPECT_EQ(MemorySettingsStore::FromFileBytes("").ToFileBytes(), "");
}

TEST(MemorySettingsStore, EveryLineTheProgramDoesNotRewriteGoesBackByteForByte) {
    // An 8 KiB binary file: every byte value, NUL and lone CR included.
    std::string binary;
    // 37 is odd, so a run of 256 steps meets each byte value once; adding i / 256 shifts every
    // run, so the 32 runs differ from each other.
    for (int i = 0; i < 8192; ++i)
        binary += static_cast<char>((i * 37 + i / 256) & 0xFF);
    // These bytes are not valid UTF-8, so a store that decoded and encoded its comments again
    // would damage them.
    const std::string sjisComment = "; \x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x81\x83\x82";
    struct Case {
        const char *name;
        std::string bytes;
        std::function<void(MemorySettingsStore &)> write;
        std::string expected;
    };
    // Added lines take the line end the file uses, CR LF in the first case. Writing back a value
    // exactly as it was read leaves its raw bytes alone, although the reader saw replacement
    // characters. A last line without an end gets one before something is added after it; the
    // binary case therefore shows two line feeds, one to end the line and one for the blank line
    // before [New].
    const Case kCases[] = {
        {"ShiftJisCommentCrLf", "[Memo]\r\n" + sjisComment + "\r\nColor=5\r\n",
         [](MemorySettingsStore &ini) {
             ini.WriteInteger(u"Memo", u"Color", 7);
             ini.WriteString(u"MForm", u"Lang", u"JPN");
         },
         "[Memo]\r\n" + sjisComment + "\r\nColor=7\r\n\r\n[MForm]\r\nLang=JPN\r\n"},
        {"ValueOfOtherBytesCarried", "[InOutMacro]\nIN_EditText=\x82\xA0\n",
         [](MemorySettingsStore &ini) {
             ini.WriteString(u"InOutMacro", u"IN_EditText",
                             ini.ReadString(u"InOutMacro", u"IN_EditText", u""));
         },
         "[InOutMacro]\nIN_EditText=\x82\xA0\n"},
        {"LastLineWithoutEnd", "[A]\na=1",
         [](MemorySettingsStore &ini) { ini.WriteInteger(u"A", u"b", 2); }, "[A]\na=1\nb=2\n"},
        {"Binary", binary, [](MemorySettingsStore &ini) { ini.WriteString(u"New", u"k", u"v"); },
         binary + "\n\n[New]\nk=v\n"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore ini = MemorySettingsStore::FromFileBytes(c.bytes);
        c.write(ini);
        EXPECT_EQ(ini.ToFileBytes(), c.expected);
    }
}

TEST(MemorySettingsStore, ALineBreakInAValueCannotMakeKeysOfItsOwn) {
    MemorySettingsStore ini;
    // Written out as it is, this value would end its line early and bring in a section and a key
    // of its own. Each inner break character becomes a blank, so CR LF leaves two, and the break
    // at the end leaves nothing.
    ini.WriteString(u"InOutMacro", u"IN_EditText", u"a\n[MForm]\r\nLang=JPN\n");

    const MemorySettingsStore read = MemorySettingsStore::FromFileBytes(ini.ToFileBytes());

    EXPECT_EQ(read.ReadString(u"InOutMacro", u"IN_EditText", u""), u"a [MForm]  Lang=JPN");
    EXPECT_FALSE(read.ValueExists(u"MForm", u"Lang"));
}

TEST(MemorySettingsStore, NumbersAndBooleansFollowOneRule) {
    struct Case {
        std::optional<std::u16string> text;
        int integer;
        bool boolean;
    };
    // The defaults are 7 and true, so a row with both shows the text was refused or missing.
    // Blanks around a number and a sign are accepted; "12x", "0x10" and the word "true" are not
    // numbers. A boolean is read by the same rule, with nonzero as true: 2 gives true and 0 gives
    // false.
    const Case kCases[] = {
        {u"12", 12, true},  {u" -3 ", -3, true},     {u"+5", 5, true},   {u"0", 0, false},
        {u"2", 2, true},    {u"12x", 7, true},       {u"0x10", 7, true}, {u"", 7, true},
        {u"true", 7, true}, {std::nullopt, 7, true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.text ? U16ToUtf8(*c.text) : "missing");
        MemorySettingsStore ini;
        // A row without text writes nothing, so the key is truly missing and not just empty.
        if (c.text)
            ini.WriteString(u"S", u"k", *c.text);
        EXPECT_EQ(ini.ReadInteger(u"S", u"k", 7), c.integer);
        EXPECT_EQ(ini.ReadBool(u"S", u"k", true), c.boolean);
    }
    MemorySettingsStore ini;
    ini.WriteBool(u"S", u"on", true);
    ini.WriteBool(u"S", u"off", false);
    EXPECT_EQ(ini.ToFileBytes(), "[S]\non=1\noff=0\n");
}

TEST(MemorySettingsStore, ListsDeletesAndFindsTheKeysOfASection) {
    // The section comes twice, in different case, and the key 0 stands in both parts. The listing
    // treats them as one section and names 0 once, at its first place.
    MemorySettingsStore ini = MemorySettingsStore::FromFileBytes(
        "[OpenMenuItems]\n0=a\n1=b\n[Other]\nx=1\n[openmenuitems]\n2=c\n0=again\n");

    EXPECT_EQ(ini.ReadSection(u"OpenMenuItems"), (std::vector<std::u16string>{u"0", u"1", u"2"}));
    EXPECT_TRUE(ini.ReadSection(u"Nowhere").empty());
    EXPECT_TRUE(ini.ValueExists(u"openmenuitems", u"2"));
    EXPECT_FALSE(ini.ValueExists(u"OpenMenuItems", u"3"));
    EXPECT_FALSE(ini.ValueExists(u"Nowhere", u"0"));

    // Both lines of the key must go. Removing just the first would let the value "again" from the
    // second part come to light.
    ini.DeleteKey(u"OpenMenuItems", u"0");
    // Deleting a key that is not there changes nothing.
    ini.DeleteKey(u"OpenMenuItems", u"9");

    EXPECT_EQ(ini.ReadSection(u"OpenMenuItems"), (std::vector<std::u16string>{u"1", u"2"}));
    EXPECT_EQ(ini.ReadString(u"OpenMenuItems", u"0", u"gone"), u"gone");
    EXPECT_EQ(ini.ToFileBytes(), "[OpenMenuItems]\n1=b\n[Other]\nx=1\n[openmenuitems]\n2=c\n");
}

/// Puts the process in a time zone and back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) {
        // The value is copied before setenv, which may make the pointer from getenv invalid.
        if (const char *old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Restores or removes TZ and calls tzset again, so that the C library's conversions follow the
    // old zone once more and later tests are not affected.
    ~ScopedTimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // With a copy, the zone would be put back twice.
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    std::optional<std::string> old_;
};

TEST(MemorySettingsStore, TheMomentIsWrittenInLocalTime) {
    ScriptedClock clock;
    clock.wall = std::chrono::seconds(1709618828); // 2024-03-05 06:07:08 UTC
    ScopedService<Clock> clockSlot(clock);
    // In a POSIX zone string the number is what is added to local time to reach UTC, so "JST-9"
    // lies nine hours ahead: 06:07:08 UTC becomes 15:07:08.
    const std::pair<const char *, const char16_t *> kZones[] = {
        {"UTC0", u"2024-03-05 06:07:08"},
        {"JST-9", u"2024-03-05 15:07:08"},
    };
    for (const auto &[zone, text] : kZones) {
        SCOPED_TRACE(zone);
        // Must stand before the write, since the zone in force at that moment decides the text. It
        // is undone at the end of each pass.
        ScopedTimeZone tz(zone);
        MemorySettingsStore ini;
        ini.WriteDateTime(u"Last", u"Date Time");
        EXPECT_EQ(ini.ReadString(u"Last", u"Date Time", u""), text);
    }
}

} // namespace
} // namespace orvanta
