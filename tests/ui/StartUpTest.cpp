// The program's entry, the main window's creation and the state a learner finds after it.
#include "ui/StartUp.h"

#include "HelpTables.h"
#include "ScriptedPlatform.h"
#include "TMFormFixture.h"

#include "support/Pattern.h"
#include "support/TempFolder.h"

#include "platform/SystemInfo.h"
#include "platform/UserFolder.h"
#include "ui/TMFormDesign.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace orvanta::test {
namespace {

// Runs the program's entry with a scripted instance guard and a scripted platform, and checks the
// box, the return value and the order of the settings moments it leaves behind. Where the finished
// window is of interest, the tests build it with Create() or as a plain TMForm and read its models
// directly. The platform's loop callback stands where the message loop would run, so whatever must
// be seen of the live window is read there, before the entry frees it. The controller, the
// settings moments and the paint counter are global or static: the fixture resets them once per
// test, and a test that loops over several starts has to reset them itself.
class StartUpTest : public TMFormTest {};

// A guard held by a live process ends the start before anything is built. The checks after the box
// show how early that is: no platform init, no call to the run host, no window and not one
// settings moment.
TEST_F(StartUpTest, ASecondStartShowsOneBoxAndEndsWithOne) {
    ScriptedInstanceGuard guard;
    guard.result = GuardResult::HeldByLiveProcess;
    ScriptedPlatform platform;
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

    EXPECT_EQ(wWinMain(guard, platform), 1);

    const auto boxes = Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, U("既に起動しています。\nWe have been already working on your PC.\n"));
    EXPECT_EQ(boxes[0].caption, u"Orvanta");
    EXPECT_EQ(boxes[0].buttons, MsgBoxButtons::Ok);
    EXPECT_TRUE(host.Calls().empty());
    EXPECT_EQ(platform.inits, 0);
    EXPECT_EQ(MForm, nullptr);
    EXPECT_TRUE(SettingsMoments().empty());
}

TEST_F(StartUpTest, AStaleLockOrAnUnusableFolderStillStartsTheProgram) {
    // Unavailable, where the lock could not be used at all, must lead to the same start as
    // Acquired. Just HeldByLiveProcess turns the user away, with a return value of 1 instead of 0.
    for (GuardResult result : {GuardResult::Acquired, GuardResult::Unavailable}) {
        // The fixture clears these once per test, so without this the second pass would find the
        // first pass's moments in front of its own.
        SettingsMoments().clear();
        host.Clear();
        ScriptedInstanceGuard guard;
        guard.result = result;
        ScriptedPlatform platform;
        bool windowSeen = false;
        // MForm and the controller are looked at inside the loop because both are null again once
        // the entry returns, as the last two checks of this pass demand.
        platform.loop = [&](TMForm &f) { windowSeen = MForm == &f && GetMainForm() != nullptr; };

        EXPECT_EQ(wWinMain(guard, platform), 0);

        EXPECT_TRUE(windowSeen);
        EXPECT_EQ(platform.title, u"Orvanta");
        EXPECT_EQ(platform.helpFile, u"Orvanta_JPN_Help.chm");
        EXPECT_TRUE(Boxes().TakeCalls().empty());
        // One whole life of the window in order. S1 to S4 come from creating it, as the
        // empty-store test below shows, S5 follows on the way to the loop, C1 belongs to the
        // close, and D1 and D2 to the destruction. The comparison is of the full sequence, so a
        // moment that is missing, doubled or out of place fails.
        EXPECT_EQ(SettingsMoments(), (std::vector<std::u16string>{u"S1", u"S2", u"S3", u"S4", u"S5",
                                                                  u"C1", u"D1", u"D2"}));
        EXPECT_EQ(MForm, nullptr);
        EXPECT_EQ(GetMainForm(), nullptr);
    }
}

