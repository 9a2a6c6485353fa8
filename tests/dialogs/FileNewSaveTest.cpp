// File New, the template, Save and Save As, and the questions before them: what the window shows,
// what reaches the disk, and a Yes to save a text that has no file yet.

#include "SourceFilesFixture.h"

#include "support/TestSupport.h"

#include "foundation/LangTool.h"

#include <functional>
#include <map>

namespace orvanta::test {
namespace {

using Names = std::vector<std::u16string>;

/// Every path below `root`, with a file's bytes: what a command that writes nothing leaves alone.
std::map<std::string, std::string> Tree(const std::filesystem::path &root) {
    // The map is ordered by full path, so two snapshots compare equal whatever order the directory
    // walk returns. A folder gets "/" in place of bytes, which makes an added, removed or swapped
    // folder show up as well as a changed file.
    std::map<std::string, std::string> tree;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root))
        tree[entry.path().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path().string()) : "/";
    return tree;
}

// A test gets a fresh fixture, but the cases looped over inside one test share it. That is why the
// loops open the window again for each case and clear the boxes or the SRC folder that would carry
// over into the next one.
class FileNewSaveTest : public SourceFilesTest {
protected:
    /// The window open on an edited text without a file (the samples are not there).
    TMForm &OpenEdited(const char *lang = "ENU") {
        // The language has to be in the store before the window opens; the cases that expect
        // Japanese texts rely on this order.
        store.WriteString(u"MForm", u"Lang", U(lang));
        TMForm &f = Open();
        // Type puts these lines in place of the whole text: a later save writes exactly the lines
        // typed and nothing of what stood there before.
        Type({"MAIN\tSTART", "\tRET", "\tEND"});
        return f;
    }
    /// The bytes the next template request writes (its tips come with every third request).
    static std::string NextTemplateBytes() {
        // The request is made on a copy, so it does not count against the global LangTool and the
        // next click gets the same template. Asked on the global itself, the click would come one
        // request later and could differ in its tips. Call this anew just before each click,
        // because every click moves the global on.
        TLangTool tool = LangTool;
        std::vector<std::u16string> lines;
        tool.GetNewFileTemplate(lines, u"");
        return SourceFile::Encode(lines);
    }
};

TEST_F(FileNewSaveTest, FileNewOnAModifiedTextAsksOnceAndNamesTheNewText) {
    // The two languages differ in the question, its caption and the name given to the new text, so
    // the expected values travel with the case.
    struct Case {
        const char *name;
        const char *lang;
        std::u16string text;
        std::u16string caption;
        std::string file;
    };
    const Case cases[] = {
        {"English", "ENU", u"Do you want to save changes?", u"Save and overwrite it or not?",
         "SRC/Untitled.txt"},
        {"Japanese", "JPN", U("テキストに変更があります。\n保存をしますか？"),
         U("上書き保存しますか？"), "SRC/無題.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMForm &f = OpenEdited(c.lang);
        // A leftover message is planted so that the empty cell checked below proves that File New
        // clears the grid, not that it was empty from the start.
        f.MsgStrGrid.SetCell(1, 0, u"old report");
        // The answer is queued before the command, since the box is answered while Execute is
        // still running.
        Boxes().ScriptAnswer(MsgBoxAnswer::No);

        ASSERT_TRUE(f.FileNew1Action.Execute());
        const auto calls = Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u); // the controller's question finds nothing left to save
        EXPECT_EQ(calls[0].text, c.text);
        EXPECT_EQ(calls[0].caption, c.caption);
        EXPECT_EQ(calls[0].kind, MsgBoxKind::Question);
        EXPECT_EQ(f.GetFileNameAtPresent(), At(c.file));
        EXPECT_EQ(f.StatusBar1.PanelText(TMForm::kFilePanel), At(c.file));
        // The second status bar and LastFileName hold Untitled.txt directly under the root folder
        // in both languages, while the current file lies in SRC and is SRC/無題.txt in the Japanese
        // case.
        EXPECT_EQ(f.StatusBar2.SimpleText(), u" " + At("Untitled.txt"));
        EXPECT_EQ(MainForm.LastFileName, At("Untitled.txt"));
        // File New only gives the text a name: neither the file nor its folder is created on disk.
        EXPECT_FALSE(Exists("SRC"));
        EXPECT_TRUE(f.Memo.Lines().empty());
        EXPECT_FALSE(f.Memo.Modified());
        EXPECT_TRUE(f.Memo.Focused());
        EXPECT_EQ(f.MsgStrGrid.Cell(1, 0), u"");
        // AtWork 1 is also the value left after a running program is terminated; while one runs
        // under the step commands it is 13.
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(MainForm.RunMode, 1);
    }
}

