// The recent-file list: the update after every opening, the limit of its length, the removal
// of a file that went away, the drop-down and its stored names, the first start with the
// samples.

#include "SourceFilesFixture.h"

#include "support/TestSupport.h"

#include <fstream>

namespace orvanta::test {
namespace {

using Names = std::vector<std::u16string>;

// Tests fill the settings store first and open the window afterwards, since the window takes its
// list and its current file from there. StoredList is then compared with the settings, ShownItems
// and Slots with the menu.
class RecentFilesTest : public SourceFilesTest {
protected:
    /// The settings file holds the list `names` (as paths below the current folder) before the
    /// window opens.
    void StoreList(const std::vector<std::string> &names) {
        // The keys are the decimal positions from 0 up. Keys beyond the new list are not deleted,
        // so a test that stores several lists starts each one with a fresh store.
        for (std::size_t i = 0; i < names.size(); ++i)
            store.WriteString(u"OpenMenuItems", IntToU16(static_cast<int>(i)), At(names[i]));
    }
    [[nodiscard]] Names Paths(const std::vector<std::string> &names) const {
        Names paths;
        for (const auto &name : names)
            paths.push_back(At(name));
        return paths;
    }
    /// The window opened on `last` as the last and the current file.
    TMForm &OpenOn(const std::string &last) {
        // The last file and the current file are separate settings. Both are set to the same name
        // here; the test of the run's end sets them apart on purpose.
        store.WriteString(u"Last", u"FileName", At(last));
        store.WriteString(u"File", u"FilenameAtPresent", At(last));
        return Open();
    }
};

TEST_F(RecentFilesTest, AnOpenedFileGoesFirstAndTheFileRecordsTheList) {
    // The files must really exist: the opening at the first paint updates the list only for a file
    // that is on the disk.
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        Put(name, "; x\n");
    StoreList({"d.txt", "a.txt", "b.txt", "c.txt"});
    // A marker that no real moment can equal, so any other value afterwards shows that the entry
    // was written again.
    store.WriteString(u"Last", u"Date Time", u"never");
    TMForm &f = OpenOn("d.txt");

    // The first already: the order stays, the moment is written again.
    EXPECT_EQ(StoredList(), Paths({"d.txt", "a.txt", "b.txt", "c.txt"}));
    EXPECT_NE(store.ReadString(u"Last", u"Date Time", u""), u"never");

    // c.txt moves from the last place to the first and d, a and b each go down by one. It is not
    // listed twice, so the count stays at 4.
    ASSERT_EQ(FileOpen1Accept(f, At("c.txt")), 0);
    EXPECT_EQ(StoredList(), Paths({"c.txt", "d.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(store.ReadString(u"OpenMenu2", u"RecentMaxFileKazu", u""), u"4");
    EXPECT_EQ(store.ReadString(u"Last", u"FileName", u""), At("c.txt"));
    EXPECT_EQ(ShownItems(), Paths({"c.txt", "d.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(Slots(4), Paths({"c.txt", "d.txt", "a.txt", "b.txt"}));
    // The menu has fifteen fixed slots; those past the end of the list must be both hidden and
    // disabled.
    for (int i = 4; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f.DropDownMenuItem[static_cast<std::size_t>(i)]->Visible());
        EXPECT_FALSE(f.DropDownMenuItem[static_cast<std::size_t>(i)]->Enabled());
    }
}

// MaxItemNr is the index of the entry that gives way to a new name, not a cut-off for the list.
// With 5, the names 0 to 4 move down by one, the name 5 is dropped, and 6 to 9 keep their places,
// so the count is 10 in both cases.
TEST_F(RecentFilesTest, ANewNameDropsTheNameAtMaxItemNrOnly) {
    struct Case {
        const char *name;
        int maxItemNr;
        std::vector<std::string> after;
    };
    const std::vector<std::string> ten = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const Case cases[] = {
        {"MaxItemNr9", 9, {"x", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"MaxItemNr5", 5, {"x", "0", "1", "2", "3", "4", "6", "7", "8", "9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case, so that the list and MaxItemNr of the case before cannot
        // leak into this one.
        store = WatchedSettingsStore{};
        StoreList(ten);
        store.WriteInteger(u"OpenMenu2", u"MaxItemNr", c.maxItemNr);
        store.WriteString(u"Last", u"FileName", At("0"));
        (void)Open();
        ReadWriteRecentFileAtIniFile(MainForm, At("x"));
        EXPECT_EQ(StoredList(), Paths(c.after));
        EXPECT_EQ(store.ReadString(u"OpenMenu2", u"RecentMaxFileKazu", u""), u"10");
    }
}

// Names are compared exactly: a.txt does not replace A.txt, and leading blanks are stored as
// given. The update does not look for the file either, as a name with no file behind it goes in
// without a box.
TEST_F(RecentFilesTest, NamesAreKeptAsTheyAreSpelt) {
    StoreList({"A.txt"});
    (void)OpenOn("A.txt");
    ReadWriteRecentFileAtIniFile(MainForm, At("a.txt"));
    ReadWriteRecentFileAtIniFile(MainForm, u"  " + At("gone.txt"));
    EXPECT_EQ(StoredList(), (Names{u"  " + At("gone.txt"), At("a.txt"), At("A.txt")}));
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(RecentFilesTest, AnEmptyNameIsRefusedAndTheFileStaysAsItWas) {
    StoreList({"a.txt"});
    (void)OpenOn("a.txt");
    // Taken after the opening, because the opening may itself write to the settings.
    const std::string before = store.ToFileBytes();
    // Catches a needless flush, which the comparison of the bytes would miss if the same content
    // were written again.
    const int flushes = store.updateFileKazu;
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    ReadWriteRecentFileAtIniFile(MainForm, u"");
    EXPECT_EQ(TakeBoxTexts(), Names{u"RecentFileName is empty at IniFile."});
    EXPECT_EQ(store.ToFileBytes(), before);
    EXPECT_EQ(store.updateFileKazu, flushes);
}

TEST_F(RecentFilesTest, RemovingAnEntryMovesTheLaterOnesUp) {
    StoreList({"0.txt", "1.txt", "2.txt", "3.txt", "4.txt"});
    TMForm &f = OpenOn("0.txt");
    // The index counts from 0, so this removes 2.txt; 3.txt and 4.txt move up to places 2 and 3.
    MainForm.RemoveRecentFileAtIniFile(2);

    const Names left = Paths({"0.txt", "1.txt", "3.txt", "4.txt"});
    EXPECT_EQ(ShownItems(), left);
    EXPECT_EQ(Slots(4), left);
    EXPECT_FALSE(f.DropDownMenuItem[4]->Visible());
    EXPECT_FALSE(f.DropDownMenuItem[4]->Enabled());
    EXPECT_EQ(StoredList(), left);
    // The key left over at the old end must be deleted, or 4.txt would be listed twice at the next
    // start.
    EXPECT_FALSE(store.ValueExists(u"OpenMenuItems", u"4"));
    // A removal records the count in the section OpenMenu, whereas an opening records it in
    // OpenMenu2.
    EXPECT_EQ(store.ReadString(u"OpenMenu", u"RecentMaxFileKazu", u""), u"4");
}

TEST_F(RecentFilesTest, AMissingRecentFileIsNamedAndRemoved) {
    struct Case {
        const char *name;
        const char *lang;
        std::u16string text;
    };
    const Case cases[] = {
        {"English", "ENU",
         u"The file is not found at the location. The filename will be removed off\nfrom the "
         u"menu list.  E913C26B"},
        {"Japanese", "JPN",
         U("ファイルが見つかりません。\n既に削除された可能性があります。\nファイルが存在しないの"
           "でメニュアイテムから\nファイル名とパスを削除します。 E913C26A")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store = WatchedSettingsStore{};
        // The language is read from the settings when the window opens, so it has to be stored
        // before OpenOn.
        store.WriteString(u"MForm", u"Lang", U(c.lang));
        Put("here.txt", "; here\n");
        StoreList({"here.txt", "gone.txt"});
        TMForm &f = OpenOn("here.txt");
        const auto editor = f.Memo.Lines();

        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        // Slot 1 holds gone.txt, which was never put on the disk. The failed opening has to leave
        // the editor and the current file untouched and take only the entry away.
        f.DropDownMenuItem[1]->Click();
        EXPECT_EQ(TakeBoxTexts(), Names{c.text});
        EXPECT_EQ(StoredList(), Paths({"here.txt"}));
        EXPECT_EQ(ShownItems(), Paths({"here.txt"}));
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(MainForm.RunMode, 1);
        EXPECT_EQ(f.Memo.Lines(), editor);
        EXPECT_EQ(f.GetFileNameAtPresent(), At("here.txt"));
    }
}

TEST_F(RecentFilesTest, ARecentFileOpensRightTrimmedWithTheEditorReady) {
    // Blanks and tabs at the end of a line are to be removed, while the tab at its start stays,
    // since it separates the empty label field from the instruction.
    Put("SRC/b.txt", "MAIN\tSTART \t\n\tRET\x20\x20\n\tEND\n");
    StoreList({"SRC/a.txt", "SRC/b.txt"});
    TMForm &f = OpenOn("SRC/a.txt");
    f.Memo.SetLines({u"; something else"});
    // This width and the old report below are set only so that the checks after the opening can
    // show both being reset.
    f.EditPanel.SetWidth(50);
    f.MsgStrGrid.SetCell(1, 0, u"old report");

    Boxes().ScriptAnswer(MsgBoxAnswer::No); // the changed text goes unsaved
    f.DropDownMenuItem[1]->Click();
    EXPECT_EQ(TakeBoxTexts(), Names{u"Your source code has been modified.\nDo you save the "
                                    u"modified source code?"});
    EXPECT_EQ(f.Memo.Lines(), (Names{u"MAIN\tSTART", u"\tRET", u"\tEND"}));
    EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/b.txt"));
    EXPECT_EQ(MainForm.LastFileName, At("SRC/b.txt"));
    EXPECT_EQ(f.StatusBar1.PanelText(2), At("SRC/b.txt"));
    EXPECT_EQ(f.Caption, u"Orvanta   b.txt   ");
    EXPECT_EQ(StoredList(), Paths({"SRC/b.txt", "SRC/a.txt"}));
    EXPECT_EQ(f.EditPanel.Width(), MainForm.EditPanelWidth);
    EXPECT_EQ(f.MsgStrGrid.Cell(1, 0), u"");
    EXPECT_FALSE(f.Memo.Modified());
    // Trimming makes the editor differ from the bytes on the disk, yet it must not count as a
    // change that needs saving.
    EXPECT_FALSE(f.TextNeedsSaving());
    EXPECT_TRUE(f.Memo.Focused());
    EXPECT_EQ(f.Memo.SelStart(), 0);
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(MainForm.RunMode, 1);
    EXPECT_TRUE(Boxes().Calls().empty());
}

// Fifteen limits only what the menu shows. Of the 17 stored names the last two have no slot, but
// they stay in the settings and the opening does not shorten the list.
TEST_F(RecentFilesTest, TheDropDownShowsTheFirstFifteenOfALongerHandEditedList) {
    std::vector<std::string> names;
    for (int i = 0; i < 17; ++i)
        names.push_back("f" + std::to_string(i));
    StoreList(names);
    (void)OpenOn("f0");
    const Names all = Paths(names);
    EXPECT_EQ(ShownItems(), Names(all.begin(), all.begin() + 15));
    EXPECT_EQ(Slots(15), Names(all.begin(), all.begin() + 15));
    EXPECT_EQ(StoredList(), all);
}

TEST_F(RecentFilesTest, AFirstStartOpensTheSampleOfItsLanguageAndListsBoth) {
    const std::string samples = std::string(ORVANTA_PROJECT_DIR) + "/SRC/";
    for (const char *name : {"CopyOrvantaENU.txt", "CopyOrvantaJPN.txt"})
        Put(std::string("SRC/") + name, ReadBytes(samples + name));
    // No settings were stored before this, which is what makes it a first start.
    TMForm &f = Open();

    // Read from the project's own sample with the program's reader, so the expected lines follow
    // the sample whenever it is edited.
    const SourceReadResult sample = SourceFile::ReadNative(samples + "CopyOrvantaENU.txt");
    ASSERT_TRUE(sample.Ok());
    EXPECT_EQ(f.Memo.Lines(), sample.lines);
    EXPECT_EQ(StoredList(), Paths({"SRC/CopyOrvantaENU.txt", "SRC/CopyOrvantaJPN.txt"}));
    EXPECT_EQ(ShownItems(), StoredList());
    EXPECT_EQ(f.ErrorKazu, 0); // assembled at the first paint without findings
}

TEST_F(RecentFilesTest, TheRunsEndPutsTheCurrentFileFirst) {
    StoreList({"SRC/other.txt", "SRC/run.txt"});
    store.WriteString(u"Last", u"FileName", At("SRC/other.txt"));
    // A current file not on the disk (yet): its reopening is silent and the list stays.
    store.WriteString(u"File", u"FilenameAtPresent", At("SRC/run.txt"));
    TMForm &f = Open();
    // Makes sure that the opening left the order alone, so the change checked below can only come
    // from the run.
    ASSERT_EQ(StoredList(), Paths({"SRC/other.txt", "SRC/run.txt"}));
    Type(CountDown());
    f.RunFastActionExecute();
    EXPECT_EQ(StoredList(), Paths({"SRC/run.txt", "SRC/other.txt"}));
}

// The older names fill the captions from the first item on, without gaps: the name under key 3
// lands on the second item. The slots keep the paths of the newer list, so a caption and the path
// behind it can differ, and c.txt, which has no older name, shows its own path.
TEST_F(RecentFilesTest, TheOlderListsNamesTakeTheFirstItemsCaptions) {
    store.WriteString(u"DropDownMenuItem", u"0", u"/old/one.txt");
    store.WriteString(u"DropDownMenuItem", u"3", u"/old/two.txt");
    StoreList({"a.txt", "b.txt", "c.txt"});
    TMForm &f = OpenOn("a.txt"); // not on the disk: the first paint updates nothing
    EXPECT_EQ(ShownItems(), (Names{u"/old/one.txt", u"/old/two.txt", At("c.txt")}));
    EXPECT_EQ(Slots(3), Paths({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(f.RecentList->Entries().size(), 2u);
}

} // namespace
} // namespace orvanta::test