TEST_F(StartUpTest, AnExceptionOfTheLoopIsShownAndTheFormsAreStillFreed) {
    ScriptedInstanceGuard guard;
    ScriptedPlatform platform;
    // The exception leaves the loop itself and not a handler inside it, so it is the entry that
    // has to catch it, pass its text to the platform and go on to free the forms.
    platform.loop = [](TMForm &) { throw std::runtime_error("lost"); };

    // A caught exception does not change the return value: it is 0, as after an ordinary end.
    EXPECT_EQ(wWinMain(guard, platform), 0);

    EXPECT_EQ(platform.exceptions, std::vector<std::u16string>{u"lost"});
    EXPECT_EQ(MForm, nullptr);
    EXPECT_EQ(GetMainForm(), nullptr);
    // D2 is the last moment of the destruction, so finding it at the end shows that the settings
    // were still written on this path.
    EXPECT_EQ(SettingsMoments().back(), u"D2");
}

// The learner's folder that could not be made, or made without its samples: a box at the first
// paint, before the sample opens, names what failed and why in the window's language. Nothing is
// lost: without the folder the sample opens from the data folder, where the files then go.
TEST_F(StartUpTest, ALearnersFolderThatCouldNotBeMadeIsToldAndTheSampleStillOpens) {
    namespace fs = std::filesystem;
    struct Case {
        const char *name;
        std::u16string locale;
        bool folderTaken; ///< a file where the folder goes; else the data folder has no SRC
        const char *head;
        const char *reason;
        const char *tail; ///< before the data folder's SRC, when that stands in
        // False where the folder itself could be made: the current file is then named in the
        // learner's folder, although no sample could be copied there.
        bool sampleFromData;
    };
    const Case kCases[] = {
        {"not made, English", u"en_US.UTF-8", true,
         "The folder for your own programs cannot be made:\n", "Not a directory",
         "\nUntil it can be, your programs are opened and saved in:\n", true},
        {"not made, Japanese", u"ja_JP.UTF-8", true,
         "自分のプログラムを置くフォルダを作れません：\n", "フォルダではありません",
         "\n作れるようになるまで、プログラムは次のフォルダで開いて保存します：\n", true},
        {"no samples, English", u"en_US.UTF-8", false,
         "A sample cannot be copied into the folder of your own programs:\n",
         "No such file or directory", nullptr, false},
        {"no samples, Japanese", u"ja_JP.UTF-8", false,
         "サンプルを自分のプログラムのフォルダにコピーできません：\n",
         "そのようなファイルやフォルダはありません", nullptr, false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        SetLocale(c.locale);
        store.AssignContent(MemorySettingsStore()); // each case a first start
        SettingsMoments().clear();
        // The box belongs to the first paint and the counter is static, so a count left by the
        // case before would make this start's paint a later one.
        TMForm::FirstPaintKazu = 0;
        FileOpen1AcceptMissKazu() = 0; // each case a process of its own
        const TempFolder tree;
        const fs::path data = tree.Path() / "share";
        fs::create_directories(data);
        // Two ways to fail. With folderTaken the data folder is complete but the learner's folder
        // cannot be made. Without it the learner's folder can be made, but the data folder has no
        // SRC to copy from.
        if (c.folderTaken) {
            fs::create_directories(data / "SRC");
            for (const char *name : {"CopyOrvantaENU.txt", "CopyOrvantaJPN.txt"})
                WriteBytes((data / "SRC" / name).string(), "; the sample\n");
            // A plain file used as a parent folder makes the creation fail with "Not a directory",
            // whatever the rights of the user who runs the test.
            WriteBytes((tree.Path() / "taken").string(), "a file\n");
        }
        // In the first two cases this is taken/Orvanta, below the plain file written above. In the
        // others it is home/Orvanta, where nothing exists yet and nothing is in the way.
        const fs::path user = tree.Path() / (c.folderTaken ? "taken" : "home") / "Orvanta";
        // Made at the first call and kept, as the process keeps its own.
        std::optional<UserFolderMade> made;
        // The callback is static and refers to locals of this pass, so it has to be taken away
        // again before the pass ends. That is done right after the entry returns, ahead of the
        // ASSERT that could leave the test early.
        TMForm::UserFolderSource = [&] {
            if (!made)
                made = MakeUserFolder(user, data);
            return *made;
        };
        std::u16string opened;
        ScriptedInstanceGuard guard;
        ScriptedPlatform platform;
        // The name is copied out while the window lives, since the entry has destroyed it by the
        // time the checks run.
        platform.loop = [&opened](TMForm &f) { opened = f.GetFileNameAtPresent(); };
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        EXPECT_EQ(wWinMain(guard, platform), 0);
        TMForm::UserFolderSource = nullptr;

        const auto boxes = Boxes().TakeCalls();
        // Ours alone: the first start's open of a sample that never came greets with no box.
        ASSERT_EQ(boxes.size(), 1u);
        // The box names the path at which the work failed: the SRC folder that was to be made, or
        // the SRC folder that was to be copied from.
        const fs::path failed = c.folderTaken ? user / "SRC" : data / "SRC";
        // For the first case this builds the heading, then the path ending in taken/Orvanta/SRC, a
        // line break and "Not a directory". The tail and the path ending in share/SRC follow, to
        // say where programs go meanwhile. The cases without a tail stop after the reason.
        std::string text = c.head + failed.string() + "\n" + c.reason;
        if (c.tail != nullptr)
            text += c.tail + (data / "SRC").string();
        EXPECT_EQ(boxes[0].text, U(text));
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Warning);
        const fs::path folder = c.sampleFromData ? data : user;
        // The first letter is enough to tell the locales of this table apart: en_US gives the ENU
        // sample and ja_JP the JPN one.
        const char *sample = c.locale[0] == u'e' ? "CopyOrvantaENU.txt" : "CopyOrvantaJPN.txt";
        EXPECT_EQ(opened, U((folder / "SRC" / sample).string()));
    }
}

