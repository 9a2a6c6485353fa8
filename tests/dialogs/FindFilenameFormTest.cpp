// Find in files as a learner uses it from the main window: the dialog's keys and choices, the two
// searches and their messages, the result window's rows and counts, and a click on a hit that
// opens the file and selects the matching line.
#include "DialogFixture.h"
#include "FindInFilesTree.h"

#include "dialogs/TDspResultFileForm.h"
#include "dialogs/TFindFilenameForm.h"
#include "platform/BusyWork.h"
#include "platform/FileDialogs.h"

#include <cstdlib>
#include <optional>

namespace orvanta::test {
namespace {

using Find = TFindFilenameForm;
using Result = TDspResultFileForm;
using Texts = std::vector<std::u16string>;

/// The learner lets the mouse button go over a cell of the result grid (-1 off the cells).
void MouseUp(TDspResultFileForm &r, int col, int row) {
    // The cell is handed straight to the handler, so the zero pixel coordinates play no part in
    // choosing the row or the column here.
    r.ResultStrGrid.OnMouseUp(TGridMouse{TMouseButton::mbLeft, ssNone, 0, 0, col, row});
}

class FindFilenameFormTest : public DialogTest {
protected:
    FindFilenameFormTest() {
        // The tree's root is put in place as the working folder before the main form opens, so the
        // dialog's SRC folder is the tree's own and not one below the folder the tests were
        // started in.
        TMForm::CurrentDirSource = [this] { return tree.Root(); };
        Open();
    }

    /// Opens the dialog with the tool button; `act` runs while it is shown, then OK is pressed
    /// unless `act` closed it.
    void Search(const std::function<void(TFindFilenameForm &)> &act) {
        // The script has to be queued before the click, because the click runs the dialog modally
        // and comes back when it has closed.
        forms.ScriptModal(u"FindFilenameForm", {On<Find>(act)});
        form->FileInFilesToolButton.Click();
    }
    /// The result window's steps for the next search.
    void OnResults(const std::function<void(TDspResultFileForm &)> &act) {
        // This merely queues the steps. They run later, when a search with hits shows the window,
        // so what they capture by reference must outlive the Search call.
        forms.ScriptModal(u"DspResultFileForm", {On<Result>(act)});
    }
    /// Sets the kind of search and its text.
    static void ByName(TFindFilenameForm &d, const std::u16string &text) {
        // The radio button is clicked as well as the text typed, because both text boxes hold a
        // text at all times and the button decides which search OK runs.
        d.FNameRadioButton.Click();
        d.FractionFilenameEdit.ReportText(text);
    }
    static void ByString(TFindFilenameForm &d, const std::u16string &text) {
        d.StrRadioButton.Click();
        d.InputEdit.ReportText(text);
    }

