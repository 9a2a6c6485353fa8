// Typed numbers read back as the go-to-address, find-value and initial-value dialogs read them:
// the cleaned text, the value with its verdict label, the edit box rewritten, a stored value's
// text in its format.
#include "support/TestSupport.h"

#include "ui/NumberEntry.h"

namespace orvanta::test {
namespace {

// Checks the functions that turn typed text into a number and a number into text, each with a
// table of inputs and exact results. The text is first normalized to what the conversion can read;
// the label functions then give a 32-bit value and a message, while GetValOfEdit cuts the value to
// 16 bits and writes it back into its box. FormatIniVal goes the other way, from a value and a
// format number to text, and may change the record it is given.
TEST(NormValStr, KeepsOnlyWhatTheConversionReads) {
    struct Case {
        const char *name;
        std::u16string text;
        std::u16string normed;
    };
    // The first # becomes 0x and drops what stood before it; a later one turns into a blank, so
    // #1#2 gives "0x1 2". Other unreadable characters are blanked one for one, which keeps the
    // rest from running together.
    const Case kCases[] = {
        {"SharpBecomes0x", u"#2F", u"0x2F"},
        {"TwoSharps", u"#1#2", u"0x1 2"},
        {"TextBeforeSharpDropped", u"abc#12", u"0x12"},
        {"HexPrefixKept", u"0X002f", u"0X002f"},
        {"SignBlanked", u"-5", u" 5"},
        {"NotTrimmed", u" 47 ", u" 47 "},
        {"Empty", u"", u""},
        {"FullWidthAndControl", u"1２\t3", u"1  3"},
        {"MemoryCell", u" 'A': #0041:    65:    +65: ", u"0x0041     65      65  "},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormValStr(c.text), c.normed);
    }
}

TEST(StrToValWithLabel, ReadsTheValueAndSaysWhereReadingStopped) {
    const std::u16string done = u"：　１０進数に変換済み";
    const std::u16string stopped = u"： の文字は数値に変換できない。";
    struct Case {
        const char *name;
        std::u16string text;
        std::int32_t value;
        std::u16string label;
    };
    // The label starts with the value, or with the character that stopped the reading. In 09 the
    // leading 0 means octal, so the 9 stops it at 0; in 12G the G was blanked before, so the label
    // names a blank.
    const Case kCases[] = {
        {"Sharp", u"#2F", 47, u"47" + done},
        {"Hex0X", u"0X002f", 47, u"47" + done},
        {"Decimal", u" 125 ", 125, u"125" + done},
        {"Octal", u"017", 15, u"15" + done},
        {"OctalStopsAtNine", u"09", 0, u"9" + stopped},
        {"BlankedLetter", u"12G", 12, u" " + stopped},
        {"SignDropped", u"-5", 5, u"5" + done},
        {"Saturates", u"99999999999", 2147483647, u"2147483647" + done},
        {"NoDigit", u"abc", 0, u"a" + stopped},
        {"BarePrefix", u"0x", 0, u"x" + stopped},
        {"Empty", u"", 0, u"unchanged"},
        {"Blanks", u"   ", 0, u"unchanged"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        TLabel label(u"MsgLabel");
        // A marker text, since empty and blank input must leave the caption as it was.
        label.SetCaption(u"unchanged");
        EXPECT_EQ(StrToValWithLabel(c.text, label), c.value);
        EXPECT_EQ(label.Caption(), c.label);
    }
}

TEST(EditToValWithLabel, TrimsTheBoxFirst) {
    TEdit edit(u"AdrEdit");
    TLabel label(u"MsgLabel");
    edit.SetText(u"  #00FF\t");
    EXPECT_EQ(EditToValWithLabel(edit, label), 255);
    EXPECT_EQ(edit.Text(), u"#00FF");
    EXPECT_EQ(label.Caption(), U("255：　１０進数に変換済み"));
}

TEST(GetValOfEdit, ReadsAWordAndRewritesTheBox) {
    struct Case {
        const char *name;
        std::u16string typed;
        std::int32_t value;
        std::u16string shown;
    };
    // Values keep their low 16 bits: 70000 - 65536 = 4464, and 0x12345 becomes 0x2345 = 9029. A 0X
    // anywhere picks the hexadecimal form, so "1 0X5" reads as 1 but is shown as 0x0001.
    const Case kCases[] = {
        {"Sharp", u" #1a ", 26, u"#001A"},
        {"SharpSaturates", u"#FFFFFFFFF", 65535, u"#FFFF"},
        {"DecimalCut", u"70000", 4464, u"4464"},
        {"HexCut", u"0x12345", 9029, u"0x2345"},
        {"HexAnywhere", u"1 0X5", 1, u"0x0001"},
        {"MinusOne", u"-1", 65535, u"65535"},
        {"NoNumber", u"abc", 0, u"0"},
        {"Empty", u"", 0, u"0"},
        {"Saturates", u"99999999999", 65535, u"65535"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        TEdit edit(u"MryValEdit");
        edit.SetText(c.typed);
        EXPECT_EQ(GetValOfEdit(edit), c.value);
        EXPECT_EQ(edit.Text(), c.shown);
    }
}

TEST(FormatIniVal, GivesTheTextOfTheFormatAndCorrectsAnUnknownOne) {
    struct Case {
        const char *name;
        std::int32_t value;
        std::int32_t format;
        std::u16string text;
    };
    // Format 100 is decimal, 160 has the prefix 0x and 161 the #. Hexadecimal is padded to four
    // digits but not cut: 0x12345 keeps five and -1 shows eight.
    const Case kCases[] = {
        {"Decimal", 255, 100, u"255"},     {"NegativeDecimal", -3, 100, u"-3"},
        {"Hex0x", 255, 160, u"0x00FF"},    {"Sharp", 255, 161, u"#00FF"},
        {"Wide", 0x12345, 161, u"#12345"}, {"Negative", -1, 160, u"0xFFFFFFFF"},
    };
    const EditData kept{u"kept", 7, 161};
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EditData record = kept;
        EXPECT_EQ(FormatIniVal(record, c.value, c.format), c.text);
        EXPECT_EQ(record, kept);
    }
    EditData record = kept;
    // 7 is no known format: the text comes without a prefix, and the record takes over text and
    // value with its format set to 160.
    EXPECT_EQ(FormatIniVal(record, 255, 7), u"00FF");
    EXPECT_EQ(record, (EditData{u"00FF", 255, 160}));
}

} // namespace
} // namespace orvanta::test
