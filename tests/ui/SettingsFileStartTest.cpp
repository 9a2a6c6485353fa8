// A start and a close of the program over a real settings file in a temporary folder: what the
// window takes from the file, what the file holds after start-up and after the close.
#include "ScriptedPlatform.h"
#include "TMFormFixture.h"

#include "support/EditorText.h"
#include "support/TemporarySettingsFile.h"

#include "Comet2/comet2.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/SettingsLocation.h"

#include <algorithm>
#include <random>

namespace orvanta::test {
namespace {

namespace fs = std::filesystem;

/// A box that also notes the settings moment during which it was shown.
class MomentBox : public RecordingMessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override {
        moments.push_back(SettingsMoments().empty() ? u"" : SettingsMoments().back());
        return RecordingMessageBox::Show(text, caption, kind, buttons);
    }
    std::vector<std::u16string> moments;
};

class SettingsFileStartTest : public TMFormTest {
protected:
    SettingsFileStartTest() {
        SetLocale(u"en_US.UTF-8");
        TMForm::CurrentDirSource = [this] { return cwd; };
    }

    /// The entry runs: the window is made, shown, painted, `whileOpen` acts, and it closes.
    void StartAndClose(const std::function<void(TMForm &)> &whileOpen = {}) {
        StartAndCloseProgram(whileOpen);
    }

    /// The editor holds `lines`, prepared as the Assemble command prepares them, and the
    /// assembler runs on them.
    static void Assemble(TMForm &f, const std::vector<std::u16string> &lines) {
        f.Memo.SetLines(lines);
        f.NoteTextWritten(); // as read from its file: the close asks nothing about it
        f.MslNtab = PrepareSrcLines(lines);
        MainForm.RunActions.assemble();
        ASSERT_EQ(MainForm.AsmErrKazu, 0);
        ASSERT_NE(MainForm.mm, nullptr);
    }

    /// The settings paths of a program installed in `folder`/bin, a folder it may not write,
    /// with the user's configuration in `folder`/cfg. (The superuser may write every folder:
    /// whether the program's may be written is the choice's to be told.)
    [[nodiscard]] static SettingsPaths InstalledPaths(const fs::path &folder) {
        return ChooseSettingsPaths(folder / "bin" / "orvanta", {(folder / "cfg").string(), "/root"},
                                   [](const fs::path &) { return false; });
    }

    [[nodiscard]] static MemorySettingsStore Parsed(const TemporarySettingsFile &ini) {
        return MemorySettingsStore::FromFileBytes(ini.Bytes());
    }

