// The capitals commands and the right-trimmed loading as text: what a line or the whole text
// becomes.
#include "support/TestSupport.h"

#include "dialogs/SourceTextOps.h"

#include <string>
#include <vector>

namespace orvanta {
namespace {

using Lines = std::vector<std::u16string>;

// Walks the borders between code, constant and comment. In "dc 'a''b',x ; c" the doubled
// apostrophe stays within the constant, the next single one closes it, so x becomes X while the c
// after the semicolon stays small.
TEST(UpperCaseCodePart, CapitalsOnlyTheCodeOutsideConstantsAndComments) {
    struct Case {
        const char *name;
        std::u16string line;
        std::u16string capitals;
    };
    // Accented and full-width letters come back unchanged, and an apostrophe without its partner
    // protects the rest of the line.
    const Case kCases[] = {
        {"LiteralAndComment", u"ld gr1,='abc' ; load gr1", u"LD GR1,='abc' ; load gr1"},
        {"DoubledApostropheKeepsConstantOpen", u"lad gr2,'It''s'", u"LAD GR2,'It''s'"},
        {"CodeAfterClosedConstant", u"dc 'a''b',x ; c", u"DC 'a''b',X ; c"},
        {"BlanksThenComment", u"  ; x", u"  ; x"},
        {"FirstColumnComment", u";ld gr1", u";ld gr1"},
        {"TabThenCode", u"\tld", u"\tLD"},
        {"UnclosedConstantRunsToTheEnd", u"dc 'abc", u"DC 'abc"},
        {"SemicolonInsideConstant", u"dc ';a' ; b", u"DC ';a' ; b"},
        {"FullWidthLetters", u"ｌｄ", u"ｌｄ"},
        {"AccentedAndDigitsStay", u"label1 dc 5 é", u"LABEL1 DC 5 é"},
        {"Empty", u"", u""},
        {"BlanksOnly", u"   ", u"   "},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpperCaseCodePart(c.line), c.capitals);
    }
}

TEST(UpperCaseAllLines, TrimsTheTextsEndThenCapitalsEveryLine) {
    struct Case {
        const char *name;
        Lines lines;
        Lines capitals;
    };
    // Empty and blank lines at the end go first, then the blanks of the line that is now last:
    // "\tend  " gives "\tEND". Earlier lines keep their trailing blanks. U+3000 counts as text, so
    // it stops the trimming.
    const Case kCases[] = {
        {"TrailingEmptyLinesAndBlanksGo",
         {u"main start ", u"\tret\t; back ", u"\tend  ", u"", u" \t"},
         {u"MAIN START ", u"\tRET\t; back ", u"\tEND"}},
        {"IdeographicBlankIsNoTrailingBlank", {u"\tend\u3000"}, {u"\tEND\u3000"}},
        {"OnlyBlanksLeaveNoLine", {u"  ", u"", u"\t"}, {}},
        {"NoLines", {}, {}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpperCaseAllLines(c.lines), c.capitals);
    }
}

// Unlike UpperCaseAllLines, this trims each line by itself and drops none: five lines go in and
// five come out, two of them empty. The control characters 01 and 1F at a line's end go like
// blanks.
TEST(TrimRightEachLine, DropsTrailingBlanksAndControlsButNotTheIdeographicBlank) {
    EXPECT_EQ(TrimRightEachLine({u"\tLD GR1,A  \t", u" \t \t", u"; 注\u3000", u"A\x01\x1F", u""}),
              (Lines{u"\tLD GR1,A", u"", u"; 注\u3000", u"A", u""}));
}

} // namespace
} // namespace orvanta