TEST_F(FileNewSaveTest, AYesWhoseSaveIsCancelledCancelsFileNewAndTheTemplate) {
    // A case fills exactly one of the two member pointers and leaves the other null; the loop
    // picks the way to start the command by testing which one is set.
    struct Case {
        const char *name;
        TCommand TMForm::*command;
        void (TMForm::*click)();
    };
    const Case cases[] = {
        {"FileNew", &TMForm::FileNew1Action, nullptr},
        {"Template", nullptr, &TMForm::OnFileNewTemplateToolButtonClick},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMForm &f = OpenEdited();
        const Names text = f.Memo.Lines();
        const std::u16string file = f.GetFileNameAtPresent();
        // Two answers are needed in a row: Yes to the save question, then a cancelled save-as
        // dialog, which comes up because the text has no file yet. The cancellation must undo the
        // whole command, not just the save.
        Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
        dialogs.ScriptAnswer(std::nullopt);
        if (c.command != nullptr)
            (void)(f.*c.command).Execute();
        else
            (f.*c.click)();
        ASSERT_EQ(dialogs.TakeCalls().size(), 1u); // the save-as dialog, cancelled
        EXPECT_EQ(f.Memo.Lines(), text);
        EXPECT_TRUE(f.Memo.Modified());
        EXPECT_EQ(f.GetFileNameAtPresent(), file);
        EXPECT_FALSE(Exists("SRC"));
        // The recorded question is dropped here so that the next case starts with empty boxes; the
        // dialog calls were already taken above.
        Boxes().Clear();
    }
}

