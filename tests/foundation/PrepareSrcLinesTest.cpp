/*
 * Checks how the editor's lines are made ready for the assembler: they are trimmed at the end, cut
 * to the row size and freed of comment lines, and empty lines at the end are dropped. The result
 * has at least one line.
 */
#include "support/TestSupport.h"

#include "foundation/PrepareSrcLines.h"

#include <string>
#include <vector>

namespace orvanta {
namespace {

using Lines = std::vector<std::u16string>;

TEST(PrepareSrcLines, TrimsCutsAndDropsCommentsAndTrailingEmptyLines) {
    const std::u16string long120(120, u'A');
    struct Case {
        const char *name;
        Lines editor;
        Lines prepared;
    };
    // A comment behind code stays. A comment line indented by four blanks leaves those blanks, so
    // it is not empty and survives even at the end. The full-width space is not trimmed, though
    // the blank and tab behind it are.
    const Case kCases[] = {
        {"ProgramWithComments",
         {u"MAIN\tSTART  ", u"; c", u"\t;c", u"    ;note", u"\tLD\tGR1,A ;x", u"", u"\tRET",
          u"\tEND", u"", u"  "},
         {u"MAIN\tSTART", u"", u"", u"    ", u"\tLD\tGR1,A ;x", u"", u"\tRET", u"\tEND"}},
        {"LongLineKeeps99", {long120}, {std::u16string(99, u'A')}},
        {"FullWidthSpaceSurvivesTrim", {u"\tRET\u3000 \t"}, {u"\tRET\u3000"}},
        {"ControlCharactersAreTrimmed", {u"\tRET\r\x01"}, {u"\tRET"}},
        {"IndentedCommentLastKeepsItsBlanks", {u"\tRET", u"    ;x"}, {u"\tRET", u"    "}},
        {"NoLinesGiveOneEmptyLine", {}, {u""}},
        {"OnlyCommentsGiveOneEmptyLine", {u";a", u" ;b", u";c"}, {u""}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrepareSrcLines(c.editor), c.prepared);
    }
}

TEST(PrepareSrcLines, CutKeepsOneCharacterLessThanTheRow) {
    const Lines cut = CutMoziKazuALine({std::u16string(100, u'B'), u"LD"}, 100);
    EXPECT_EQ(cut, (Lines{std::u16string(99, u'B'), u"LD"}));
}

TEST(PrepareSrcLines, CutWidthAboveOneHundredCountsAsOneHundred) {
    struct Case {
        const char *name;
        int width;
        std::size_t kept;
    };
    // The length kept is the width, at most 100, less one: 50 keeps 49, 101 keeps 99 and 1 keeps
    // nothing.
    const Case kCases[] = {
        {"Fifty", 50, 49},          {"NinetyNine", 99, 98}, {"OneHundred", 100, 99},
        {"OneHundredOne", 101, 99}, {"Huge", 100000, 99},   {"One", 1, 0},
    };
    const std::u16string line(150, u'C');
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const Lines cut = CutMoziKazuALine({line, u"LD"}, c.width);
        // The short line is cut by the same rule. It stays whole where more than two characters
        // are kept, and at width 1 it becomes empty but remains in the list.
        EXPECT_EQ(cut, (Lines{line.substr(0, c.kept), std::u16string(u"LD").substr(0, c.kept)}));
    }
}

} // namespace
} // namespace orvanta
