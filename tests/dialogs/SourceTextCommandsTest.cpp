// The capitals commands on the window's editor, and the right-trimmed loading of a file.

#include "SourceFilesFixture.h"

#include "support/TestSupport.h"

namespace orvanta::test {
namespace {

using Names = std::vector<std::u16string>;

class SourceTextCommandsTest : public SourceFilesTest {
protected:
    // SetLines replaces whatever text the window opened with, so the expected lists below are the
    // whole editor.
    TMForm &OpenOn(const Names &lines) {
        TMForm &f = Open();
        f.Memo.SetLines(lines);
        return f;
    }
};

TEST_F(SourceTextCommandsTest, TheCaretsLineComesInCapitals) {
    TMForm &f = OpenOn({u"main\tstart", u"\tld gr1,='abc' ; load gr1", u"\tret", u"\tend"});
    // The position is column, then line, both from 0: this is the second line, the only one that
    // may change.
    f.SetCaretPos({3, 1});
    ASSERT_TRUE(f.ALineUpperCaseAction.Execute());
    EXPECT_EQ(f.Memo.Lines(),
              (Names{u"main\tstart", u"\tLD GR1,='abc' ; load gr1", u"\tret", u"\tend"}));
    EXPECT_EQ(f.GetCaretPos(), (TCaretPos{3, 1}));
    EXPECT_TRUE(f.Memo.Modified());
    EXPECT_TRUE(f.UndoMenuItem.Enabled());
}

TEST_F(SourceTextCommandsTest, EveryLineComesInCapitalsAndTheTextsBlankEndGoes) {
    // The first line's trailing blank must survive, because only the end of the whole text is
    // trimmed. The last two lines, one empty and one of blanks, disappear.
    const Names typed{
        u"main\tstart ", u"\tlad gr2,'It''s'", u"  ; x", u"\tret", u"\tend", u"", u"  "};
    TMForm &f = OpenOn(typed);
    f.SetCaretPos({2, 1});
    ASSERT_TRUE(f.AllLineUpperCaseAction.Execute());
    EXPECT_EQ(f.Memo.Lines(),
              (Names{u"MAIN\tSTART ", u"\tLAD GR2,'It''s'", u"  ; x", u"\tRET", u"\tEND"}));
    EXPECT_EQ(f.GetCaretPos(), (TCaretPos{2, 1}));
    EXPECT_TRUE(f.UndoMenuItem.Enabled());
    // The whole conversion is one step: one Undo gives every line back as typed.
    f.Memo.Undo();
    EXPECT_EQ(f.Memo.Lines(), typed);
}

TEST_F(SourceTextCommandsTest, TheCapitalsWaitWhileAProgramRuns) {
    TMForm &f = Open();
    Type(CountDown());
    // The program must be under way before the commands are tried, hence the start and one step
    // first.
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.RunOneStepAction.Execute());
    f.Memo.SetLines({u"\tld gr1,0"});
    // The handlers are called directly, not through their actions, so the refusal has to come from
    // the handlers themselves and not from a disabled action.
    f.ALineUpperCaseActionExecute();
    f.AllLineUpperCaseActionExecute();
    EXPECT_EQ(f.Memo.Lines(), Names{u"\tld gr1,0"});
}

TEST_F(SourceTextCommandsTest, LoadingRightTrimmedKeepsIdeographicBlanks) {
    TMForm &f = Open();
    // The bytes E3 80 80 are U+3000 in UTF-8, which stays. The blank and the control character 01
    // after RET go, and the line of tabs and blanks stays as an empty line.
    Put("t.txt", "\t \t\n; a\xE3\x80\x80\n\tRET \x01\n");
    const SourceFileError error = MainForm.LoadFromFileTrimRight(f.Memo, At("t.txt"));
    EXPECT_FALSE(error.Failed());
    EXPECT_EQ(f.Memo.Lines(), (Names{u"", u"; a\u3000", u"\tRET"}));
    // A failed load must leave the editor's text alone, so it gets a known line before the missing
    // file is tried.
    f.Memo.SetLines({u"kept"});
    EXPECT_EQ(MainForm.LoadFromFileTrimRight(f.Memo, At("none.txt")).fault,
              SourceFileFault::NotFound);
    EXPECT_EQ(f.Memo.Lines(), Names{u"kept"});
}

} // namespace
} // namespace orvanta::test