    std::u16string cwd = u"/home/learner/casl";
};

using Entries = MemorySettingsStore::Entries;

/// Whether the section holds the key, spelt so, with the value.
bool Holds(const MemorySettingsStore &file, std::u16string_view section, std::u16string key,
           std::u16string value) {
    const Entries entries = file.SectionEntries(section);
    return std::find(entries.begin(), entries.end(), std::pair{key, value}) != entries.end();
}

TEST_F(SettingsFileStartTest, AFirstStartMakesAnEmptyFileAndTheCloseWritesTheDefaults) {
    TemporarySettingsFile ini;
    cwd = U(ini.Folder().string());
    StartAndClose([](TMForm &f) {
        // No [MenuItem] keys: the rewrite items and the clock-kind menu stay hidden.
        EXPECT_FALSE(f.ReWriteMryValMenuItem.Visible());
        EXPECT_FALSE(f.ReWriteRegValMenuItem.Visible());
        EXPECT_FALSE(f.TimeAnalystMenuItem.Visible());
    });

    ASSERT_FALSE(ini.Writes().empty());
    EXPECT_EQ(ini.Writes()[0], ""); // S1
    struct Key {
        std::u16string_view section;
        std::u16string key, value;
    };
    const Key kKeys[] = {
        {u"MForm", u"Lang", u"ENU"},
        {u"MForm", u"Memo", u"1"},
        {u"MForm", u"TimeFunction", u"0"},
        {u"MForm", u"Note1:", u"Select 0:QueryPerformanceCounter, 1:std::chrono 2:std::clock"},
        {u"System", u"Lang(Console)", u"ENU(Console)"},
        {u"System", u"MenuItemLang->Visible", u"#A1890"},
        {u"File", u"FilenameAtPresent", cwd + u"/SRC/CopyOrvantaENU.txt"},
        {u"File", u"FileName", cwd + u"/SRC/CopyOrvantaJPN.txt"},
        {u"Memo", u"Color", u"-16777211"},
        {u"OpenMenu2", u"MaxItemNr", u"9"},
        {u"Assembler", u"bCompactAssembleFlag", u"0"},
        {u"MenuItem", u"ReWriteMryValMenuItem", u"0"},
        {u"MenuItem", u"ReWriteRegValMenuItem", u"0"},
        {u"MenuItem", u"TimeAnalyst", u"0"},
    };
    const MemorySettingsStore file = Parsed(ini);
    for (const Key &k : kKeys)
        EXPECT_TRUE(Holds(file, k.section, k.key, k.value)) << U16ToUtf8(k.key);
    const std::string bytes = ini.Bytes();
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(SettingsFileStartTest, OnlyTheExactJapaneseCodeGivesAJapaneseWindow) {
    SetLocale(u"ja_JP.UTF-8");
    TemporarySettingsFile ini("[MForm]\nLang=日本語\n");
    StartAndClose([](TMForm &f) {
        EXPECT_EQ(f.GetLang(), Language::English);
        EXPECT_EQ(MainForm.getLanguage(), Language::English);
        EXPECT_EQ(f.MenuItemENU.Checked(), true);
    });
    EXPECT_EQ(Parsed(ini).ReadString(u"MForm", u"Lang", u""), u"ENU");
}

TEST_F(SettingsFileStartTest, CorrectedValuesReachTheFileAtOnceOrAtTheClose) {
    TemporarySettingsFile ini("[OpenMenu2]\nMaxItemNr=12\n[MryDspStyleRadioGroup]\nItemIndex=3\n");
    StartAndClose([&ini](TMForm &) {
        EXPECT_EQ(MainForm.MaxItemNr, 9);
        EXPECT_EQ(MainForm.GetMryDspStyle(), 0u);
        // The display style is written as it is set; the recent-list size waits for the close
        // (the recent list's update beside it records its own length).
        EXPECT_EQ(Parsed(ini).SectionEntries(u"OpenMenu2"),
                  (Entries{{u"MaxItemNr", u"12"}, {u"RecentMaxFileKazu", u"1"}}));
        EXPECT_EQ(Parsed(ini).SectionEntries(u"MryDspStyleRadioGroup"),
                  (Entries{{u"ItemIndex", u"0"}}));
    });
    EXPECT_EQ(Parsed(ini).SectionEntries(u"OpenMenu2"),
              (Entries{{u"MaxItemNr", u"9"}, {u"RecentMaxFileKazu", u"1"}}));
}

TEST_F(SettingsFileStartTest, CompactAssemblyFromTheFileActsAfterTheShowAndKeepsItsSpelling) {
    TemporarySettingsFile ini("[assembler]\nbcompactassembleflag=1\n");
    StartAndClose([](TMForm &f) {
        // MAIN calls P2; nothing calls X, so compact assembly places P2 right after MAIN.
        Assemble(f, {u"MAIN\tSTART", u"\tCALL\tP2", u"\tRET", u"\tEND", u"X\tSTART",
                     u"\tLAD\tGR1,1", u"\tRET", u"\tEND", u"P2\tSTART", u"\tRET", u"\tEND"});
        EXPECT_EQ(BDG.GetCompactAssembleFlag(), 1);
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(2), 4); // the operand of CALL P2
    });
    const std::string bytes = ini.Bytes();
    EXPECT_TRUE(bytes.starts_with("[assembler]\nbcompactassembleflag=1\n")) << bytes;
    // One section and one line for the key, both spelt as the file had them.
    const MemorySettingsStore file = Parsed(ini);
    EXPECT_EQ(file.Sections()[0].name, u"assembler");
    EXPECT_EQ(std::count_if(file.Sections().begin(), file.Sections().end(),
                            [](const auto &s) { return s.name == u"Assembler"; }),
              0);
    const Entries entries = file.SectionEntries(u"Assembler");
    EXPECT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0],
              (std::pair<std::u16string, std::u16string>{u"bcompactassembleflag", u"1"}));
}

