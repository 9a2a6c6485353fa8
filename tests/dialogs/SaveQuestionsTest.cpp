// The question about a changed text before the window closes, a new text, an opened file and a
// recent file: Yes saves and goes on, No goes on without saving, Cancel (what Esc and the box's
// close button answer) leaves the window, the text and its file as they were; and the file saved
// through Save As at the close is the one the next start opens.

#include "SourceFilesFixture.h"

#include "support/TemporarySettingsFile.h"
#include "support/TestSupport.h"
#include "ui/ScriptedPlatform.h"

namespace orvanta::test {
namespace {

using Names = std::vector<std::u16string>;

class SaveQuestionsTest : public SourceFilesTest {
protected:
    /// The window open on SRC/a.txt ("; old"), SRC/b.txt ("; other") second in the recent
    /// list, and the editor's text changed to "; new".
    TMForm &OpenChanged() {
        Put("SRC/a.txt", "; old\n");
        Put("SRC/b.txt", "; other\n");
        store.WriteString(u"MForm", u"Lang", u"ENU");
        store.WriteString(u"Last", u"FileName", At("SRC/a.txt"));
        store.WriteString(u"File", u"FilenameAtPresent", At("SRC/a.txt"));
        store.WriteString(u"OpenMenuItems", u"0", At("SRC/a.txt"));
        store.WriteString(u"OpenMenuItems", u"1", At("SRC/b.txt"));
        TMForm &f = Open();
        Type({"; new"});
        return f;
    }
};

TEST_F(SaveQuestionsTest, YesSavesNoDropsAndCancelKeepsEverythingBeforeEachCommand) {
    struct Command {
        const char *name;
        void (*act)(TMForm &);
        bool opensB;        ///< going on, the editor holds b.txt (else an empty new text)
        bool closes;        ///< going on, the window closes
        const char *asking; ///< the question's text
    };
    const Command commands[] = {
        {"Close", [](TMForm &f) { (void)f.Close(); }, false, true,
         "Your code has changed.\nDo you want to save the changes?"},
        {"New", [](TMForm &f) { ASSERT_TRUE(f.FileNew1Action.Execute()); }, false, false,
         "Do you want to save changes?"},
        {"Open", [](TMForm &f) { f.MenuItemOf(u"FileOpenMenuItem").Click(); }, true, false,
         "Your source code has been modified.\nDo you save the modified source code?"},
        {"Recent", [](TMForm &f) { f.DropDownMenuItem[1]->Click(); }, true, false,
         "Your source code has been modified.\nDo you save the modified source code?"},
    };
    struct Answer {
        const char *name;
        MsgBoxAnswer answer;
        bool goesOn;
        const char *aBytes; ///< SRC/a.txt afterwards
    };
    const Answer answers[] = {
        {"Yes", MsgBoxAnswer::Yes, true, "; new\n"},
        {"No", MsgBoxAnswer::No, true, "; old\n"},
        {"EscOrCloseButton", MsgBoxAnswer::Cancel, false, "; old\n"},
    };
    for (const Command &c : commands) {
        for (const Answer &a : answers) {
            SCOPED_TRACE(std::string(c.name) + " " + a.name);
            TMForm &f = OpenChanged();
            Boxes().ScriptAnswer(a.answer);
            dialogs.ScriptAnswer(At("SRC/b.txt")); // what Open chooses, once it asks

            c.act(f);
            const auto calls = Boxes().TakeCalls();
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].text, U(c.asking));
            EXPECT_EQ(calls[0].buttons, MsgBoxButtons::YesNoCancel);
            EXPECT_EQ(Bytes("SRC/a.txt"), a.aBytes);
            EXPECT_EQ(Bytes("SRC/b.txt"), "; other\n");
            EXPECT_EQ(f.Closed(), a.goesOn && c.closes);
            if (!a.goesOn) {
                EXPECT_EQ(f.Memo.Lines(), Names{u"; new"});
                EXPECT_TRUE(f.TextNeedsSaving());
                EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/a.txt"));
                EXPECT_TRUE(dialogs.TakeCalls().empty());
            } else if (!c.closes) {
                EXPECT_EQ(f.Memo.Lines(), c.opensB ? Names{u"; other"} : Names{});
                EXPECT_FALSE(f.TextNeedsSaving());
                EXPECT_EQ(f.GetFileNameAtPresent(),
                          At(c.opensB ? "SRC/b.txt" : "SRC/Untitled.txt"));
            }
            Boxes().Clear();
            dialogs = ScriptedFileDialogs();
        }
    }
}

