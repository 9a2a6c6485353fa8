// Find and replace: the search over a text in each direction and case, whole words, replacing
// every hit, and the dialog on the whole window (Enter finds, F3 goes on, Esc closes, one undo
// takes back a Replace All, closing Replace saves a text that has a file and asks no name for one
// without, nothing is replaced while a program runs).

#include "HelpTables.h"
#include "WindowFixture.h"

#include "support/TempFolder.h"

#include "platform/FileDialogs.h"
#include "ui/TFindReplaceForm.h"
#include "ui/TFindReplaceFormTexts.h"
#include "ui/TextSearch.h"

#include <filesystem>

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

TEST(TextSearch, FindsTheHitAfterOrBeforeAPlaceInEitherCaseOrAsAWord) {
    const std::u16string text = u"LD GR1,A\nld gr1,GR10\nST GR1,B";
    struct Case {
        const char *name;
        std::u16string pattern;
        int from;
        TextSearchOptions options;
        int at;
    };
    const Case kCases[] = {
        {"DownFromTheStart", u"GR1", 0, {}, 3},
        {"DownAfterTheFirst", u"GR1", 6, {}, 12},
        {"AnyCase", u"GR1", 6, {false, false, true}, 12},
        {"ExactCase", u"GR1", 6, {true, false, true}, 16},
        {"WholeWordSkipsGR10", u"GR1", 13, {false, true, true}, 24},
        {"UpEndsAtThePlace", u"GR1", 15, {false, false, false}, 12},
        {"UpBeforeTheFirst", u"GR1", 5, {false, false, false}, -1},
        {"NoneAfterTheLast", u"GR1", 25, {}, -1},
        {"EmptyPattern", u"", 0, {}, -1},
        {"LongerThanTheText", text + u"X", 0, {}, -1},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindInText(text, c.pattern, c.from, c.options), c.at);
    }
}

TEST(TextSearch, ReplacesEveryHitOnceAndCountsThem) {
    int count = 0;
    EXPECT_EQ(ReplaceAllInText(u"A a AB", u"A", u"AA", {}, count), u"AA AA AAB");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ReplaceAllInText(u"A a AB", u"A", u"", {true, true, true}, count), u" a AB");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ReplaceAllInText(u"xyz", u"q", u"r", {}, count), u"xyz");
    EXPECT_EQ(count, 0);
}

/// The window with a small program in the editor, the caret at its start.
class FindTest : public WindowTest {
protected:
    FindTest() : f(Open()) {
        f.Memo.SetLines(kProgram);
        f.Memo.SetSelection(0, 0);
        f.Memo.SetFocus();
    }
    TFindReplaceForm &Dialog() { return f.FindReplaceDialog(); }
    /// The selection as (line, column) of its start and its length.
    std::tuple<int, int, int> Selected() const {
        const TMemoPos at = f.Memo.PosOfIndex(f.Memo.SelStart());
        return {at.Line, at.Col, f.Memo.SelLength()};
    }

    const Lines kProgram{u"MAIN\tSTART", u"\tLD\tGR1,A", u"\tADDA\tGR1,GR2",
                         u"\tRET",       u"A\tDC\t1",    u"\tEND"};
    TMForm &f;
};

TEST_F(FindTest, FindSelectsTheNextHitEnterAndF3GoOnAndABoxSaysWhenNoneIsLeft) {
    ASSERT_TRUE(f.SearchFind1.Execute());
    ASSERT_TRUE(Dialog().Visible());
    EXPECT_FALSE(Dialog().ReplaceButton.Visible());
    EXPECT_EQ(Dialog().Caption(), u"検索");
    Dialog().FindEdit.ReportText(u"gr1");
    ASSERT_TRUE(Dialog().PressKey(vkReturn));
    EXPECT_EQ(Selected(), std::make_tuple(1, 4, 3));
    ASSERT_TRUE(f.SearchFindNext1.Execute());
    EXPECT_EQ(Selected(), std::make_tuple(2, 6, 3));
    // Closed, F3 still goes on from the selection.
    ASSERT_TRUE(Dialog().PressKey(vkEscape));
    EXPECT_FALSE(Dialog().Visible());
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    ASSERT_TRUE(f.SearchFindNext1.Execute());
    EXPECT_EQ(Selected(), std::make_tuple(2, 6, 3));
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, u"「gr1」が見つかりません。");
    // Upwards from there.
    Dialog().DirectionRadioGroup.SetItemIndex(0);
    ASSERT_TRUE(f.SearchFindNext1.Execute());
    EXPECT_EQ(Selected(), std::make_tuple(1, 4, 3));
    EXPECT_TRUE(f.Memo.CaretAtStart());
}

TEST_F(FindTest, F3WithNothingSoughtOpensTheDialogWithTheSelectedWord) {
    f.Memo.SetSelection(f.Memo.LineStartIndex(2) + 1, 4);
    ASSERT_TRUE(f.SearchFindNext1.Execute());
    ASSERT_TRUE(Dialog().Visible());
    EXPECT_EQ(Dialog().FindEdit.Text(), u"ADDA");
    Dialog().Close();
    f.MenuItemOf(u"FindOptionMenuItem").Click();
    EXPECT_TRUE(Dialog().Visible());
}