TEST_F(FileNewSaveTest, TheTemplateIsSavedAtOnceAndNeverReplacesWork) {
    TMForm &f = Open();
    // Computed before the click, because the click itself uses up the request being predicted.
    std::string expected = NextTemplateBytes();
    f.FileNewTemplateToolButton.Click();
    EXPECT_EQ(Bytes("SRC/NewProgram.txt"), expected);
    EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/NewProgram.txt"));
    // The panel carries a note after the path, so it is longer than the plain current file name
    // checked just before.
    EXPECT_EQ(f.StatusBar1.PanelText(TMForm::kFilePanel),
              At("SRC/NewProgram.txt") + u"     (A template file to make a new program.)");
    EXPECT_FALSE(f.Memo.Modified());
    EXPECT_TRUE(f.Memo.Focused());
    EXPECT_EQ(f.Memo.SelStart(), 0);

    // Unchanged, the template's file takes the next template.
    expected = NextTemplateBytes();
    f.FileNewTemplateToolButton.Click();
    EXPECT_EQ(Bytes("SRC/NewProgram.txt"), expected);
    EXPECT_FALSE(Exists("SRC/NewProgram(2).txt"));

    // Work saved there stays; the next template goes to the first free name.
    Type({"MAIN\tSTART", "\tLAD\tGR1,7", "\tRET", "\tEND"});
    // Saving clears the modified state, so no question is due at the next template. What protects
    // the work is that the file no longer holds an untouched template: NewProgram.txt is passed
    // over and NewProgram(2).txt is taken.
    ASSERT_TRUE(f.FileSaveAction.Execute());
    const std::string work = Bytes("SRC/NewProgram.txt");
    EXPECT_EQ(work, "MAIN\tSTART\n\tLAD\tGR1,7\n\tRET\n\tEND\n");
    expected = NextTemplateBytes();
    f.FileNewTemplateToolButton.Click();
    EXPECT_EQ(Bytes("SRC/NewProgram.txt"), work);
    EXPECT_EQ(Bytes("SRC/NewProgram(2).txt"), expected);
    EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/NewProgram(2).txt"));
    // In all three template requests the text had no unsaved change, so not one box may have
    // appeared in the whole test.
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(FileNewSaveTest, SaveAfterFileNewAsksForANameAndCancellingWritesNothing) {
    TMForm &f = Open();
    ASSERT_TRUE(f.FileNew1Action.Execute());
    Type({"MAIN\tSTART", "\tRET", "\tEND"});

    dialogs.ScriptAnswer(std::nullopt);
    // Execute returns true although the dialog is cancelled: the result tells that the action ran,
    // not that a file was written.
    ASSERT_TRUE(f.FileSaveAction.Execute());
    auto calls = dialogs.TakeCalls();
    // This must be a fatal check, since the lines below index the first call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, ScriptedFileDialogs::Kind::Save);
    EXPECT_EQ(calls[0].request.folder, At("SRC"));
    EXPECT_EQ(calls[0].request.fileName, u"Untitled.txt");
    EXPECT_EQ(calls[0].request.defaultSuffix, u"txt");
    EXPECT_EQ(calls[0].request.filter,
              U("ソースコード　テキスト　ファイル (*.txt *.asm);;すべてのファイル (*)"));
    // Proposing SRC as the dialog's folder must not create it.
    EXPECT_FALSE(Exists("SRC"));
    EXPECT_TRUE(f.Memo.Modified());

    // The folder does not exist at this point, as the check above shows, so the test makes it
    // before choosing a file inside it.
    std::filesystem::create_directory(folder.Path() / "SRC");
    dialogs.ScriptAnswer(At("SRC/a.txt"));
    ASSERT_TRUE(f.FileSaveAction.Execute());
    EXPECT_EQ(Bytes("SRC/a.txt"), "MAIN\tSTART\n\tRET\n\tEND\n");
    EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/a.txt"));
    EXPECT_EQ(f.StatusBar1.PanelText(TMForm::kFilePanel), At("SRC/a.txt"));
    EXPECT_FALSE(f.Memo.Modified());
    EXPECT_FALSE(f.FileSaveToolButton.Enabled());
}

TEST_F(FileNewSaveTest, SaveWhereTheFilesPlaceWasTakenSaysWhatIsWrongAndWritesNothing) {
    struct Case {
        const char *name;
        const char *lang;
        std::function<void()> takePlace; ///< after the file was opened
        std::string reason;
    };
    // The file is replaced by a folder of the same name, so the path still exists but cannot be
    // opened for writing.
    const auto folderInstead = [this] {
        std::filesystem::remove(folder.Path() / "SRC/a.txt");
        std::filesystem::create_directory(folder.Path() / "SRC/a.txt");
    };
    // Here the parent is what changes: SRC becomes a regular file, so SRC/a.txt cannot exist below
    // it.
    const auto fileForItsFolder = [this] {
        std::filesystem::remove_all(folder.Path() / "SRC");
        Put("SRC", "not a folder\n");
    };
    const std::string src = folder.Path().string() + "/SRC";
    const Case kCases[] = {
        {"FolderInItsPlace", "ENU", folderInstead,
         "The file cannot be written:\n" + src + "/a.txt\nThis is a folder, not a file."},
        {"FolderInItsPlaceJapanese", "JPN", folderInstead,
         "ファイルに書き込めません：\n" + src + "/a.txt\nこれはファイルではなくフォルダです。"},
        {"ItsFolderIsAFile", "ENU", fileForItsFolder,
         "The file cannot be written:\n" + src + "/a.txt\n\u201C" + src +
             "\u201D is a file, not a folder, so nothing can be saved in it."},
        {"ItsFolderIsAFileJapanese", "JPN", fileForItsFolder,
         "ファイルに書き込めません：\n" + src + "/a.txt\n「" + src +
             "」はフォルダではなくファイルなので、その中には保存できません。"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Put("SRC/a.txt", "; old\n");
        store.WriteString(u"MForm", u"Lang", U(c.lang));
        TMForm &f = Open();
        // The open must succeed while the path is still good; only afterwards does takePlace spoil
        // it under the open editor.
        ASSERT_EQ(FileOpen1Accept(f, At("SRC/a.txt")), 0);
        Type({"; new"});
        c.takePlace();
        // The snapshot is taken after takePlace, so the later comparison sees only what the save
        // command did to the disk.
        const auto before = Tree(folder.Path());

        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        ASSERT_TRUE(f.FileSaveAction.Execute());

        EXPECT_EQ(TakeBoxTexts(), std::vector<std::u16string>{U(c.reason)});
        // The failed save ends with the message; it does not fall back to asking for another name.
        EXPECT_TRUE(dialogs.TakeCalls().empty());
        EXPECT_EQ(Tree(folder.Path()), before);
        EXPECT_TRUE(f.TextNeedsSaving());
        EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/a.txt"));
        // remove_all copes with SRC as a folder or as a file. Without it, the next case could not
        // put a.txt into a SRC that is still a file.
        std::filesystem::remove_all(folder.Path() / "SRC");
    }
}

// A command saves once: a file it cannot write is one box, and the assembly or the run goes on
// with the editor's text.
TEST_F(FileNewSaveTest, ACommandThatCannotWriteItsFileSaysSoOnceAndGoesOn) {
    struct Case {
        const char *name;
        std::function<void(TMForm &)> command;
    };
    const Case kCases[] = {
        {"Assemble", [](TMForm &f) { ASSERT_TRUE(f.AssembleAction.Execute()); }},
        {"AutoStep", [](TMForm &f) { ASSERT_TRUE(f.RunAutoStepAction.Execute()); }},
        {"FastRun", [](TMForm &f) { ASSERT_TRUE(f.RunFastAction.Execute()); }},
        {"FastestRun", [](TMForm &f) { f.RunRiskyFastMenuItemClick(); }},
    };
    // Only the start of the message is fixed, up to the line break after the path; the reason that
    // follows is left open.
    const std::string reason =
        "The file cannot be written:\n" + folder.Path().string() + "/SRC/ro.txt\n";
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Put("SRC/ro.txt", "; old\n");
        // The permissions are replaced, not added to, so owner_read is all that remains and the
        // save finds a file it may not write.
        std::filesystem::permissions(folder.Path() / "SRC/ro.txt",
                                     std::filesystem::perms::owner_read);
        TMForm &f = Open();
        ASSERT_EQ(FileOpen1Accept(f, At("SRC/ro.txt")), 0);
        // All four hooks raise the same counter instead of starting real work. The test therefore
        // learns that the command went on after the failed save, not which hook it used.
        int started = 0;
        MainForm.RunActions.assemble = [&started] { ++started; };
        MainForm.RunActions.assembleAndStartAutoStep = [&started] { ++started; };
        MainForm.RunActions.assembleAndRunFast = [&started] { ++started; };
        MainForm.RunActions.assembleAndRunFastWithRisk = [&started] { ++started; };
        Type({"; new"});
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        c.command(f);

        const std::vector<std::u16string> shown = TakeBoxTexts();
        EXPECT_EQ(shown.size(), 1u);
        // A loop is used because the size check above is not fatal: with no box shown, indexing
        // the first text would read past the end.
        for (const std::u16string &text : shown)
            EXPECT_EQ(text.substr(0, reason.size()), U(reason));
        EXPECT_EQ(Bytes("SRC/ro.txt"), "; old\n");
        EXPECT_GE(started, 1);
        // The read-only file has to go, or the next case could not write its own ro.txt.
        std::filesystem::remove_all(folder.Path() / "SRC");
    }
}

TEST_F(FileNewSaveTest, SaveAsWritesACopyAndLeavesTheModifiedFlag) {
    TMForm &f = OpenEdited();
    // OpenEdited leaves no SRC folder, so this file is put there to bring the folder into being
    // for the save.
    Put("SRC/keep.txt", "");
    dialogs.ScriptAnswer(At("SRC/copy.txt"));
    ASSERT_TRUE(f.FileSaveAs1.Execute());
    EXPECT_EQ(Bytes("SRC/copy.txt"), "MAIN\tSTART\n\tRET\n\tEND\n");
    EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/copy.txt"));
    // Unlike Save, which clears the flag, Save As leaves the text marked as modified even though
    // the new file holds all of it.
    EXPECT_TRUE(f.Memo.Modified());
    EXPECT_EQ(f.Caption, u"Orvanta   copy.txt   ");
}

// A name no box shows as it is would be written unseen, and the recent list and the settings file
// would name another file: Save As refuses it and writes nothing.
TEST_F(FileNewSaveTest, SaveAsRefusesANameHoldingACharacterNoBoxShows) {
    struct Case {
        const char *name;
        const char *lang;
        std::u16string chosen;
        std::u16string said;
    };
    // One name begins with the hidden character and the other ends with it, so trimming or
    // checking a single end would not satisfy both.
    const Case kCases[] = {
        {"LeadingTab", "ENU", u"\tsum.txt",
         u"This file name holds a character that is not shown on the screen (a tab, a line "
         u"break or another control character).\nNothing was saved. Type the file name again."},
        {"LineFeedJapanese", "JPN", u"nl.txt\n",
         U("このファイル名には、画面に表示されない文字（タブや改行などの制御文字）が含まれていま"
           "す。\n何も保存していません。ファイル名を入力し直してください。")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TMForm &f = OpenEdited(c.lang);
        Put("SRC/keep.txt", "");
        const auto before = Tree(folder.Path());
        const std::u16string was = f.GetFileNameAtPresent();
        dialogs.ScriptAnswer(At("SRC/") + c.chosen);
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        ASSERT_TRUE(f.FileSaveAs1.Execute());

        EXPECT_EQ(TakeBoxTexts(), std::vector<std::u16string>{c.said});
        EXPECT_EQ(Tree(folder.Path()), before);
        EXPECT_EQ(f.GetFileNameAtPresent(), was);
        // After the refusal the text still counts as unsaved, so the learner can try again with
        // another name.
        EXPECT_TRUE(f.TextNeedsSaving());
        std::filesystem::remove_all(folder.Path() / "SRC");
    }
}

TEST_F(FileNewSaveTest, TheSilentSaveOfAnAssemblyNeverAsksForAName) {
    TMForm &f = OpenEdited();
    // The text has no file, yet the assembly runs: the save before it is skipped without a dialog
    // instead of stopping the command.
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_FALSE(Exists("SRC"));
    // Not written anywhere: File New still offers to save it.
    Boxes().ScriptAnswer(MsgBoxAnswer::No);
    ASSERT_TRUE(f.FileNew1Action.Execute());
    EXPECT_EQ(Boxes().TakeCalls().size(), 1u);
}

TEST_F(FileNewSaveTest, ACloseWhoseSaveIsCancelledIsRefusedAndKeepsTheText) {
    TMForm &f = Open();
    ASSERT_TRUE(f.FileNew1Action.Execute());
    Type({"; new work"});
    Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
    dialogs.ScriptAnswer(std::nullopt);
    // The refusal passes through the whole chain: Yes starts a save, the save needs a name, the
    // name is cancelled, and Close reports false with the window still open.
    EXPECT_FALSE(f.Close());
    EXPECT_FALSE(f.Closed());
    EXPECT_EQ(f.Memo.Lines(), Names{u"; new work"});
    // One box in total also shows that the File New at the start, on an unedited window, asked
    // nothing.
    EXPECT_EQ(Boxes().TakeCalls().size(), 1u);
    EXPECT_EQ(dialogs.TakeCalls().size(), 1u);
}

TEST_F(FileNewSaveTest, TheMachineQuestionComesOnlyWhileAProgramRuns) {
    TMForm &f = OpenEdited();
    Type(CountDown());
    ASSERT_TRUE(f.AssembleAction.Execute());
    // Assembling alone already creates the machine, so its existence is not what brings up the
    // question; the program must have been started.
    ASSERT_NE(MainForm.mm, nullptr);
    EXPECT_EQ(MainForm.AskKExitWhileRunning(), 0);
    EXPECT_TRUE(Boxes().Calls().empty());

    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.RunOneStepAction.Execute());
    ASSERT_EQ(MainForm.AtWork, 13);
    Boxes().ScriptAnswer(MsgBoxAnswer::No);
    // -1 tells the caller to give up its command because the learner keeps the program running; 0
    // tells it to go on.
    EXPECT_EQ(MainForm.AskKExitWhileRunning(), -1);
    auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text,
              u"The comet2 is on running at present.\n\nDo you terminate the comet2?");
    EXPECT_EQ(calls[0].caption, u"COMET2 is on running.");
    EXPECT_EQ(calls[0].kind, MsgBoxKind::Plain);
    EXPECT_EQ(MainForm.AtWork, 13);

    Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
    // Yes returns 0 and also ends the run: AtWork goes back to 1 and the machine is released.
    EXPECT_EQ(MainForm.AskKExitWhileRunning(), 0);
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(MainForm.mm, nullptr);
}

