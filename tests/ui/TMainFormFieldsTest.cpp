// The controller's accessors with their corrections, and the window's current-file texts and
// line selection.
#include "Comet2/comet2.h"
#include "foundation/AsmState.h"

#include "TMFormFixture.h"
#include "support/ScriptedRunHost.h"

namespace orvanta::test {
namespace {

using Kind = ScriptedRunHost::Kind;

// Calls the controller's setters and getters with values in and out of range and checks what is
// stored, what is shown and what is written. Most of these tests work on the global MainForm,
// which the fixture resets around each of them, and those that need the window's grids, menus or
// editor call Create() first. Corrections differ from one accessor to the next: some fall back to
// zero, others to the last entry, and one getter repairs the field it reads.
class TMainFormFieldsTest : public TMFormTest {};

TEST_F(TMainFormFieldsTest, AnOutOfRangeLanguageBecomesJapaneseWithAWarning) {
    struct Case {
        int lang;
        Language stored;
        std::u16string message;
    };
    const Case cases[] = {
        {2, Language::Japanese,
         u"Warnig at setLanguage(int) in Caption!\nArgument of lang = 2\nThe argument was "
         u"corrected to be zero as Japanese!"},
        {-1, Language::Japanese,
         u"Warnig at setLanguage(int) in Caption!\nArgument of lang = -1\nThe argument was "
         u"corrected to be zero as Japanese!"},
        {1, Language::English, u""},
        {0, Language::Japanese, u""},
    };
    Create();
    for (const Case &c : cases) {
        // From the other language, so that what the call stores shows.
        MainForm.setLanguage(c.stored == Language::English ? Language::Japanese
                                                           : Language::English);
        // The call just above may have spoken to the host as well. Clearing here leaves the
        // dialogs of the tested call alone.
        host.Clear();
        MainForm.setLanguage(c.lang);
        EXPECT_EQ(MainForm.getLanguage(), c.stored) << c.lang;
        const auto dialogs = host.CallsOf(Kind::PlainDialog);
        if (c.message.empty()) {
            EXPECT_TRUE(dialogs.empty()) << c.lang;
        } else {
            ASSERT_EQ(dialogs.size(), 1u) << c.lang;
            EXPECT_EQ(dialogs[0].text, c.message);
        }
    }
}

TEST_F(TMainFormFieldsTest, InitialValueChoicesOutsideTheRangeBecomeZero) {
    MainForm.SetRegShokikaIndex(7);
    EXPECT_EQ(MainForm.RegShokikaIndex, 0);
    MainForm.SetMryShokikaIndex(4);
    EXPECT_EQ(MainForm.MryShokikaIndex, 4);
    // Written past the setter, to show that the getter corrects as well: it returns 0 and also
    // puts 0 into the field. The highest value kept is 4.
    MainForm.MryShokikaIndex = 5;
    EXPECT_EQ(MainForm.GetMryShokikaIndex(), 0);
    EXPECT_EQ(MainForm.MryShokikaIndex, 0);
    // This setter keeps what it is given: 9 stays 9.
    MainForm.SetDSShokikaIndex(9);
    EXPECT_EQ(MainForm.DSShokikaIndex, 9);
}

TEST_F(TMainFormFieldsTest, TheMemoryDisplayStyleSetsTheColumnAndIsWrittenAtOnce) {
    struct Case {
        unsigned style;
        unsigned stored;
        int width;
        std::u16string written;
    };
    // Style 3 is out of range and ends as 0, with the narrow column of 155. Styles 1 and 2 share
    // the width of 275, so the stored value is what tells them apart.
    const Case cases[] = {
        {3, 0, 155, u"0"}, {2, 2, 275, u"2"}, {1, 1, 275, u"1"}, {0, 0, 155, u"0"}};
    TMForm &f = Create();
    for (const Case &c : cases) {
        // The count is taken before each call, so the check below demands exactly one write-back
        // per call, even where the style was corrected.
        const int flushes = store.updateFileKazu;
        MainForm.SetMryDspStyle(c.style);
        EXPECT_EQ(MainForm.GetMryDspStyle(), c.stored) << c.style;
        for (const TStringGrid *grid : {&f.MryStrGrid, &f.RegAStrGrid, &f.StackStrGrid})
            EXPECT_EQ(grid->ColWidth(5), c.width) << c.style << U16ToUtf8(grid->Name());
        EXPECT_EQ(store.ReadString(u"MryDspStyleRadioGroup", u"ItemIndex", u""), c.written);
        EXPECT_EQ(store.updateFileKazu, flushes + 1);
    }
}

TEST_F(TMainFormFieldsTest, AnAddressBeyondMemoryReadsTheLineOfAddressZero) {
    // AsmState is global and not among the objects the fixture puts back, so the test resets it
    // both before and after.
    AsmState.Reset();
    AsmState.SetScodeLineOfAdr(0, 7);
    AsmState.SetScodeLineOfAdr(6800, 9);
    // 6800 is the last address with a line of its own. 6801 and -1 both read the 7 set for address
    // 0.
    EXPECT_EQ(MainForm.GetScodeLineOfAdr(6801), 7);
    EXPECT_EQ(MainForm.GetScodeLineOfAdr(-1), 7);
    EXPECT_EQ(MainForm.GetScodeLineOfAdr(6800), 9);
    AsmState.Reset();
}

TEST_F(TMainFormFieldsTest, ALineNumberBeyondTheTablesWritesTheLastEntry) {
    MainForm.SetLineStartIndex(11, 400);
    MainForm.SetLineCodeLen(12, 351);
    MainForm.SetLineBlankLen(13, 0);
    EXPECT_EQ(MainForm.LineStartIndex[351], 11);
    EXPECT_EQ(MainForm.LineCodeLen[351], 12);
    EXPECT_EQ(MainForm.LineBlankLen[0], 13);
}

TEST_F(TMainFormFieldsTest, TheCurrentFileGivesItsNameAndItsPartBelowTheCurrentFolder) {
    struct Case {
        std::u16string path;
        int result;
        std::u16string name;
        std::u16string dir;
    };
    // The fixture's current folder is /home/user/w. A path below it keeps the rest, with its
    // leading slash and the file name, and a path elsewhere gives an empty part. The result is 0
    // for the empty path alone.
    const Case cases[] = {
        {u"", 0, u"", u""},
        {u"/home/user/w/SRC/a.txt", 1, u"a.txt", u"/SRC/a.txt"},
        {u"/tmp/b.txt", 1, u"b.txt", u""},
    };
    TMForm &f = Create();
    for (const Case &c : cases) {
        EXPECT_EQ(f.SetFileNameAtPresent(c.path), c.result) << U16ToUtf8(c.path);
        EXPECT_EQ(f.GetFileNameAtPresent(), c.path);
        EXPECT_EQ(f.GetFullPathName(), c.path);
        EXPECT_EQ(f.GetFileName(), c.name);
        EXPECT_EQ(f.GetFileDir(), c.dir);
    }
}

TEST_F(TMainFormFieldsTest, SelectingALineSkipsItsLeadingBlanks) {
    TMForm &f = Create();
    f.Memo.SetLines({u"MAIN START", u"  LD GR1,A"});

    f.SelectMemoLine(2);

    // Lines are counted from 1 here. The start is 10 + 1 + 2 = 13, past the first line, its line
    // break and the two blanks, and the length of 8 covers "LD GR1,A" to its end.
    EXPECT_EQ(f.Memo.SelStart(), 13);
    EXPECT_EQ(f.Memo.SelLength(), 8);
}

TEST_F(TMainFormFieldsTest, TheLanguageSwitchSetsEveryTextMakerAndTicksOneItem) {
    TMForm &f = Create();
    // English comes first because the fixture starts in Japanese, so both clicks bring a real
    // change.
    for (int lang : {1, 0}) {
        if (lang == 1)
            f.OnMenuItemENUClick();
        else
            f.OnMenuItemJPNClick();
        const int flags[] = {
            FlagOf(f.GetLang()),  FlagOf(MainForm.getLanguage()), FlagOf(ToolVcl.GetLang()),
            FlagOf(TimeVcl.Lang), FlagOf(LangTool.GetLang()),     FlagOf(TakePrgOut.GetEngFlag()),
            FlagOf(CS.GetLang()), FlagOf(BD.GetLang()),           FlagOf(BDG.GetLang())};
        for (int flag : flags)
            EXPECT_EQ(flag, lang);
        EXPECT_EQ(f.MenuItemENU.Checked(), lang == 1);
        EXPECT_EQ(f.MenuItemJPN.Checked(), lang == 0);
    }
}

TEST_F(TMainFormFieldsTest, ClearingAGridEmptiesEveryCellAndKeepsItsSize) {
    TStringGrid grid(u"Grid");
    grid.SetSize(3, 4);
    grid.SetCell(0, 0, u"Nr.");
    grid.SetCell(2, 3, u"#FFFF");

    TMainForm::ClearStrGrid(grid);

    // The heading cell is emptied like the others, so a caller that wants its headings has to
    // write them again.
    EXPECT_EQ(grid.Cell(0, 0), u"");
    EXPECT_EQ(grid.Cell(2, 3), u"");
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST_F(TMainFormFieldsTest, TheProfileFolderIsTheHomeFolderAndOthersAreEmpty) {
    const char *home = std::getenv("HOME");
    // Without HOME in the environment the expected path is empty, so the test also holds where the
    // variable is not set.
    EXPECT_EQ(TMainForm::GetSpecialFolderPath(40), home != nullptr ? Utf8ToU16(home) : u"");
    EXPECT_EQ(TMainForm::GetSpecialFolderPath(5), u"");
}

TEST_F(TMainFormFieldsTest, TheControllerReleasesAMachineWithoutReportingToTheWindow) {
    Create();
    // Placed by hand, without a run, so that Destruct() finds a machine to release.
    MainForm.mm = std::make_unique<comet2>();
    MainForm.mm->SP = 65000; // below the stack limit: a report would show the stack box
    host.Clear();

    MainForm.Destruct();

    EXPECT_EQ(MainForm.mm, nullptr);
    // The host was cleared after the window was made, so any call found here would come from the
    // release itself.
    EXPECT_TRUE(host.Calls().empty());
    EXPECT_EQ(GetMainForm(), nullptr);
}

} // namespace
} // namespace orvanta::test
