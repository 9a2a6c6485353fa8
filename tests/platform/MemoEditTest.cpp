// The editor's model without a widget: its caret, and the edits the user can take back, each one
// step of the editor's history.

#include "support/TestSupport.h"

#include "platform/components/TMemo.h"

namespace orvanta {
namespace {

TEST(MemoCaret, LineAndColumnOfEveryIndexCountOneCharacterPerLineBreak) {
    TMemo memo(u"Memo");
    memo.SetLines({u"ab", u"", u"cde"});
    struct Case {
        int index;
        TMemoPos pos;
    };
    const Case kCases[] = {{0, {0, 0}}, {2, {0, 2}}, {3, {1, 0}},
                           {4, {2, 0}}, {7, {2, 3}}, {99, {2, 3}}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(memo.PosOfIndex(c.index), c.pos);
    }
}

TEST(MemoCaret, StandsAtTheEndTheSelectionWasMadeTowards) {
    TMemo memo(u"Memo");
    memo.SetLines({u"abc", u"def"});
    memo.SetSelection(1, 4);
    EXPECT_EQ(memo.CaretPos(), (TMemoPos{1, 1}));
    memo.SetSelection(1, 4, true);
    EXPECT_EQ(memo.CaretPos(), (TMemoPos{0, 1}));
    EXPECT_EQ(memo.SelText(), u"bc\nd");
}

TEST(MemoEdit, AnEditIsOneStepAndUndoBringsBackTextAndSelection) {
    TMemo memo(u"Memo");
    memo.SetLines({u"LD GR1,A", u"RET"});
    memo.SetSelection(3, 3);
    EXPECT_FALSE(memo.CanUndo());
    memo.EditLines({u"\tLD GR1,A", u"\tRET"}, 0, 0);
    EXPECT_EQ(memo.Lines(), (std::vector<std::u16string>{u"\tLD GR1,A", u"\tRET"}));
    EXPECT_TRUE(memo.Modified());
    EXPECT_TRUE(memo.CanUndo());
    memo.Undo();
    EXPECT_EQ(memo.Lines(), (std::vector<std::u16string>{u"LD GR1,A", u"RET"}));
    EXPECT_EQ(memo.SelStart(), 3);
    EXPECT_EQ(memo.SelLength(), 3);
    EXPECT_FALSE(memo.Modified());
    EXPECT_FALSE(memo.CanUndo());
}

TEST(MemoEdit, TheSameTextMakesNoStepAndANewTextForgetsTheSteps) {
    TMemo memo(u"Memo");
    memo.SetLines({u"a"});
    // An edit to equal text is dropped before the history sees it, even though it names a
    // selection of its own.
    memo.EditLines({u"a"}, 1, 0);
    EXPECT_FALSE(memo.CanUndo());
    memo.EditLines({u"b"}, 1, 0);
    EXPECT_TRUE(memo.CanUndo());
    memo.SetLines({u"c"});
    EXPECT_FALSE(memo.CanUndo());
}

TEST(MemoEdit, AWidgetIsHandedTheOneRangeThatChanged) {
    struct Case {
        const char *name;
        std::vector<std::u16string> before, after;
        TMemoEdit edit;
    };
    // An edit is a start index, a count of characters removed and the text put there. "a\nb\nc" to
    // "a\nc" shares the prefix "a\n", so two characters go at index 2. ";x\ny\nz" to "x\n;y\nz"
    // shares no prefix but the tail "y\nz", so the first three characters are replaced by "x\n;".
    const Case kCases[] = {
        {"OneCharacterAdded", {u"LD", u"RET"}, {u"LD", u"\tRET"}, {3, 0, u"\t"}},
        {"ALineRemoved", {u"a", u"b", u"c"}, {u"a", u"c"}, {2, 2, u""}},
        {"TwoLinesRewritten", {u";x", u"y", u"z"}, {u"x", u";y", u"z"}, {0, 3, u"x\n;"}},
        {"AppendedAtTheEnd", {u"a"}, {u"a", u""}, {1, 0, u"\n"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TMemo memo(u"Memo");
        memo.SetLines(c.before);
        std::vector<TMemoEdit> edits;
        // Attached after SetLines, so the list holds just what EditLines reports.
        memo.OnEdit = [&edits](const TMemoEdit &e, int, int) { edits.push_back(e); };
        memo.EditLines(c.after, 0, 0);
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_EQ(edits[0], c.edit);
        EXPECT_EQ(memo.Lines(), c.after);
    }
}

TEST(MemoEdit, ReplacingTheSelectionPutsTheCaretAfterTheNewText) {
    TMemo memo(u"Memo");
    memo.SetLines({u"LD GR1,A"});
    memo.SetSelection(3, 3);
    // "GR1" at index 3 gives way to five characters, the line break counted as one, so the caret
    // lands at 3 + 5 = 8, after the "X" on the new line.
    memo.ReplaceSelection(u"GR2\nX");
    EXPECT_EQ(memo.Lines(), (std::vector<std::u16string>{u"LD GR2", u"X,A"}));
    EXPECT_EQ(memo.SelStart(), 8);
    EXPECT_EQ(memo.SelLength(), 0);
    memo.Undo();
    EXPECT_EQ(memo.Lines(), (std::vector<std::u16string>{u"LD GR1,A"}));
}

} // namespace
} // namespace orvanta