TEST_F(FindTest, ReplaceAllIsOneUndoStepAndReplaceGoesHitByHit) {
    ASSERT_TRUE(f.SearchReplace1.Execute());
    EXPECT_EQ(Dialog().Caption(), u"置換");
    EXPECT_TRUE(Dialog().ReplaceAllButton.Visible());
    Dialog().FindEdit.ReportText(u"GR1");
    Dialog().ReplaceEdit.ReportText(u"GR2");
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Dialog().ReplaceAllButton.Click();
    EXPECT_EQ(f.Memo.Lines()[1], u"\tLD\tGR2,A");
    EXPECT_EQ(f.Memo.Lines()[2], u"\tADDA\tGR2,GR2");
    EXPECT_EQ(Boxes().TakeCalls().at(0).text, u"2 箇所を置換しました。");
    f.Memo.SetFocus(); // back in the editor, Ctrl+U
    ASSERT_TRUE(f.EditUndo1.Execute());
    EXPECT_EQ(f.Memo.Lines(), kProgram);

    // Replace: the first press finds, each next one replaces the selected hit and finds on.
    f.Memo.SetSelection(0, 0);
    Dialog().ReplaceButton.Click();
    EXPECT_EQ(Selected(), std::make_tuple(1, 4, 3));
    Dialog().ReplaceButton.Click();
    EXPECT_EQ(f.Memo.Lines()[1], u"\tLD\tGR2,A");
    EXPECT_EQ(Selected(), std::make_tuple(2, 6, 3));
    EXPECT_EQ(f.Memo.Lines()[2], u"\tADDA\tGR1,GR2");
}

TEST_F(FindTest, ClosingReplaceSavesATextWithAFileAndAsksNoNameForOneWithout) {
    // The current folder is a folder of the test's own, so that File New names a file that is
    // not there.
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "a.txt";
    TMForm::CurrentDirSource = [&folder] { return U(folder.Path().string()); };
    ScriptedFileDialogs dialogs;
    ScopedService<FileDialogs> dialogsSlot(dialogs);
    WriteBytes(file.string(), "old\n");
    (void)f.SetFileNameAtPresent(U(file.string()));
    f.Memo.SetModified(true);

    ASSERT_TRUE(f.SearchFind1.Execute());
    ASSERT_TRUE(Dialog().PressKey(vkEscape));
    EXPECT_EQ(ReadBytes(file.string()), "old\n");
    ASSERT_TRUE(f.SearchReplace1.Execute());
    Dialog().CloseButton.Click();
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_EQ(ReadBytes(file.string()),
              "MAIN\tSTART\n\tLD\tGR1,A\n\tADDA\tGR1,GR2\n\tRET\nA\tDC\t1\n\tEND\n");
    EXPECT_FALSE(f.Memo.Modified());

    // Ctrl+N, a program, Replace All and its box, then Esc: no dialog asks for a name.
    ASSERT_TRUE(f.FileNew1Action.Execute());
    Type({"MAIN\tSTART", "\tLD\tGR1,A", "\tRET", "A\tDC\t1", "\tEND"});
    ASSERT_TRUE(f.SearchReplace1.Execute());
    Dialog().FindEdit.ReportText(u"GR1");
    Dialog().ReplaceEdit.ReportText(u"GR2");
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Dialog().ReplaceAllButton.Click();
    ASSERT_EQ(Boxes().TakeCalls().size(), 1u);
    ASSERT_TRUE(Dialog().PressKey(vkEscape));
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_TRUE(dialogs.TakeCalls().empty());
    EXPECT_TRUE(Boxes().TakeCalls().empty());
    EXPECT_EQ(f.Memo.Lines()[1], u"\tLD\tGR2,A");
    EXPECT_TRUE(f.Memo.Modified());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SRC"));

    // The main window's page of each language tells it, naming the dialog by its caption.
    for (const Language lang : {Language::English, Language::Japanese}) {
        const std::string said =
            Shown(PartWithId(HelpPage(lang == Language::English ? "en" : "ja", "main-window.html"),
                             "replace-saves", "</p>"));
        EXPECT_NE(
            said.find(U16ToUtf8(std::u16string(find_replace_texts::kReplaceCaption.Pick(lang)))),
            std::string::npos)
            << said;
    }
}

TEST_F(FindTest, NothingIsReplacedWhileAProgramRunsAndTheDialogSpeaksTheWindowsLanguage) {
    f.OnMenuItemENUClick();
    Type(CountDown());
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.Memo.ReadOnly());
    ASSERT_TRUE(f.SearchReplace1.Execute());
    EXPECT_EQ(Dialog().Caption(), u"Replace");
    EXPECT_EQ(Dialog().FindNextButton.Caption(), u"&Find Next");
    EXPECT_FALSE(Dialog().ReplaceAllButton.Enabled());
    Dialog().FindEdit.ReportText(u"GR1");
    Dialog().ReplaceEdit.ReportText(u"GR2");
    f.ReplaceAllInEditor();
    f.ReplaceInEditor();
    EXPECT_EQ(f.Memo.Lines()[1], u"\tLAD\tGR1,3");
}

} // namespace
} // namespace orvanta::test