    FindInFilesTree tree;
    ScriptedFileDialogs fileDialogs;
    RecordingBusyWork busy;

private:
    // Declared after the two recorders, so these slots are destroyed first and the services are
    // withdrawn while the recorders still exist. They are also filled before the constructor's
    // body opens the main form.
    ScopedService<FileDialogs> fileDialogSlot_{fileDialogs};
    ScopedService<BusyWork> busySlot_{busy};
};

// Each radio pair is stored as two separate keys, so the store can hold a pair with neither button
// on. The dialog then falls back to the search by name, or to the SRC folder.
TEST_F(FindFilenameFormTest, TheKeysChooseTheButtonsAndAnUncheckedPairIsCorrected) {
    struct Case {
        const char *name;
        std::vector<std::pair<const char16_t *, int>> keys;
        bool byName, byString, src, profile;
    };
    // In NoSearchKindChosen both kind keys are 0, yet the name button must come up checked; the
    // folder pair has no keys there and takes its default, SRC. The last case stores a valid
    // choice for both pairs, and it must come through unchanged.
    const Case kCases[] = {
        {"Defaults", {}, true, false, true, false},
        {"NoFolderChosen",
         {{u"SrcDirRadioButtonChecked", 0}, {u"ProfileRadioButtonChecked", 0}},
         true,
         false,
         true,
         false},
        {"NoSearchKindChosen",
         {{u"FNameRadioButtonChecked", 0}, {u"StrRadioButtonChecked", 0}},
         true,
         false,
         true,
         false},
        {"StringInTheUsersFolder",
         {{u"FNameRadioButtonChecked", 0},
          {u"StrRadioButtonChecked", 1},
          {u"SrcDirRadioButtonChecked", 0},
          {u"ProfileRadioButtonChecked", 1}},
         false,
         true,
         false,
         true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The dialog writes its four choices whenever it closes, so those of the previous case are
        // removed first. Without this a case that sets two keys, or none, would start from the
        // outcome of the case before it.
        for (const char16_t *key : {u"FNameRadioButtonChecked", u"StrRadioButtonChecked",
                                    u"SrcDirRadioButtonChecked", u"ProfileRadioButtonChecked"})
            store.DeleteKey(u"FindInFiles", key);
        for (const auto &[key, value] : c.keys)
            store.WriteInteger(u"FindInFiles", key, value);
        Search([&c](TFindFilenameForm &d) {
            EXPECT_EQ(d.FNameRadioButton.Checked(), c.byName);
            EXPECT_EQ(d.StrRadioButton.Checked(), c.byString);
            EXPECT_EQ(d.SrcDirRadioButton.Checked(), c.src);
            EXPECT_EQ(d.ProfileRadioButton.Checked(), c.profile);
            // The text boxes start with these presets. Their keys are not cleared between the
            // cases, because closing the dialog writes the same texts back.
            EXPECT_EQ(d.FractionFilenameEdit.Text(), u"Exam2018");
            EXPECT_EQ(d.InputEdit.Text(), U("図形"));
            // Cancel keeps the script from pressing OK, which would start a real search in every
            // case.
            d.CancelBitBtn.Click();
        });
    }
}

TEST_F(FindFilenameFormTest, TheDialogWritesItsChoicesWhenItGoesEvenAfterCancel) {
    Search([](TFindFilenameForm &d) {
        ByString(d, u"LD");
        d.FractionFilenameEdit.ReportText(u"prog");
        d.ProfileRadioButton.Click();
        d.CancelBitBtn.Click();
    });
    // The keys are read back as strings with an empty fallback, so a key that was not written
    // shows up as an empty text and cannot pass for "0".
    EXPECT_EQ(store.ReadString(u"FindInFiles", u"FractionFilenameEditText", u""), u"prog");
    EXPECT_EQ(store.ReadString(u"FindInFiles", u"InputEditText", u""), u"LD");
    EXPECT_EQ(store.ReadString(u"FindInFiles", u"FNameRadioButtonChecked", u""), u"0");
    EXPECT_EQ(store.ReadString(u"FindInFiles", u"StrRadioButtonChecked", u""), u"1");
    EXPECT_EQ(store.ReadString(u"FindInFiles", u"SrcDirRadioButtonChecked", u""), u"0");
    EXPECT_EQ(store.ReadString(u"FindInFiles", u"ProfileRadioButtonChecked", u""), u"1");
    EXPECT_TRUE(Boxes().Calls().empty()) << "Cancel searches nothing";
}

TEST_F(FindFilenameFormTest, ANameSearchListsTheFilesWhoseNameHoldsThePart) {
    form->OnMenuItemENUClick();
    std::u16string count, caption, folder, header;
    int nameWidth = 0, pathWidth = 0;
    // The window's texts are copied out here and compared after the search has returned, when the
    // window is no longer shown.
    OnResults([&](TDspResultFileForm &r) {
        count = r.DspCntLabel.Caption();
        caption = r.Caption();
        folder = r.MainTargetDirLabel.Caption();
        header = r.ResultStrGrid.Cell(0, 0) + u"|" + r.ResultStrGrid.Cell(1, 0) + u"|" +
                 r.ResultStrGrid.Cell(2, 0);
        nameWidth = r.ResultStrGrid.ColWidth(1);
        pathWidth = r.ResultStrGrid.ColWidth(2);
    });
    // 1 is none of the results these tests expect, so a search that was not reached cannot pass
    // for a successful one.
    int result = 1;
    Search([&result](TFindFilenameForm &d) {
        // The blanks around the part are dropped before the names are compared: neither Exam.TXT
        // nor Exam2018.txt holds a blank, and both are found.
        ByName(d, u" Exam ");
        // The search is called directly to get at its return value, 0 for a search with hits. The
        // Cancel that follows keeps the script's OK from searching a second time.
        result = d.FindByFractionFilename();
        d.CancelBitBtn.Click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count, u"There are 2 files matched.");
    EXPECT_EQ(caption, u"Find Result Window");
    EXPECT_EQ(folder, tree.Src());
    EXPECT_EQ(header, u"Nr.|Filename|Full Path of the file");
    const std::u16string longestPath = tree.InSrc(u"Exam2018.txt");
    EXPECT_EQ(nameWidth, 2 * static_cast<int>(longestPath.size()));
    EXPECT_EQ(pathWidth, 20 * static_cast<int>(std::u16string(u"Exam2018.txt").size()));
    // One search is one busy period, and each begin has its end; a missing end would leave the
    // program marked as busy.
    EXPECT_EQ(busy.begins, 1);
    EXPECT_EQ(busy.ends, 1);
}

// Goes through the OK button, where the test before calls the search itself, and reads the rows
// the learner would see.
TEST_F(FindFilenameFormTest, TheResultRowsAndTheCountInBothLanguages) {
    struct Case {
        const char *name;
        int lang;
        std::u16string part;
        std::vector<Texts> rows;
        std::string count;
    };
    // "z.c" is found in z.cas alone, which lies two folders down, so this case shows both the
    // singular wording and the full path of a nested file. Exam.TXT comes before Exam2018.txt
    // because the full stop sorts before the digit 2.
    const Case kCases[] = {
        {"TwoEnglish",
         1,
         u"Exam",
         {{u"1", u"Exam.TXT", tree.InSrc(u"Exam.TXT")},
          {u"2", u"Exam2018.txt", tree.InSrc(u"Exam2018.txt")}},
         "There are 2 files matched."},
        {"OneEnglish",
         1,
         u"z.c",
         {{u"1", u"z.cas", tree.InSrc(u"a/z/z.cas")}},
         "There is 1 file matched."},
        {"TwoJapanese",
         0,
         u"Exam",
         {{u"1", u"Exam.TXT", tree.InSrc(u"Exam.TXT")},
          {u"2", u"Exam2018.txt", tree.InSrc(u"Exam2018.txt")}},
         "2 個の該当ファイルがありました。"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        c.lang == 1 ? form->OnMenuItemENUClick() : form->OnMenuItemJPNClick();
        std::vector<Texts> rows;
        std::u16string count, caption;
        OnResults([&](TDspResultFileForm &r) {
            // Row 0 holds the headings, so the hits start at row 1 and their numbers in column 0
            // match the grid's rows.
            for (int row = 1; row < r.ResultStrGrid.RowCount(); ++row)
                rows.push_back({r.ResultStrGrid.Cell(0, row), r.ResultStrGrid.Cell(1, row),
                                r.ResultStrGrid.Cell(2, row)});
            count = r.DspCntLabel.Caption();
            caption = r.Caption();
        });
        Search([&c](TFindFilenameForm &d) {
            ByName(d, c.part);
            d.OkBitBtn.Click();
        });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(count, U(c.count));
        // The Japanese texts do not set this caption, so the window shows its form name there.
        EXPECT_EQ(caption, c.lang == 1 ? u"Find Result Window" : u"DspResultFileForm");
    }
}

// The result tells the reasons apart: -1 for a missing folder, -2 for a tree without files, -4 for
// a string found in no file and -5 for a part found in no name. Each gives one message box and no
// result window.
TEST_F(FindFilenameFormTest, ASearchThatFindsNothingSaysWhy) {
    struct Case {
        const char *name;
        int lang;
        std::function<void(TFindFilenameForm &)> set;
        bool byString;
        std::function<void()> prepare;
        int result;
        std::string text;
        std::string caption;
    };
    const std::string src = U16ToUtf8(tree.Src());
    const auto none = [] {};
    // Moves SRC out of the way. Two cases in a row use this, and the second finds SRC already
    // gone; the error code takes up that failed rename, where the throwing form would end the
    // test.
    const auto noSrc = [this] {
        std::error_code error;
        std::filesystem::rename(U16ToUtf8(tree.Src()), U16ToUtf8(tree.Root() + u"/old"), error);
    };
    // Builds SRC anew with two nested folders and no file, since a tree counts as empty when it
    // has no files, whatever folders it holds. It works whether or not SRC is there beforehand.
    const auto emptySrc = [this] {
        std::filesystem::remove_all(U16ToUtf8(tree.Src()));
        std::filesystem::create_directories(U16ToUtf8(tree.Src() + u"/only/folders"));
    };
    // The cases share one tree and their order matters: the first four need its files, the next
    // two take SRC away, and the last two put back a SRC without files.
    const Case kCases[] = {
        {"NameCaseSensitive", 1, [](TFindFilenameForm &d) { ByName(d, u"exam "); }, false, none, -5,
         "Filename: exam \nDirectory: " + src + "\nThe file is not found there.  70879AA6",
         "Orvanta"},
        {"NameJapanese", 0, [](TFindFilenameForm &d) { ByName(d, u"exam"); }, false, none, -5,
         "指定のファイル名(exam)"
         "を持つ\n該当するファイルが指定のフォルダにひとつも存在しません。\n" +
             src,
         "Orvanta"},
        {"String", 1, [](TFindFilenameForm &d) { ByString(d, u" nowhere "); }, true, none, -4,
         "There is not any matched file there.\nString: nowhere\nFolder: " + src + "\n55538E71",
         "Orvanta"},
        {"StringJapanese", 0, [](TFindFilenameForm &d) { ByString(d, u"nowhere"); }, true, none, -4,
         "指定の文字列（ nowhere "
         "）が書き込まれたファイルが指定のフォルダにひとつも存在しません。\n" +
             src + "\n55538E72",
         "Orvanta"},
        {"NoFolderByName", 1, [](TFindFilenameForm &d) { ByName(d, u"Exam"); }, false, noSrc, -1,
         "Error: The folder does not exist.\n" + src, "Orvanta"},
        {"NoFolderByString", 0, [](TFindFilenameForm &d) { ByString(d, u"x"); }, true, noSrc, -1,
         "Error1:\nThe folder does not exist.\n" + src, "Orvanta"},
        {"EmptyByName", 1, [](TFindFilenameForm &d) { ByName(d, u"Exam"); }, false, emptySrc, -2,
         "The folder is empty.\nCC8927BA  ImportAllSubDirScodeTxt!",
         "ファイルがないので中止します。"},
        {"EmptyByStringEnglish", 1, [](TFindFilenameForm &d) { ByString(d, u"x"); }, true, emptySrc,
         -2, "The folder is empty.\n2. 8832551B", "Error!"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        c.lang == 1 ? form->OnMenuItemENUClick() : form->OnMenuItemJPNClick();
        c.prepare();
        int result = 1;
        // One answer for the one box each case shows; it must be queued before the search, which
        // waits for it.
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        Search([&](TFindFilenameForm &d) {
            c.set(d);
            result = c.byString ? d.FindByString() : d.FindByFractionFilename();
            d.CancelBitBtn.Click();
        });
        EXPECT_EQ(result, c.result);
        // Taking the calls also empties the record, so the count of one holds for each case by
        // itself.
        const auto boxes = Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, U(c.text));
        EXPECT_EQ(boxes[0].caption, U(c.caption));
        // The find dialog's script has been used up, so the dialog really was shown in this case.
        EXPECT_EQ(forms.PendingScripts(), 0u);
    }
}

TEST_F(FindFilenameFormTest, AStringSearchOpensTheHitAndSelectsItsFirstMatchingLine) {
    form->OnMenuItemENUClick();
    tree.Write("Exam.TXT",
               "A\tSTART\n\tLD\tGR1,X\n\tLAD\tGR2,KEY  \n\tRET\n\tNOP\n\tNOP\nK\tDC\tKEY\n");
    // This file holds the string too, but its extension is not among the searched ones, so it must
    // not become a second row.
    tree.Write("a.c", "KEY\n");
    std::vector<Texts> rows;
    OnResults([&rows](TDspResultFileForm &r) {
        for (int row = 1; row < r.ResultStrGrid.RowCount(); ++row)
            rows.push_back({r.ResultStrGrid.Cell(1, row)});
        // Row 1 is the first hit. The click opens the file and ends the window, so the rows have
        // to be read before it.
        MouseUp(r, 2, 1);
    });
    Search([](TFindFilenameForm &d) {
        ByString(d, u"KEY");
        d.OkBitBtn.Click();
    });
    EXPECT_EQ(rows, (std::vector<Texts>{{u"Exam.TXT"}}));
    // Seven lines: the line break at the end of the file does not add an empty eighth one.
    ASSERT_EQ(form->Memo.LineCount(), 7);
    EXPECT_EQ(form->GetFileNameAtPresent(), tree.InSrc(u"Exam.TXT"));
    // Line 3 whole, from its first character to its last non-blank one.
    EXPECT_EQ(form->Memo.SelStart(), form->Memo.LineStartIndex(2));
    // Twelve characters: two tabs, the three of LAD and the seven of GR2,KEY. With the two blanks
    // at the line's end it would be fourteen.
    EXPECT_EQ(form->Memo.SelLength(), static_cast<int>(std::u16string(u"\tLAD\tGR2,KEY").size()));
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(FindFilenameFormTest, ClicksOffTheHitsDoNothingAndEnterOpensTheSelectedOne) {
    form->Memo.SetLines({u"kept"});
    // The question comes when a hit is about to replace the text. The three idle clicks do not
    // open anything, so one answer is enough.
    Boxes().ScriptAnswer(MsgBoxAnswer::No); // the unsaved "kept" may go
    bool stillShown = false;
    OnResults([&stillShown](TDspResultFileForm &r) {
        MouseUp(r, 1, 0);   // the header
        MouseUp(r, 1, 3);   // below the two hits
        MouseUp(r, -1, -1); // off the cells
        // Taken right after the idle clicks, because the Enter further down ends the window.
        stillShown = r.Visible() && r.ModalResult() == TModalResult::mrNone;
        EXPECT_TRUE(r.ResultStrGrid.Focused());
        // Both corners are column 1, row 2, so Enter acts on the second hit, Exam2018.txt.
        r.ResultStrGrid.SetSelection({1, 2, 1, 2});
        r.ResultStrGrid.OnKeyDown(vkReturn, ssNone);
    });
    Search([](TFindFilenameForm &d) {
        ByName(d, u"Exam");
        d.OkBitBtn.Click();
    });
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(form->GetFileNameAtPresent(), tree.InSrc(u"Exam2018.txt"));
    EXPECT_EQ(form->Memo.SelLength(), 0) << "a name search selects no line";
}

// A hit takes the editor's place as Open does: Yes saves the changed text first, No drops it,
// and Cancel (what Esc and the box's close button answer) opens nothing and leaves the text, its
// file, the recent files and the list of hits as they were.
TEST_F(FindFilenameFormTest, AHitOverAChangedTextAsksAsOpenDoes) {
    struct Case {
        const char *name;
        MsgBoxAnswer answer;
        bool opens;
        const char *mineOnDisk;
    };
    // Cancel comes last because it leaves the changed text in the editor. After Yes and No the
    // opened hit has taken its place, so the next case starts with nothing to save.
    const Case kCases[] = {
        {"Yes", MsgBoxAnswer::Yes, true, "; new\n"},
        {"No", MsgBoxAnswer::No, true, "; old\n"},
        {"EscOrCloseButton", MsgBoxAnswer::Cancel, false, "; old\n"},
    };
    form->OnMenuItemENUClick();
    const std::u16string mine = tree.Root() + u"/mine.txt";
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Written again for each case, since the Yes case saves "; new" over it.
        WriteBytes(U16ToUtf8(mine), "; old\n");
        // Makes this file the one at present, so that Yes has a file to save to and Cancel has one
        // to stay with.
        ASSERT_EQ(FileOpen1Accept(*form, mine), 0);
        Type({"; new"});
        Boxes().ScriptAnswer(c.answer);
        bool stillShown = false;
        OnResults([&stillShown](TDspResultFileForm &r) {
            // Row 2 is Exam2018.txt, the second of the two hits.
            MouseUp(r, 2, 2);
            stillShown = r.Visible() && r.ModalResult() == TModalResult::mrNone;
            // After Cancel the window stays open with its hits, so the script has to close it.
            // After Yes or No the click has already ended it.
            if (stillShown)
                r.CloseBitBtn.Click();
        });
        Search([](TFindFilenameForm &d) {
            ByName(d, u"Exam");
            d.OkBitBtn.Click();
        });
        const auto boxes = Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  u"Your source code has been modified.\nDo you save the modified source code?");
        EXPECT_EQ(boxes[0].buttons, MsgBoxButtons::YesNoCancel);
        EXPECT_EQ(ReadBytes(U16ToUtf8(mine)), c.mineOnDisk);
        EXPECT_EQ(stillShown, !c.opens);
        const std::u16string shownFile = c.opens ? tree.InSrc(u"Exam2018.txt") : mine;
        EXPECT_EQ(form->GetFileNameAtPresent(), shownFile);
        // Entry 0 of the recent files is the file opened last: the hit, or after Cancel still the
        // learner's own file.
        EXPECT_EQ(store.ReadString(u"OpenMenuItems", u"0", u""), shownFile);
        EXPECT_EQ(form->Memo.Lines(), c.opens ? Texts{u"\tNOP"} : Texts{u"; new"});
        // The opened hit counts as unchanged, while the text kept by Cancel still waits to be
        // saved.
        EXPECT_EQ(form->TextNeedsSaving(), !c.opens);
    }
}

TEST_F(FindFilenameFormTest, AFailedOpenSaysSo) {
    // The length is given because a string built from the bare literal would stop at the NUL and
    // write an empty file.
    tree.Write("Exam.TXT", std::string("\0", 1));
    OnResults([](TDspResultFileForm &r) { MouseUp(r, 1, 1); });
    // Two answers for two boxes, one from the file commands and one from the result window.
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Search([](TFindFilenameForm &d) {
        // The full stop leaves out Exam2018.txt, where a digit follows Exam, so row 1 is sure to
        // be the unreadable file.
        ByName(d, u"Exam.");
        d.OkBitBtn.Click();
    });
    // The file commands say first why the file is no source text; the result window then says
    // that its hit did not open.
    const auto boxes = Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find(u"Exam.TXT"), std::u16string::npos);
    EXPECT_EQ(boxes[1].text, u"Error!\nFail to open the file.\nCheck it and ResultStrGrid.\n1. "
                             u"DspResultFile_Form\n2. FileEx...MemoLoadFromFileMFA10\n3. "
                             u"E638C35A5A64");
}

// The same folder button works in two ways: a name search goes straight to the home folder, while
// a string search first asks for a folder and falls back to SRC when none is chosen.
TEST_F(FindFilenameFormTest, TheUsersFolderIsTheHomeForANameAndAChosenFolderForAString) {
    const char *home = std::getenv("HOME");
    // Copied at once, because the text getenv points to may change or go when HOME is set below.
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("HOME", U16ToUtf8(tree.InSrc(u"a")).c_str(), 1);
    std::vector<Texts> rows;
    OnResults([&rows](TDspResultFileForm &r) { rows.push_back({r.ResultStrGrid.Cell(2, 1)}); });
    Search([](TFindFilenameForm &d) {
        // With SRC/a as the home folder the walk meets a.txt and z/z.cas, and only the second has
        // a z in its name. Folder names do not count.
        ByName(d, u"z");
        d.ProfileRadioButton.Click();
        d.OkBitBtn.Click();
    });
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(rows, (std::vector<Texts>{{tree.InSrc(u"a/z/z.cas")}}));
    // The name search took its folder from HOME without showing a chooser.
    EXPECT_TRUE(fileDialogs.Calls().empty());

    // Cancelled chooser: the notice, then SRC.
    OnResults([&rows](TDspResultFileForm &r) { rows.push_back({r.MainTargetDirLabel.Caption()}); });
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Search([](TFindFilenameForm &d) {
        ByString(d, u"NOP");
        d.ProfileRadioButton.Click();
        d.OkBitBtn.Click();
    });
    ASSERT_EQ(fileDialogs.Calls().size(), 1u);
    EXPECT_EQ(fileDialogs.Calls()[0].kind, ScriptedFileDialogs::Kind::Folder);
    // The chooser starts in SRC, the folder that is also used when it is cancelled.
    EXPECT_EQ(fileDialogs.Calls()[0].request.folder, tree.Src());
    const auto boxes = Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              U("ディレクトリの選択を行わなかったので\nSRCフォルダを選択したものとみなします。\n"
                "FindFilename_Form   67AA7C124F62"));
    EXPECT_EQ(boxes[0].caption, U("インポートの中止"));
    EXPECT_EQ(boxes[0].kind, MsgBoxKind::Info);
    // The rows gather over the three searches of this test, so the last entry belongs to the
    // latest one.
    EXPECT_EQ(rows.back(), Texts{tree.Src()});

    // A chosen folder.
    fileDialogs.ScriptAnswer(tree.InSrc(u"b"));
    OnResults([&rows](TDspResultFileForm &r) { rows.push_back({r.ResultStrGrid.Cell(1, 1)}); });
    // Nothing is set here: the dialog takes up the string NOP and the user's folder, which it
    // wrote when the search before closed it. The chooser now answers with SRC/b, whose one file
    // holds NOP.
    Search([](TFindFilenameForm &d) { d.OkBitBtn.Click(); });
    EXPECT_EQ(rows.back(), Texts{u"b.asm"});
}

TEST_F(FindFilenameFormTest, HelpAndTheTextsOfBothLanguages) {
    // No language has been chosen yet, so the first dialog comes up in Japanese.
    Search([this](TFindFilenameForm &d) {
        EXPECT_EQ(d.Caption(), U("指定の条件を満たすファイルを探し出す"));
        EXPECT_EQ(d.StrRadioButton.Caption(), U("指定の文字列が書き込まれたフィルを探し出す。"));
        EXPECT_EQ(d.SrcDirRadioButton.Hint(), U("|\"src\" フォルダの中を検索します。"));
        d.HelpBitBtn.Click();
        // One request by context number 94, with no text. The dialog stays open after it, so the
        // script still has to cancel.
        EXPECT_EQ(help.calls, (std::vector<RecordingHelpService::Call>{
                                  {RecordingHelpService::Kind::Context, {}, 94}}));
        d.CancelBitBtn.Click();
    });
    // The language is switched on the main form between two dialogs, and the next dialog comes up
    // with its texts.
    form->OnMenuItemENUClick();
    Search([](TFindFilenameForm &d) {
        EXPECT_EQ(d.Caption(), u"Find File in Files");
        EXPECT_EQ(d.FNameRadioButton.Caption(), u"by a part of filename.");
        EXPECT_EQ(d.SrcDirRadioButton.Caption(), u"\"SRC\" folder (Recommended)");
        EXPECT_EQ(d.DirSetGroupBox.Hint(), u"|To seach in your specified folder of");
        EXPECT_EQ(d.OkBitBtn.Caption(), u"O&K");
        d.CancelBitBtn.Click();
    });
}

// Starts the search through the action's handler while a program is stepping by itself. No form
// may appear, which the empty list of events shows.
TEST_F(FindFilenameFormTest, FindInFilesWaitsWhileAProgramRuns) {
    Type(CountDown());
    // An assertion, because without a running program the check below would not test the waiting
    // at all.
    ASSERT_TRUE(form->RunAutoStepAction.Execute());
    form->SearchFindAFileInFilesActionExecute();
    EXPECT_TRUE(forms.Events().empty());
}

} // namespace
} // namespace orvanta::test
