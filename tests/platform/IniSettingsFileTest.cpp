// The settings file's access discipline and failures, over a disk in memory.
#include "support/TestSupport.h"

#include "platform/IniSettingsFile.h"
#include "platform/ServiceSlot.h"

namespace orvanta {
namespace {

// Puts an IniSettingsFile over the disk in memory and makes it the current settings service, so
// that OpenSettings() in a test body reaches it. The order of the members matters: `file` is built
// from `disk` and reads `language` through its lambda, and `slot` is built from `file`, so each
// must be declared before its user and is destroyed after it.
class IniSettingsFileTest : public ::testing::Test {
protected:
    // Indexing creates an empty entry when the file is missing, so a test that asks whether the
    // file exists must call contains() before it calls this.
    [[nodiscard]] std::string &OnDisk() { return disk.files[kPath]; }

    static inline const std::filesystem::path kPath = "/home/u/.config/Orvanta/orvanta.ini";
    MemorySettingsDisk disk;
    Language language = Language::English;
    IniSettingsFile file{kPath, disk, [this] { return language; }};
    ScopedService<SettingsFile> slot{file};
};

// Each access starts from what the disk holds at that moment, so text added by someone else
// between two accesses survives the next UpdateFile.
TEST_F(IniSettingsFileTest, TwoWritersKeepEachOthersKeysAndThoseOfAnotherProgram) {
    {
        const auto ini = OpenSettings();
        ini->WriteString(u"MForm", u"Lang", u"ENU");
        ini->UpdateFile();
    }
    OnDisk() += "[Mine]\nx=1\n"; // another program, between two accesses
    {
        const auto ini = OpenSettings();
        EXPECT_EQ(ini->ReadString(u"MForm", u"Lang", u""), u"ENU");
        ini->WriteInteger(u"MemoPanel", u"Width", 580);
        ini->UpdateFile();
    }
    // Existing text keeps its layout: [Mine] was appended with no blank line before it and still
    // has none, while the newly added [MemoPanel] is set off by one.
    EXPECT_EQ(OnDisk(), "[MForm]\nLang=ENU\n[Mine]\nx=1\n\n[MemoPanel]\nWidth=580\n");
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

// Two accesses are open at once, each with its own copy of the settings. The inner one reads 12
// from the disk, not the reader's pending 9, and its UpdateFile must not carry that 9 along.
TEST_F(IniSettingsFileTest, WritesReachTheFileOnlyThroughTheirAccessesUpdateFile) {
    OnDisk() = "[OpenMenu2]\nMaxItemNr=12\n";
    const auto reader = OpenSettings();
    reader->WriteInteger(u"OpenMenu2", u"MaxItemNr", 9); // kept in memory only
    {
        // An access within the reader's, as a setter called while the settings are read.
        const auto inner = OpenSettings();
        EXPECT_EQ(inner->ReadInteger(u"OpenMenu2", u"MaxItemNr", 0), 12);
        inner->WriteInteger(u"MryDspStyleRadioGroup", u"ItemIndex", 0);
        inner->UpdateFile();
    }
    EXPECT_EQ(reader->ReadInteger(u"OpenMenu2", u"MaxItemNr", 0), 9);
    // One replacement, the inner access's: the reader never calls UpdateFile, so its 9 stays out
    // of the file.
    EXPECT_EQ(disk.replaceKazu, 1);
    EXPECT_EQ(OnDisk(), "[OpenMenu2]\nMaxItemNr=12\n\n[MryDspStyleRadioGroup]\nItemIndex=0\n");
}

TEST_F(IniSettingsFileTest, AFirstUpdateFileWithoutAFileMakesAnEmptyOne) {
    OpenSettings()->UpdateFile();
    // Must come before OnDisk(), which would itself create the entry and hide a missing file.
    ASSERT_TRUE(disk.files.contains(kPath));
    EXPECT_EQ(OnDisk(), "");
}

// A failed write is reported once for the lifetime of one IniSettingsFile, and the file keeps its
// old contents.
TEST_F(IniSettingsFileTest, TheFirstFailedWriteOfARunIsShownInTheUsersLanguageAndLaterOnesAreNot) {
    struct Case {
        Language language;
        std::u16string text;
    };
    const Case kCases[] = {
        {Language::English,
         u"The settings file cannot be written:\n/home/u/.config/Orvanta/orvanta.ini\n"
         u"No space left on device."},
        {Language::Japanese,
         test::U("設定ファイルに書き込めません：\n/home/u/.config/Orvanta/orvanta.ini\n"
                 "No space left on device。")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(FlagOf(c.language));
        language = c.language;
        // A new object for each language starts with no failure reported yet; with the fixture's
        // `file`, the second case would get no box. Its slot takes the place of the fixture's
        // until the end of the pass.
        IniSettingsFile run(kPath, disk, [this] { return language; });
        ScopedService<SettingsFile> runSlot(run);
        OnDisk() = "[MForm]\nLang=JPN\n";
        disk.writeFailure = u"No space left on device";
        test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the first failed write's, alone

        // Every turn opens a new access, so the memory of the box already shown has to live in the
        // settings file object and not in the access.
        for (int i = 0; i < 3; ++i) {
            const auto ini = OpenSettings();
            ini->WriteString(u"MForm", u"Lang", u"ENU");
            ini->UpdateFile();
        }

        EXPECT_EQ(OnDisk(), "[MForm]\nLang=JPN\n");
        const auto boxes = test::Boxes().TakeCalls();
        // An assertion that stops the test, since boxes[0] below needs an element.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Warning);
    }
}

// The lambda given to the constructor supplies the desktop's language, which holds until
// SetLanguage is called. In the last row nothing is handed down, so the Japanese desktop decides
// the box.
TEST(IniSettingsFileLanguage, TheWindowsLanguageOnceHandedDownWinsOverTheDesktops) {
    const std::filesystem::path kPath = "/u/orvanta.ini";
    const std::u16string english = u"The settings file cannot be written:\n/u/orvanta.ini\nFull.";
    const std::u16string japanese =
        test::U("設定ファイルに書き込めません：\n/u/orvanta.ini\nFull。");
    struct Case {
        const char *name;
        Language desktop;
        std::optional<Language> window; ///< handed down before the write; none: not yet
        std::u16string box;
    };
    const Case kCases[] = {
        {"JapaneseWindowOnAnEnglishDesktop", Language::English, Language::Japanese, japanese},
        {"EnglishWindowOnAJapaneseDesktop", Language::Japanese, Language::English, english},
        {"NoWindowLanguageYet", Language::Japanese, std::nullopt, japanese},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        MemorySettingsDisk disk;
        disk.writeFailure = u"Full";
        IniSettingsFile file(kPath, disk, [&c] { return c.desktop; });
        ScopedService<SettingsFile> slot(file);
        if (c.window)
            Current<SettingsFile>().SetLanguage(*c.window);

        test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        // Nothing has been changed in this access, yet UpdateFile still tries to write and so
        // meets the scripted failure.
        OpenSettings()->UpdateFile();

        const auto boxes = test::Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.box);
    }
}

// After a failed read the object must not write either: its view of the settings is empty, and
// saving that would wipe out the real file.
TEST_F(IniSettingsFileTest, AFileThatCannotBeReadReadsAsEmptyAndIsNeverOverwritten) {
    OnDisk() = "[MForm]\nLang=JPN\n";
    // The entry stays in `files` as well, which makes this a failed read and not a missing file; a
    // missing file is simply created.
    disk.unreadable.insert(kPath);
    test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the first read's, alone

    for (int i = 0; i < 2; ++i) {
        const auto ini = OpenSettings();
        // ENU is the default passed in, not the JPN on the disk. The write that follows is dropped
        // without a box of its own.
        EXPECT_EQ(ini->ReadString(u"MForm", u"Lang", u"ENU"), u"ENU");
        ini->WriteString(u"MForm", u"Lang", u"ENU");
        ini->UpdateFile();
    }

    EXPECT_EQ(disk.replaceKazu, 0);
    EXPECT_EQ(OnDisk(), "[MForm]\nLang=JPN\n");
    const auto boxes = test::Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The settings file cannot be read:\n"
                             u"/home/u/.config/Orvanta/orvanta.ini\nPermission denied.\n"
                             u"The file is left as it is, and the settings of this session are not "
                             u"saved.");
}

// The full stop follows the language of the box, unless the reason already ends with one of either
// kind. "The disk is gone." in a Japanese box therefore keeps its "." and gets no "。" after it.
TEST(SettingsFileBoxes, TheReasonLineEndsWithTheBoxsFullStopAndNeverWithTwo) {
    using BoxText = std::u16string (*)(Language, const std::u16string &, const std::u16string &);
    struct Case {
        const char *name;
        BoxText text;
        Language language;
        std::u16string reason;
        const char *box;
    };
    const Case kCases[] = {
        {"WriteEnglish", CannotWriteSettingsText, Language::English, u"No space left on device",
         "The settings file cannot be written:\n/u/orvanta.ini\nNo space left on device."},
        {"WriteJapanese", CannotWriteSettingsText, Language::Japanese, u"No space left on device",
         "設定ファイルに書き込めません：\n/u/orvanta.ini\nNo space left on device。"},
        {"ReadEnglish", CannotReadSettingsText, Language::English, u"Permission denied",
         "The settings file cannot be read:\n/u/orvanta.ini\nPermission denied.\n"
         "The file is left as it is, and the settings of this session are not saved."},
        {"ReadJapanese", CannotReadSettingsText, Language::Japanese, u"Permission denied",
         "設定ファイルを読み込めません：\n/u/orvanta.ini\nPermission denied。\n"
         "ファイルはそのまま残し、今回の設定は保存しません。"},
        {"AStopAlreadyThere", CannotReadSettingsText, Language::English, u"The disk is gone.",
         "The settings file cannot be read:\n/u/orvanta.ini\nThe disk is gone.\n"
         "The file is left as it is, and the settings of this session are not saved."},
        {"AnEnglishStopInAJapaneseBox", CannotWriteSettingsText, Language::Japanese,
         u"The disk is gone.", "設定ファイルに書き込めません：\n/u/orvanta.ini\nThe disk is gone."},
        {"AJapaneseStopAlreadyThere", CannotWriteSettingsText, Language::Japanese,
         test::U("ディスクがありません。"),
         "設定ファイルに書き込めません：\n/u/orvanta.ini\nディスクがありません。"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(c.language, u"/u/orvanta.ini", c.reason), test::U(c.box));
    }
}

// With two paths, reading falls back to the file beside the program while the user's file is
// missing, but writing goes to the user's path alone.
TEST(IniSettingsFileBesideTheProgram, IsReadUntilTheUsersFileExistsAndIsNeverWritten) {
    const std::filesystem::path kUsers = "/home/u/.config/Orvanta/orvanta.ini";
    const std::filesystem::path kBeside = "/usr/bin/orvanta.ini";
    // A typed empty optional, so that both branches of the conditional expressions below have the
    // same type.
    const std::optional<std::string> none;
    struct Case {
        const char *name;
        std::optional<std::string> users, beside;
        bool besideUnreadable;
        std::u16string lang; ///< what the first access reads
        std::optional<std::string> usersAfter;
        std::u16string box; ///< empty: none
    };
    const std::u16string unreadBox = u"The settings file cannot be read:\n/usr/bin/orvanta.ini\n"
                                     u"Permission denied.\nThe file is left as it is, and the "
                                     u"settings of this session are not saved.";
    // In the first row JPN comes from the file beside the program, and the update saves that whole
    // text plus [Memo] as the user's new file. In the last row the fallback cannot be read, so no
    // user's file is made, although its own path has no fault.
    const Case kCases[] = {
        {"only beside the program", none, "[MForm]\nLang=JPN\n", false, u"JPN",
         "[MForm]\nLang=JPN\n\n[Memo]\nColor=0\n", u""},
        {"both: the user's wins", "[MForm]\nLang=ENU\n", "[MForm]\nLang=JPN\n", false, u"ENU",
         "[MForm]\nLang=ENU\n\n[Memo]\nColor=0\n", u""},
        {"neither", none, none, false, u"-", "[Memo]\nColor=0\n", u""},
        {"beside unreadable", none, "[MForm]\nLang=JPN\n", true, u"-", none, unreadBox},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        MemorySettingsDisk disk;
        if (c.users)
            disk.files[kUsers] = *c.users;
        if (c.beside)
            disk.files[kBeside] = *c.beside;
        if (c.besideUnreadable)
            disk.unreadable.insert(kBeside);
        IniSettingsFile file(SettingsPaths{kUsers, kBeside}, disk,
                             [] { return Language::English; });
        ScopedService<SettingsFile> slot(file);
        if (!c.box.empty())
            test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        {
            const auto ini = OpenSettings();
            // "-" is the default and occurs in no file, so reading it back shows that no Lang was
            // found.
            EXPECT_EQ(ini->ReadString(u"MForm", u"Lang", u"-"), c.lang);
            ini->WriteInteger(u"Memo", u"Color", 0);
            ini->UpdateFile();
        }
        // The next access reads what the first one wrote, not the file beside the program.
        EXPECT_EQ(OpenSettings()->ReadInteger(u"Memo", u"Color", -1), c.usersAfter ? 0 : -1);

        // contains() is asked first because indexing the map would create the very file whose
        // absence is being checked.
        EXPECT_EQ(disk.files.contains(kUsers) ? std::optional(disk.files[kUsers]) : none,
                  c.usersAfter);
        EXPECT_EQ(disk.files.contains(kBeside) ? std::optional(disk.files[kBeside]) : none,
                  c.beside);
        const auto boxes = test::Boxes().TakeCalls();
        std::vector<std::u16string> texts;
        for (const auto &box : boxes)
            texts.push_back(box.text);
        // Comparing whole lists also catches a box that no row expects, or a second one raised by
        // the later access.
        EXPECT_EQ(texts, c.box.empty() ? std::vector<std::u16string>{}
                                       : std::vector<std::u16string>{c.box});
    }
}

} // namespace
} // namespace orvanta