/// A box whose showing paints the window again, as the toolkit's modal loop does while it waits.
class RepaintingBox : public RecordingMessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override {
        // A box may be shown while no window exists, hence the null check. The flag is set before
        // the paint and not after it: should that paint show a box itself, this method is entered
        // again, and without the flag the two would call each other without end.
        if (MForm != nullptr && !repainted_) {
            repainted_ = true;
            MForm->OnFormPaint();
        }
        // The base class records the box after the nested paint has returned. A second box asked
        // for by that paint would therefore be recorded too and raise the count the test checks.
        return RecordingMessageBox::Show(text, caption, kind, buttons);
    }

private:
    bool repainted_ = false;
};

// The first paint's box waits while the window paints again: that paint neither asks again nor
// opens and assembles the sample a second time.
TEST_F(StartUpTest, ThePaintsWhileTheFirstPaintsBoxWaitsAskNothingMore) {
    namespace fs = std::filesystem;
    SetLocale(u"en_US.UTF-8");
    FileOpen1AcceptMissKazu() = 0;
    const TempFolder tree;
    const fs::path data = tree.Path() / "share";
    fs::create_directories(data / "SRC");
    WriteBytes((data / "SRC" / "CopyOrvantaENU.txt").string(), "; the sample\n");
    WriteBytes((tree.Path() / "taken").string(), "a file\n");
    // Unlike the test above, this makes the folder anew at each call. The result stays the same,
    // because "taken" remains a plain file and the attempt fails each time.
    TMForm::UserFolderSource = [&] {
        return MakeUserFolder(tree.Path() / "taken" / "Orvanta", data);
    };
    RepaintingBox boxes;
    // Declared after the box it refers to, so that it is destroyed first and the service slot does
    // not point at a box that is gone.
    ScopedService<MessageBox> boxSlot(boxes);
    ScriptedInstanceGuard guard;
    ScriptedPlatform platform;
    std::u16string opened;
    platform.loop = [&opened](TMForm &f) { opened = f.GetFileNameAtPresent(); };

    EXPECT_EQ(wWinMain(guard, platform), 0);
    TMForm::UserFolderSource = nullptr;

    // One box in spite of two paints, the outer one and the one made from inside Show.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(opened, U((data / "SRC" / "CopyOrvantaENU.txt").string()));
}

