// A start and a close of the program over a settings file that a learner's machine may hold: read
// only, with lines in other encodings, with values no window can show, or far too large. What the
// window takes from it, what the learner is told, and the file's bytes afterwards.
#include "support/SystemMessages.h"
#include "support/TemporarySettingsFile.h"
#include "ui/ScriptedPlatform.h"
#include "ui/TMFormFixture.h"

#include <sys/stat.h>

#include <cerrno>

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// The lines of a file's bytes, cut after each LF (line ends kept).
std::vector<std::string> LinesOf(const std::string &bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

/// Whether every line of `before` stands in `after`, byte for byte and in the same order.
bool KeepsEveryLine(const std::string &before, const std::string &after) {
    const std::vector<std::string> old = LinesOf(before);
    const std::vector<std::string> now = LinesOf(after);
    std::size_t at = 0;
    for (const std::string &line : old) {
        while (at < now.size() && now[at] != line)
            ++at;
        if (at++ >= now.size())
            return false;
    }
    return true;
}

mode_t ModeOf(const fs::path &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class SettingsFileFaultsTest : public TMFormTest {
protected:
    SettingsFileFaultsTest() { SetLocale(u"en_US.UTF-8"); }
};

TEST_F(SettingsFileFaultsTest, AFileTheProgramCannotUseAsItIsIsReadSafelyAndKeptOrMended) {
    const std::string sjisComment = "; \x90\xDD\x92\xE8\x83\x74\x83\x40\x83\x43\x83\x8B\r\n";
    std::string tooLarge = "[Memo->Font]\nSize=20\n;";
    tooLarge.append(LocalSettingsDisk::kMaxBytes, 'x');
    tooLarge += "\n";
    struct Case {
        const char *name;
        std::string bytes;
        mode_t mode;
        std::function<void(TMForm &)> window;
        std::function<void(const std::string &before, const std::string &after)> file;
        /// The box the learner sees, from the path; none when empty.
        std::function<std::u16string(const std::u16string &path)> box;
    };
    const Case kCases[] = {
        {"ReadOnly", "[MForm]\nLang=ENU\n[MemoPanel]\nWidth=321\n", 0444,
         [](TMForm &f) {
             EXPECT_EQ(f.GetLang(), Language::English);
             EXPECT_EQ(f.EditPanel.Width(), 321);
         },
         [](const std::string &before, const std::string &after) { EXPECT_EQ(after, before); },
         [](const std::u16string &path) {
             return CannotWriteSettingsText(Language::English, path, u"The file is read-only");
         }},
        {"LinesInOtherEncodings",
         sjisComment + "[MForm]\r\nLang=ENU\r\n\xFF\xFE\x01 binary\0line\r\n"s +
             "[Memo->Font]\r\nSize=20\r\n",
         0644,
         [](TMForm &f) {
             EXPECT_EQ(f.GetLang(), Language::English);
             EXPECT_EQ(f.Memo.Font().Size, 20);
         },
         [](const std::string &before, const std::string &after) {
             EXPECT_TRUE(KeepsEveryLine(before, after)) << after;
             // What the program adds takes the file's own line end.
             EXPECT_NE(after.find("\r\nTimeFunction=0\r\n"), std::string::npos) << after;
         },
         nullptr},
        {"HugeFontSizeAndOthers",
         "[Memo->Font]\nSize=99999999999\nColor=-99999999999\n[Memo]\nColor=4294967296\n"
         "[SpeedTrackBar]\nPosition=99\n[MemoPanel]\nWidth=-5\n[TimeGoesBack]\nMaxRBKazu=-1\n",
         0644,
         [](TMForm &f) {
             EXPECT_EQ(f.Memo.Font().Size, 14);
             EXPECT_EQ(f.Memo.Font().Color, 0);
             EXPECT_EQ(f.Memo.Color(), -16777211);
             EXPECT_EQ(f.SpeedTrackBar.Position(), 4);
             EXPECT_EQ(f.EditPanel.Width(), 100);
             EXPECT_EQ(MainForm.GetMaxRBKazu(), 100);
         },
         [](const std::string &, const std::string &after) {
             const MemorySettingsStore ini = MemorySettingsStore::FromFileBytes(after);
             EXPECT_EQ(ini.ReadString(u"Memo->Font", u"Size", u""), u"14");
             EXPECT_EQ(ini.ReadString(u"Memo->Font", u"Color", u""), u"0");
             EXPECT_EQ(ini.ReadString(u"Memo", u"Color", u""), u"-16777211");
             EXPECT_EQ(ini.ReadString(u"SpeedTrackBar", u"Position", u""), u"4");
             EXPECT_EQ(ini.ReadString(u"MemoPanel", u"Width", u""), u"100");
             EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"100");
         },
         nullptr},
        {"NegativeFontSize", "[Memo->Font]\nSize=-30\n", 0644,
         [](TMForm &f) { EXPECT_EQ(f.Memo.Font().Size, 14); },
         [](const std::string &, const std::string &after) {
             EXPECT_EQ(
                 MemorySettingsStore::FromFileBytes(after).ReadString(u"Memo->Font", u"Size", u""),
                 u"14");
         },
         nullptr},
        {"Over8MiB", tooLarge, 0644, [](TMForm &f) { EXPECT_EQ(f.Memo.Font().Size, 14); },
         [](const std::string &before, const std::string &after) { EXPECT_EQ(after, before); },
         [](const std::u16string &path) {
             return CannotReadSettingsText(Language::English, path,
                                           u"The file is larger than 8 MiB");
         }},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Each row a first run: the reopening of the missing sample file is silent.
        FileOpen1AcceptMissKazu() = 0;
        TMForm::FirstPaintKazu = 0;
        TemporarySettingsFile ini(c.bytes);
        ::chmod(ini.Path().c_str(), c.mode);
        if (c.box)
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        StartAndCloseProgram(c.window);

        c.file(c.bytes, ini.Bytes());
        EXPECT_EQ(ModeOf(ini.Path()), c.mode);
        std::vector<std::u16string> boxes;
        for (const auto &call : Boxes().TakeCalls())
            boxes.push_back(call.text);
        if (c.box) {
            EXPECT_EQ(boxes, std::vector<std::u16string>{c.box(U(ini.Path().string()))});
        } else {
            EXPECT_TRUE(boxes.empty()) << U16ToUtf8(boxes.front());
        }
    }
}

// The settings' own language decides the box's once the window has read it, whatever the
// desktop's; a file that cannot be read at all leaves the desktop's language to the box (and to
// the window).
TEST_F(SettingsFileFaultsTest, TheBoxSpeaksTheWindowsLanguageOnceTheSettingsHaveSaidIt) {
    const std::string padding = ";" + std::string(LocalSettingsDisk::kMaxBytes, 'x') + "\n";
    struct Case {
        const char *name;
        const char16_t *locale;
        std::string bytes;
        mode_t mode;
        Language window;
        const char *head;   ///< before the file's path
        const char *reason; ///< the line after it, and all that follows
    };
    const Case kCases[] = {
        {"ReadOnlyJapaneseOnAnEnglishDesktop", u"en_US.UTF-8", "[MForm]\nLang=JPN\n", 0444,
         Language::Japanese, "設定ファイルに書き込めません：\n", "\nファイルは読み取り専用です。"},
        {"ReadOnlyEnglishOnAJapaneseDesktop", u"ja_JP.UTF-8", "[MForm]\nLang=ENU\n", 0444,
         Language::English, "The settings file cannot be written:\n", "\nThe file is read-only."},
        {"TooLargeOnAJapaneseDesktop", u"ja_JP.UTF-8", "[MForm]\nLang=ENU\n" + padding, 0644,
         Language::Japanese, "設定ファイルを読み込めません：\n",
         "\nファイルが 8 MiB を超えています。\nファイルはそのまま残し、今回の設定は保存しません。"},
        {"TooLargeOnAnEnglishDesktop", u"en_US.UTF-8", "[MForm]\nLang=JPN\n" + padding, 0644,
         Language::English, "The settings file cannot be read:\n",
         "\nThe file is larger than 8 MiB.\nThe file is left as it is, and the settings of this "
         "session are not saved."},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FileOpen1AcceptMissKazu() = 0;
        TMForm::FirstPaintKazu = 0;
        SetLocale(c.locale);
        TemporarySettingsFile ini(c.bytes);
        ::chmod(ini.Path().c_str(), c.mode);
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        StartAndCloseProgram([&c](TMForm &f) { EXPECT_EQ(f.GetLang(), c.window); });

        std::vector<std::u16string> boxes;
        for (const auto &call : Boxes().TakeCalls())
            boxes.push_back(call.text);
        EXPECT_EQ(boxes,
                  std::vector<std::u16string>{U(c.head) + U(ini.Path().string()) + U(c.reason)});
    }
}

// A settings file its folder refuses to take (access denied, as a read-only folder refuses it): the
// system's reason speaks the box's language, never that of the desktop's own messages; a reason
// the program has no words for stays in the system's English.
TEST_F(SettingsFileFaultsTest, ARefusedWriteGivesTheSystemsReasonInTheBoxsLanguage) {
    struct Case {
        const char *name;
        const char16_t *locale; ///< the desktop's
        const char *messages;   ///< the language of the system's own messages
        std::string bytes;
        int refusal;
        const char *head;   ///< before the file's path
        const char *reason; ///< the line after it
    };
    // clang-format off
    const Case kCases[] = {
        {"JapaneseWindowOnAnEnglishDesktop", u"en_US.UTF-8", "en", "[MForm]\nLang=JPN\n", EACCES,
         "設定ファイルに書き込めません：\n", "\nアクセスが許可されていません。"},
        {"EnglishWindowOnAJapaneseDesktop", u"ja_JP.UTF-8", "ja", "[MForm]\nLang=ENU\n", EACCES,
         "The settings file cannot be written:\n", "\nPermission denied."},
        {"AReasonWithoutWordsOfOursStaysEnglish", u"ja_JP.UTF-8", "ja", "[MForm]\nLang=JPN\n",
         EOPNOTSUPP, "設定ファイルに書き込めません：\n", "\nOperation not supported。"},
    };
    // clang-format on
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FileOpen1AcceptMissKazu() = 0;
        TMForm::FirstPaintKazu = 0;
        SetLocale(c.locale);
        const SystemMessagesIn messages(c.messages);
        TemporarySettingsFile ini(c.bytes);
        ini.Disk().refusal = c.refusal;
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

        StartAndCloseProgram(nullptr);

        std::vector<std::u16string> boxes;
        for (const auto &call : Boxes().TakeCalls())
            boxes.push_back(call.text);
        EXPECT_EQ(boxes,
                  std::vector<std::u16string>{U(c.head) + U(ini.Path().string()) + U(c.reason)});
        EXPECT_EQ(ini.Bytes(), c.bytes);
    }
}

} // namespace
} // namespace orvanta::test
