// The settings file's access discipline and failures, over a disk in memory.
#include "support/TestSupport.h"

#include "platform/IniSettingsFile.h"
#include "platform/ServiceSlot.h"

namespace orvanta {
namespace {

class IniSettingsFileTest : public ::testing::Test {
protected:
    [[nodiscard]] std::string &OnDisk() { return disk.files[kPath]; }

    static inline const std::filesystem::path kPath = "/home/u/.config/Orvanta/orvanta.ini";
    MemorySettingsDisk disk;
    bool japanese = false;
    IniSettingsFile file{kPath, disk, [this] { return japanese; }};
    ScopedService<SettingsFile> slot{file};
};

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
    EXPECT_EQ(OnDisk(), "[MForm]\nLang=ENU\n[Mine]\nx=1\n\n[MemoPanel]\nWidth=580\n");
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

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
    EXPECT_EQ(disk.replaceKazu, 1);
    EXPECT_EQ(OnDisk(), "[OpenMenu2]\nMaxItemNr=12\n\n[MryDspStyleRadioGroup]\nItemIndex=0\n");
}

TEST_F(IniSettingsFileTest, AFirstUpdateFileWithoutAFileMakesAnEmptyOne) {
    OpenSettings()->UpdateFile();
    ASSERT_TRUE(disk.files.contains(kPath));
    EXPECT_EQ(OnDisk(), "");
}

TEST_F(IniSettingsFileTest, TheFirstFailedWriteOfARunIsShownInTheUsersLanguageAndLaterOnesAreNot) {
    struct Case {
        bool japanese;
        std::u16string text;
    };
    const Case kCases[] = {
        {false, u"The settings file cannot be written:\n/home/u/.config/Orvanta/orvanta.ini\n"
                u"No space left on device"},
        {true, test::U("設定ファイルに書き込めません：\n/home/u/.config/Orvanta/orvanta.ini\n"
                       "No space left on device")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.japanese);
        japanese = c.japanese;
        IniSettingsFile run(kPath, disk, [this] { return japanese; });
        ScopedService<SettingsFile> runSlot(run);
        OnDisk() = "[MForm]\nLang=JPN\n";
        disk.writeFailure = u"No space left on device";

        for (int i = 0; i < 3; ++i) {
            const auto ini = OpenSettings();
            ini->WriteString(u"MForm", u"Lang", u"ENU");
            ini->UpdateFile();
        }

        EXPECT_EQ(OnDisk(), "[MForm]\nLang=JPN\n");
        const auto boxes = test::Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Warning);
    }
}

TEST_F(IniSettingsFileTest, AFileThatCannotBeReadReadsAsEmptyAndIsNeverOverwritten) {
    OnDisk() = "[MForm]\nLang=JPN\n";
    disk.unreadable.insert(kPath);

    for (int i = 0; i < 2; ++i) {
        const auto ini = OpenSettings();
        EXPECT_EQ(ini->ReadString(u"MForm", u"Lang", u"ENU"), u"ENU");
        ini->WriteString(u"MForm", u"Lang", u"ENU");
        ini->UpdateFile();
    }

    EXPECT_EQ(disk.replaceKazu, 0);
    EXPECT_EQ(OnDisk(), "[MForm]\nLang=JPN\n");
    const auto boxes = test::Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The settings file cannot be read:\n"
                             u"/home/u/.config/Orvanta/orvanta.ini\nPermission denied\n"
                             u"The file is left as it is, and the settings of this run are not "
                             u"saved.");
}

} // namespace
} // namespace orvanta