TEST_F(StartUpTest, TheControllersComponentsAreAllThereByNameAndKind) {
    struct Case {
        std::u16string_view name;
        TComponentKind kind;
    };
    // Each row has a kind of its own, so the table tries sixteen kinds with one component each. It
    // is a sample of the window's components and not a full list.
    const Case cases[] = {
        {u"Memo", TComponentKind::Memo},
        {u"uIN_Timer", TComponentKind::Timer},
        {u"ApplicationEvents1", TComponentKind::Other},
        {u"MsgSplitter", TComponentKind::Splitter},
        {u"SaveDialog", TComponentKind::Dialog},
        {u"RegStrGrid", TComponentKind::StringGrid},
        {u"TraceGroupBox", TComponentKind::GroupBox},
        {u"NonMsgWarnPanel", TComponentKind::Panel},
        {u"StatusBar2", TComponentKind::StatusBar},
        {u"DspEffAdrCntAction", TComponentKind::Command},
        {u"DropDownMenuItem14", TComponentKind::MenuItem},
        {u"jKazuLabel", TComponentKind::Label},
        {u"PopupMenu2", TComponentKind::PopupMenu},
        {u"EffAdrCntToolButton", TComponentKind::ToolButton},
        {u"SpeedTrackBar", TComponentKind::TrackBar},
        {u"StackCheckBox", TComponentKind::CheckBox},
    };
    // Built without OnFormCreate: names, kinds, captions and grid sizes have to be there from the
    // constructor on.
    TMForm f;
    for (const Case &c : cases) {
        const TComponent *component = f.FindComponent(c.name);
        ASSERT_NE(component, nullptr) << U16ToUtf8(std::u16string(c.name));
        EXPECT_EQ(component->Kind(), c.kind) << U16ToUtf8(std::u16string(c.name));
    }
    std::vector<std::u16string> roots;
    for (const TMenuItem *item : f.MainMenu)
        roots.push_back(item->Caption());
    // The captions are compared as one list, so the order of the top menus counts as well as their
    // texts.
    EXPECT_EQ(roots,
              (std::vector<std::u16string>{U("ファイル (&F)"), U("編集 (&E)"), U("検索 (&S)"),
                                           U("表示 (&V)"), U("アセンブル (&A)"), U("実行 (&R)"),
                                           U("ツール (&T)"), U("ヘルプ (&H)")}));
    EXPECT_EQ(f.MenuItemENU.Caption(), U("英語　表示 (&E)"));
    EXPECT_EQ(f.StackCheckBox.Caption(), U("スタック"));
    EXPECT_EQ(f.MryStrGrid.ColCount(), 35);
    EXPECT_EQ(f.MryStrGrid.RowCount(), 7000);
    EXPECT_EQ(f.MryStrGrid.DefaultRowHeight(), 23);
}