TEST_F(FileNewSaveTest, TheSaveQuestionOfTheControllerSavesOnYes) {
    Put("SRC/a.txt", "; old\n");
    // The stored name makes the window open on this file, so the Yes below can save without asking
    // for a name.
    store.WriteString(u"File", u"FilenameAtPresent", At("SRC/a.txt"));
    TMForm &f = Open();
    Type({"; new"});
    Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
    EXPECT_EQ(MainForm.AskSaveModifiedText(), 0);
    auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text,
              u"Your source code has been modified.\nDo you save the modified source code?");
    EXPECT_EQ(calls[0].caption, u"Do you save the modified text?");
    EXPECT_EQ(Bytes("SRC/a.txt"), "; new\n");
    EXPECT_FALSE(f.TextNeedsSaving());
    // With nothing left to save the answer is again 0, this time without a box, so callers need
    // not check the text first.
    EXPECT_EQ(MainForm.AskSaveModifiedText(), 0);
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(FileNewSaveTest, ATextItsShiftJisFileCannotHoldIsWrittenOnlyAsUtf8AndOnlyAfterAYes) {
    const std::string cp932 = "MAIN\tSTART\r\n; \x93\xFA\x96\x7B\r\n\tRET\r\n\tEND\r\n";
    const Names text = {u"MAIN\tSTART", U("; 日本 🙂"), u"\tRET", u"\tEND"};
    const std::u16string en =
        U("\nLine 2 holds the character “🙂” (U+1F642), which Shift_JIS (CP932), the file's "
          "encoding, cannot hold.\n\nSave the file in UTF-8 instead (its line ends stay as they "
          "are)?\nIf you choose No, nothing is saved and the file stays as it is.");
    const std::u16string ja =
        U("\n2 行目の文字「🙂」（U+1F642）は、このファイルの文字コード "
          "Shift_JIS（CP932）では表せ"
          "ません。\n\n代わりに UTF-8 で保存しますか？（改行コードはそのままです）\n「いいえ」"
          "なら何も保存せず、ファイルはそのままです。");
    struct Case {
        const char *name;
        TCommand TMForm::*command;
        const char *lang;
        std::u16string question;
        std::u16string caption;
    };
    const Case kCases[] = {
        {"Assemble", &TMForm::AssembleAction, "ENU", en, u"Save in UTF-8?"},
        {"AutoStep", &TMForm::RunAutoStepAction, "ENU", en, u"Save in UTF-8?"},
        {"FastRun", &TMForm::RunFastAction, "ENU", en, u"Save in UTF-8?"},
        {"Save", &TMForm::FileSaveAction, "JPN", ja, U("UTF-8 で保存しますか？")},
    };
    // Declared outside the loop because the hooks set in the last case hold a reference to it and
    // are used again after the loop.
    int started = 0; // assemblies and runs the commands started
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Put("SRC/win.txt", cp932);
        store.WriteString(u"MForm", u"Lang", U(c.lang));
        TMForm &f = Open();
        ASSERT_EQ(FileOpen1Accept(f, At("SRC/win.txt")), 0);
        started = 0;
        MainForm.RunActions.assemble = [&started] { ++started; };
        MainForm.RunActions.assembleAndStartAutoStep = [&started] { ++started; };
        MainForm.RunActions.assembleAndRunFast = [&started] { ++started; };
        f.Memo.SetLines(text);
        // The flag is raised by hand so that the text counts as edited whatever SetLines does to
        // it.
        f.Memo.SetModified(true);

        // No (or Esc): nothing is written and the command stops there.
        Boxes().ScriptAnswer(MsgBoxAnswer::No);
        EXPECT_TRUE((f.*c.command).Execute());
        const auto calls = Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, At("SRC/win.txt") + c.question);
        EXPECT_EQ(calls[0].caption, c.caption);
        EXPECT_EQ(calls[0].buttons, MsgBoxButtons::YesNo);
        EXPECT_EQ(Bytes("SRC/win.txt"), cp932);
        EXPECT_EQ(started, 0);
        EXPECT_TRUE(f.TextNeedsSaving());
        EXPECT_EQ(f.Memo.Lines(), text);
    }

    // Yes: UTF-8 with the file's line ends, and the text stays UTF-8 from then on.
    TMForm &f = *form;
    Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
    ASSERT_TRUE(f.FileSaveAction.Execute());
    EXPECT_EQ(Boxes().TakeCalls().size(), 1u);
    // Only the encoding changes: the CRLF line ends stay, and no byte order mark comes before
    // MAIN.
    const std::string utf8 = "MAIN\tSTART\r\n; \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x99\x82\r\n"
                             "\tRET\r\n\tEND\r\n";
    EXPECT_EQ(Bytes("SRC/win.txt"), utf8);
    EXPECT_FALSE(f.TextNeedsSaving());
    // The counter is still 0 from the last case, whose Save starts nothing, so this assembly
    // brings it to 1. No box appears, as the file is now kept in UTF-8, which holds the whole
    // text.
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Boxes().Calls().empty());
    EXPECT_EQ(Bytes("SRC/win.txt"), utf8);
}

} // namespace
} // namespace orvanta::test