TEST_F(SettingsFileStartTest, TheInitialValuesDialogsChoicesAndValueHoldFromTheStart) {
    TemporarySettingsFile ini(
        "[RegMryIniSetForm]\nRegSetRadioGroup=3\niVal_RegValEdit=65562\nDSmSetRadioGroup=9\n");
    StartAndClose([](TMForm &f) {
        EXPECT_EQ(MainForm.GetRegShokikaIndex(), 3);
        EXPECT_EQ(MainForm.GetDSShokikaIndex(), 0);
        // The value's record as a restart makes it: the low 16 bits, "#" and four digits.
        EXPECT_EQ(MainForm.RegShokikaEditData, (EditData{u"#001A", 26, kFormatHexSharp}));
        EXPECT_EQ(MainForm.MryShokikaEditData, (EditData{u"#0000", 0, kFormatHexSharp}));
        Assemble(f, {u"MAIN\tSTART", u"\tLD\tGR1,A", u"\tRET", u"A\tDS\t2", u"\tEND"});
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(MainForm.mm->GetRegVal(r), 26) << "GR" << r;
        const int a = MainForm.mm->GetMryValAtAdr(2); // the operand of LD: the DS area
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(a), 0);
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(a + 1), 0);
    });
    EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(SettingsFileStartTest, GarbageGivesTheDefaultsAndStaysInTheFile) {
    std::string garbage("\0\0NUL\0bytes\n[\n=x\n", 17);
    std::mt19937 random(23);
    for (int i = 0; i < 2000; ++i)
        garbage += static_cast<char>(random() & 0xFFu);
    TemporarySettingsFile ini(garbage);
    StartAndClose([](TMForm &f) {
        EXPECT_EQ(f.GetLang(), Language::English);
        EXPECT_EQ(f.SpeedTrackBar.Position(), 5);
        EXPECT_EQ(f.EditPanel.Width(), 500);
        EXPECT_EQ(MainForm.GetInMacroText(), u"Orvanta");
    });

    const std::string bytes = ini.Bytes();
    // The garbage is no section: it stays first, byte for byte, and the keys follow it.
    EXPECT_EQ(bytes.substr(0, garbage.size()), garbage);
    const MemorySettingsStore file = MemorySettingsStore::FromFileBytes(bytes);
    EXPECT_EQ(file.ReadString(u"MForm", u"Lang", u""), u"ENU");
    EXPECT_EQ(file.ReadInteger(u"SpeedTrackBar", u"Position", 0), 5);
    EXPECT_EQ(file.ReadInteger(u"MemoPanel", u"Width", 0), 500);
    // Every line of the garbage is still there, in its order, bad bytes read as U+FFFD.
    const auto lines = [](const std::string &text) {
        std::vector<std::u16string> out = SplitEditorLines(Utf8ToU16(text));
        for (std::u16string &line : out) {
            if (line.ends_with(u'\r'))
                line.pop_back();
        }
        return out;
    };
    const std::vector<std::u16string> before = lines(garbage);
    const std::vector<std::u16string> after = lines(bytes);
    auto at = after.begin();
    for (const std::u16string &line : before) {
        at = std::find(at, after.end(), line);
        ASSERT_NE(at, after.end()) << U16ToUtf8(line);
    }
}