TEST_F(SaveQuestionsTest, AYesWhoseSaveAsIsCancelledKeepsTheTextWithoutAFileBeforeEachCommand) {
    struct Case {
        const char *name;
        void (*act)(TMForm &);
    };
    const Case cases[] = {
        {"Close", [](TMForm &f) { (void)f.Close(); }},
        {"New", [](TMForm &f) { ASSERT_TRUE(f.FileNew1Action.Execute()); }},
        {"Open", [](TMForm &f) { f.MenuItemOf(u"FileOpenMenuItem").Click(); }},
        {"Recent", [](TMForm &f) { f.DropDownMenuItem[1]->Click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMForm &f = OpenChanged();
        Boxes().ScriptAnswer(MsgBoxAnswer::No); // "; new" goes unsaved
        ASSERT_TRUE(f.FileNew1Action.Execute());
        Boxes().Clear();
        Type({"; unsaved"});
        Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
        dialogs.ScriptAnswer(std::nullopt); // the save-as dialog, cancelled

        c.act(f);
        EXPECT_EQ(Boxes().TakeCalls().size(), 1u);
        const auto asked = dialogs.TakeCalls();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].kind, ScriptedFileDialogs::Kind::Save);
        EXPECT_FALSE(f.Closed());
        EXPECT_EQ(f.Memo.Lines(), Names{u"; unsaved"});
        EXPECT_TRUE(f.TextNeedsSaving());
        EXPECT_EQ(f.GetFileNameAtPresent(), At("SRC/Untitled.txt"));
        EXPECT_FALSE(Exists("SRC/Untitled.txt"));
        Boxes().Clear();
    }
}

class SaveAsAtCloseRestartTest : public TMFormTest {
protected:
    SaveAsAtCloseRestartTest() {
        SetLocale(u"en_US.UTF-8");
        TMForm::CurrentDirSource = [this] { return U(ini.Folder().string()); };
    }

    TemporarySettingsFile ini{"[MForm]\nLang=ENU\n"};
    ScriptedFileDialogs dialogs;

private:
    ScopedService<FileDialogs> dialogsSlot_{dialogs};
};

TEST_F(SaveAsAtCloseRestartTest, TheNextStartOpensTheFileSavedAtTheClose) {
    const std::u16string precious = U((ini.Folder() / "precious.cas").string());
    StartAndCloseProgram([&](TMForm &f) {
        ASSERT_TRUE(f.FileNew1Action.Execute());
        f.Memo.SetLines({u"MAIN\tSTART", u"\tRET", u"\tEND"});
        f.Memo.SetModified(true);
        Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
        dialogs.ScriptAnswer(precious);
    });
    EXPECT_EQ(ReadBytes(ini.Folder() / "precious.cas"), "MAIN\tSTART\n\tRET\n\tEND\n");

    // The next start is a new process: its first paint is still to come.
    TMForm::FirstPaintKazu = 0;
    FileOpen1AcceptMissKazu() = 0;
    StartAndCloseProgram([&](TMForm &f) {
        EXPECT_EQ(f.GetFileNameAtPresent(), precious);
        EXPECT_EQ(f.Memo.Lines(), (Names{u"MAIN\tSTART", u"\tRET", u"\tEND"}));
        EXPECT_FALSE(f.TextNeedsSaving());
    });
    Boxes().Clear();
}

} // namespace
} // namespace orvanta::test