TEST_F(StartUpTest, TheWindowsDesignNamesOnlyItsOwnComponentsOfTheRightKind) {
    // A widget layer builds from these names and passes over one the window lacks.
    using K = TComponentKind;
    TMForm f;
    // Every name is gathered with the kind it must have, and one loop then checks them all. The
    // names are views, so what they point to has to outlive this list.
    std::vector<std::pair<std::u16string_view, K>> named;
    for (const DesignToolButton &d : DesignToolButtons()) {
        // An entry of the tool bar's design may have no button. It has to be skipped, since a null
        // member pointer must not be applied to the form.
        if (d.button != nullptr)
            named.emplace_back((f.*d.button).Name(), K::ToolButton);
    }
    for (const DesignScrollBars &d : DesignGridScrollBars())
        named.emplace_back(d.name, K::StringGrid);
    for (const DesignGridPopup &d : DesignGridPopups()) {
        named.emplace_back(d.grid, K::StringGrid);
        named.emplace_back(d.popup, K::PopupMenu);
    }
    for (std::u16string_view name : DesignBeneathSiblings())
        named.emplace_back(name, K::GroupBox);
    for (const DesignLeastRows &d : DesignLeastHeights())
        named.emplace_back(d.grid, K::StringGrid);
    for (std::u16string_view name : DesignCompactGrids())
        named.emplace_back(name, K::StringGrid);
    for (const auto &[name, kind] : named) {
        const TComponent *component = f.FindComponent(name);
        // An ASSERT and not an EXPECT, because the next line reads through the pointer.
        ASSERT_NE(component, nullptr) << U16ToUtf8(std::u16string(name));
        EXPECT_EQ(component->Kind(), kind) << U16ToUtf8(std::u16string(name));
    }
    // For these entries the grid's kind was checked above. The component in d.name is asked for by
    // existence alone, as the table does not tie it to one kind.
    for (const DesignLeastRows &d : DesignLeastHeights())
        EXPECT_NE(f.FindComponent(d.name), nullptr) << U16ToUtf8(std::u16string(d.name));
}

TEST_F(StartUpTest, TheSevenFormsAreMadeInTheirOrder) {
    std::vector<std::u16string> names;
    for (const AutoForm &f : AutoForms())
        names.push_back(f.name);
    // Compared as a sequence, so a form added, dropped or moved in AutoForms() shows here.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"TMForm", u"TSettingAssemblerDialog20",
                                                  u"TEffAdrCntForm", u"TTMCtrlBoxForm", u"TMsgForm",
                                                  u"TMoveToMryValForm", u"TMoveToAdrForm"}));
}

TEST_F(StartUpTest, WithAnEmptyStoreTheWindowOpensIdleWithTheDefaults) {
    TMForm &f = Create();

    // S5 is absent because Create() stops after OnFormCreate, while the entry goes on from there.
    EXPECT_EQ(SettingsMoments(), (std::vector<std::u16string>{u"S1", u"S2", u"S3", u"S4"}));
    // The idle state, and the value a run comes back to when a close ends it.
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(MainForm.OsFlag, 1);
    EXPECT_EQ(MainForm.RunMode, 0);
    EXPECT_EQ(MainForm.BusyFlag, 1);
    EXPECT_EQ(f.GetFormRunMode(), 0);
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_EQ(f.Caption, u"Orvanta   ");
    EXPECT_FALSE(f.uTimer.Enabled());
    EXPECT_FALSE(f.uIN_Timer.Enabled());
    EXPECT_TRUE(f.RunAutoStepToolButton.Enabled());
    EXPECT_TRUE(f.RunAutoStepMenuItem.Enabled());
    EXPECT_FALSE(f.RunOneStepToolButton.Enabled());
    EXPECT_FALSE(f.HaultToolButton.Enabled());
    // The marked band reaches one step to either side of the default position: 4 to 6 around 5.
    EXPECT_EQ(f.SpeedTrackBar.Position(), 5);
    EXPECT_EQ(f.SpeedTrackBar.SelStart(), 4);
    EXPECT_EQ(f.SpeedTrackBar.SelEnd(), 6);
    EXPECT_EQ(f.SpeedTrackBar.LineSize(), 9);
    for (const TMenuItem *item :
         {&f.AboutBoxLegacy6MenuItem, &f.SearchFindFirstMenuItem, &f.FindNextMenuItem,
          &f.AboutBoxGlobalAreaMenuItem, &f.ImportTxtMenuItem, &f.MemoRichMenuItem,
          &f.MenuItemHtmlHelp, &f.N21, &f.ReWriteMryValMenuItem, &f.ReWriteRegValMenuItem})
        EXPECT_FALSE(item->Visible()) << U16ToUtf8(item->Name());
    EXPECT_TRUE(f.MenuItemJPN.Visible());
    EXPECT_TRUE(f.MenuItemENU.Visible());
    EXPECT_EQ(f.EditPanel.Width(), 500);
    // 13 rows of 23, which makes 299. The same 23 is the default row height of MryStrGrid.
    EXPECT_EQ(f.RegPanel.Height(), (11 + 2) * 23);
    EXPECT_EQ(MainForm.GetMoziKazuOrientedFindFlag(), 1);
    EXPECT_EQ(MainForm.GetInMacroText(), u"Orvanta");
    // Put together from the fixture's current directory, /home/user/w, and the sample for its
    // ja_JP locale.
    EXPECT_EQ(MainForm.LastFileName, u"/home/user/w/SRC/CopyOrvantaJPN.txt");
    EXPECT_EQ(f.GetFileNameAtPresent(), u"/home/user/w/SRC/CopyOrvantaJPN.txt");
    EXPECT_TRUE(f.QueryPerformanceCountMenuItem.Checked());
    // The store began empty, so this entry was written while the window was being created.
    EXPECT_EQ(store.SectionEntries(u"MryDspStyleRadioGroup"),
              (MemorySettingsStore::Entries{{u"ItemIndex", u"0"}}));
}