TEST_F(SettingsFileStartTest, KeysAnotherProgramWritesWhileTheWindowIsOpenAreKept) {
    TemporarySettingsFile ini;
    StartAndClose([&ini](TMForm &) { WriteBytes(ini.Path(), ini.Bytes() + "[Mine]\nx=1\n"); });
    EXPECT_EQ(Parsed(ini).ReadString(u"Mine", u"x", u""), u"1");
    EXPECT_EQ(Parsed(ini).ReadString(u"MForm", u"Lang", u""), u"ENU");
}

TEST_F(SettingsFileStartTest, AnInstalledProgramKeepsItsSettingsInTheUsersConfiguration) {
    const TemporarySettingsFile ini(InstalledPaths, std::nullopt);
    StartAndClose();
    EXPECT_EQ(ini.Path(), ini.Folder() / "cfg" / "Orvanta" / "orvanta.ini");
    EXPECT_EQ(Parsed(ini).ReadString(u"System", u"Lang(Console)", u""), u"ENU(Console)");
    EXPECT_FALSE(fs::exists(ini.Folder() / "bin"));
}

TEST_F(SettingsFileStartTest, AProgramThatCannotWriteItsFolderStartsWithTheSettingsBesideIt) {
    struct Case {
        const char *name;
        std::optional<std::string> users; ///< the file in the user's configuration, if any
        int fontSize;                     ///< what the window shows
    };
    const std::string beside = "[MForm]\nLang=JPN\n[Memo->Font]\nSize=20\n";
    const Case kCases[] = {
        {"no file of the user's yet", std::nullopt, 20},
        {"the user's file wins", "[MForm]\nLang=ENU\n[Memo->Font]\nSize=11\n", 11},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const TemporarySettingsFile ini(InstalledPaths, std::nullopt);
        if (c.users) {
            fs::create_directories(ini.Path().parent_path());
            WriteBytes(ini.Path(), *c.users);
        }
        fs::create_directories(ini.Folder() / "bin");
        WriteBytes(ini.Folder() / "bin" / "orvanta.ini", beside);

        StartAndClose([&c](TMForm &f) {
            EXPECT_EQ(f.Memo.Font().Size, c.fontSize);
            EXPECT_EQ(f.GetLang(), c.users ? Language::English : Language::Japanese);
        });

        EXPECT_EQ(ini.Path(), ini.Folder() / "cfg" / "Orvanta" / "orvanta.ini");
        const MemorySettingsStore users = Parsed(ini);
        EXPECT_EQ(users.ReadString(u"Memo->Font", u"Size", u""), IntToU16(c.fontSize));
        EXPECT_EQ(users.ReadString(u"MForm", u"Lang", u""), c.users ? u"ENU" : u"JPN");
        EXPECT_EQ(ReadBytes(ini.Folder() / "bin" / "orvanta.ini"), beside);
        EXPECT_TRUE(Boxes().Calls().empty());
    }
}

TEST_F(SettingsFileStartTest, AFolderInTheFilesPlaceGivesOneBoxAtTheFirstAccessAndNoneLater) {
    struct Case {
        std::u16string locale;
        std::string head;
        std::string reason; ///< the system's error, in the box's language
        std::string tail;
    };
    const Case kCases[] = {
        {u"en_US.UTF-8", "The settings file cannot be read:\n", "Is a directory.",
         "\nThe file is left as it is, "
         "and the settings of this session "
         "are not saved."},
        {u"ja_JP.UTF-8", "設定ファイルを読み込めません：\n", "フォルダです。",
         "\nファイルはそのまま残し、今回の設定は保存しません。"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.locale));
        SetLocale(c.locale);
        TemporarySettingsFile ini;
        fs::create_directory(ini.Path());
        MomentBox boxes;
        ScopedService<MessageBox> boxSlot(boxes);

        StartAndClose();

        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.moments, std::vector<std::u16string>{u"S1"});
        EXPECT_EQ(boxes.Calls()[0].text,
                  U(c.head + ini.Path().string() + "\n" + c.reason + c.tail));
        EXPECT_TRUE(fs::is_directory(ini.Path()));
    }
}

} // namespace
} // namespace orvanta::test