TEST_F(StartUpTest, TheLocaleChoosesTheLanguageAndTheConsoleStaysEnglish) {
    struct Case {
        std::u16string locale;
        int lang;
    };
    // The store is kept between the two cases. The second gives English only if the first left no
    // [MForm] Lang behind, because a stored language goes before the locale.
    for (const Case &c : {Case{u"ja_JP.UTF-8", 0}, Case{u"C", 1}}) {
        // The controller is global and has to be ended before Create() frees the old window and
        // makes the next. The locale is set before Create() because the language is chosen during
        // creation.
        MainForm.Destruct();
        SetLocale(c.locale);
        TMForm &f = Create();
        EXPECT_EQ(f.GetLang(), LanguageOf(c.lang)) << U16ToUtf8(c.locale);
        EXPECT_EQ(MainForm.getLanguage(), LanguageOf(c.lang)) << U16ToUtf8(c.locale);
        EXPECT_EQ(BDG.GetLang(), LanguageOf(c.lang)) << U16ToUtf8(c.locale);
        EXPECT_EQ(f.MenuItemJPN.Checked(), c.lang == 0);
        EXPECT_EQ(f.MenuItemENU.Checked(), c.lang == 1);
        EXPECT_EQ(f.GetConsoleLang(), Language::English) << U16ToUtf8(c.locale);
    }
}

// The window's first language: with no language in the settings file the locale's (Japanese for
// a "ja" locale, English for any other), afterwards the one kept there as [MForm] Lang, which
// the window writes with its settings. The getting-started page of each language says where the
// first language comes from.
TEST_F(StartUpTest, TheFirstLanguageIsTheLocalesThenTheStoredOneAsTheHelpSays) {
    struct Case {
        const char *name;
        std::u16string locale;
        std::u16string stored; ///< [MForm] Lang; empty: none
        int lang;
    };
    const Case kCases[] = {
        {"JapaneseLocale", u"ja_JP.UTF-8", u"", 0},
        {"GermanLocale", u"de_DE.UTF-8", u"", 1},
        {"StoredEnglishOverJapaneseLocale", u"ja_JP.UTF-8", u"ENU", 1},
        {"StoredJapaneseOverCLocale", u"C", u"JPN", 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        MainForm.Destruct();
        // Assigned into the same object, since the fixture's settings file was built on it. Doing
        // this after Destruct() also throws away anything the old controller may have written.
        store = WatchedSettingsStore{};
        // With no stored language the key is left out altogether and not written as an empty text,
        // as on a real first start.
        if (!c.stored.empty())
            store.WriteString(u"MForm", u"Lang", c.stored);
        SetLocale(c.locale);
        EXPECT_EQ(Create().GetLang(), LanguageOf(c.lang));
    }
    // The language chosen last is the next start's, whatever the locale.
    MainForm.Destruct();
    store = WatchedSettingsStore{};
    SetLocale(u"ja_JP.UTF-8");
    // This reference ends with the next Create(), which frees the form. The locale stays Japanese
    // throughout, so the English found afterwards can have come from nowhere but the store.
    TMForm &first = Create();
    first.OnMenuItemENUClick();
    (void)first.WriteIniFile();
    MainForm.Destruct();
    EXPECT_EQ(Create().GetLang(), Language::English);

    // The page names the variables the window's language is read from in the order they are
    // asked.
    for (const char *language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        const std::string said =
            Shown(PartWithId(HelpPage(language, "getting-started.html"), "first-language", "</p>"));
        for (const char *word : {"ja", "[MForm]", "Lang"})
            EXPECT_NE(said.find(word), std::string::npos) << word << " in: " << said;
        std::size_t after = 0;
        // The list comes from the code that reads the locale, so the help page is held to the
        // order really used.
        for (const std::string &variable : LocaleVariables("LC_MESSAGES")) {
            // The word boundaries keep a short name such as LANG from being found inside a longer
            // one such as LANGUAGE.
            const test::Pattern named("\\b" + variable + "\\b");
            const std::optional<test::Found> at = named.First(said.substr(after));
            ASSERT_TRUE(at.has_value()) << variable << " after the one before in: " << said;
            // The position counts from the start of the cut text, so it is added to what was
            // already passed. A name of 6 characters found at 10 in the first search moves the
            // start to 16, and the next name has to come after that.
            after += at->position + variable.size();
        }
    }
}

TEST_F(StartUpTest, TheFirstPaintAssemblesOnceAndLaterPaintsNever) {
    int assemblies = 0;
    // Set before Create() so that an assembly during creation would be counted too.
    MainForm.RunActions.assemble = [&] { ++assemblies; };
    TMForm &f = Create();
    f.OnFormShow();

    for (int i = 0; i < 3; ++i)
        f.OnFormPaint();

    EXPECT_EQ(assemblies, 1);
    // The counter goes on with each paint, 3 after three of them. It is the first paint that
    // assembles, and not every paint that finds the counter set.
    EXPECT_EQ(TMForm::FirstPaintKazu, 3);
    EXPECT_EQ(TimeVcl.GetTimeFunction(), 0);
}

TEST_F(StartUpTest, StoredSettingsAreCorrectedAsTheyAreRead) {
    struct Case {
        std::u16string section, key, value;
        int position, width;
    };
    // Each row stores one key, so the other column shows that setting's default: position 5 or
    // width 500. A position outside the range becomes 4 and not the default 5, while 10 is still
    // accepted. Widths are pulled to the nearer bound: 50 and -300 give 100, and 900 gives 700.
    const Case cases[] = {
        {u"SpeedTrackBar", u"Position", u"11", 4, 500},
        {u"SpeedTrackBar", u"Position", u"-1", 4, 500},
        {u"SpeedTrackBar", u"Position", u"10", 10, 500},
        {u"MemoPanel", u"Width", u"50", 5, 100},
        {u"MemoPanel", u"Width", u"-300", 5, 100},
        {u"MemoPanel", u"Width", u"100", 5, 100},
        {u"MemoPanel", u"Width", u"900", 5, 700},
    };
    for (const Case &c : cases) {
        MainForm.Destruct();
        store = WatchedSettingsStore{};
        store.WriteString(c.section, c.key, c.value);
        TMForm &f = Create();
        EXPECT_EQ(f.SpeedTrackBar.Position(), c.position) << U16ToUtf8(c.value);
        // The width is stored under the section MemoPanel but is applied to EditPanel.
        EXPECT_EQ(f.EditPanel.Width(), c.width) << U16ToUtf8(c.value);
    }
}

} // namespace
} // namespace orvanta::test
