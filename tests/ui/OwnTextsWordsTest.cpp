// The project's own texts say each thing with one word: the tables the window, the source files,
// the settings file, the help and the printer speak from use キイ, フォルダ, メモリ, 箇所, 1 命令
// and 1 クロック, end a sentence with the full-width 「。」 and start the next one without a blank.
// The few texts the window takes word for word as learners know them keep their own marks; they
// are listed here, so that a new text of ours with such a word fails under its table's name.

#include "support/TestSupport.h"

#include "TakePrgOut/FileInTexts.h"
#include "platform/IniSettingsFile.h"
#include "platform/PageHelpService.h"
#include "platform/PrinterJob.h"
#include "platform/SettingsDisk.h"
#include "platform/SourceFile.h"
#include "ui/TFindReplaceFormTexts.h"
#include "ui/TMFormCaptionTexts.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMFormHintTexts.h"
#include "ui/TMainFormTexts.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

/// A word or mark of a pair that our texts do not take, and the one they take instead.
struct Word {
    std::u16string_view word;
    const char *instead;
};
const Word kOtherWords[] = {
    {u"｡", "the full-width 「。」"},
    {u"。 ", "no blank after 「。」"},
    {u"キー", "キイ"},
    {u"フォルダー", "フォルダ"},
    {u"メモリー", "メモリ"},
    {u"個所", "箇所"},
    {u"一命令", "1 命令"},
    {u"一クロック", "1 クロック"},
    {u"一列目", "行頭（1 桁目）"},
    // The highlighted instruction runs next: the hints call it so, as the help and the status
    // bar do.
    {u"現在の命令", "次に実行する命令"},
    {u"current instruction", "the next instruction"},
    // The speed's control is the "Clock Frequency" slider in the help.
    {u"track bar", "the \"Clock Frequency\" slider"},
};

// The window's hints that learners know word for word, with their half-width 「｡」 and the blank
// after a 「。」 as they have always read.
const std::u16string_view kKeptAsKnown[] = {
    u"アセンブル|アセンブルボタン： 表示中のプログラム（ソースコード）を機械語（バイナリコード）に"
    u"変換します｡  ソースコードを自動保存した後アセンブルを行います。",
    u"アセンブル|アセンブルには F4 キイを押すと便利です。 "
    u"右隣の「実行」の場合も内部で必ず「アセンブ"
    u"ル」の後「実行」に移ります。",
    u"COMET2 の強制終了|強制終了ボタン： COMET2を強制終了する｡ 暴走状態や無限ループから脱出する。"
    u"　 しかし、「高速実行」と「最速実行リスク付き」では機能しない。",
    u"Stack Area in Main "
    u"Memory|メモリの中のスタックエリア：青色は、スタックポインタが指し示すメモリ"
    u"のアドレスとその内容である｡",
    u"|「エラー： 75 行目：・・・」などの表示がある場合、その行をクリックするとソースコードの該当行"
    u"が表示される｡",
};

/// One text of a table, with where it comes from for a failure's message.
struct Shown {
    std::string where;
    std::u16string text;
};

void Add(std::vector<Shown> &texts, std::string where, std::u16string_view text) {
    texts.push_back({std::move(where), std::u16string(text)});
}

void AddBoth(std::vector<Shown> &texts, const std::string &where, const JaEn &pair) {
    Add(texts, where + " (Japanese)", pair.ja);
    Add(texts, where + " (English)", pair.en);
}

void AddLines(std::vector<Shown> &texts, const std::string &where, const JaEnLines &lines) {
    for (const Language lang : {Language::Japanese, Language::English}) {
        for (const std::u16string_view line : lines.Pick(lang))
            Add(texts, where, line);
    }
}

std::vector<Shown> HintTexts() {
    std::vector<Shown> texts;
    for (const auto &step : hint_texts::JapaneseHintSteps())
        Add(texts, "Japanese hint of " + U16ToUtf8(std::u16string(step.name)), step.text);
    for (const auto &step : hint_texts::EnglishHintSteps())
        Add(texts, "English hint of " + U16ToUtf8(std::u16string(step.name)), step.text);
    for (const auto &hint : hint_texts::DesignHints())
        Add(texts, "window's hint of " + U16ToUtf8(std::u16string(hint.name)), hint.text);
    for (const auto &hint : hint_texts::EnglishOwnHints())
        Add(texts, "English hint of " + U16ToUtf8(std::u16string(hint.name)), hint.text);
    return texts;
}

std::vector<Shown> CaptionTexts() {
    std::vector<Shown> texts;
    for (const auto &row : caption_texts::CaptionRows()) {
        const std::string name = U16ToUtf8(std::u16string(row.name));
        Add(texts, "Japanese caption of " + name, row.ja);
        Add(texts, "English caption of " + name, row.en);
    }
    for (const auto &label : caption_texts::ToolButtonLabels())
        AddBoth(texts, "label of " + U16ToUtf8(std::u16string(label.name)), label.text);
    return texts;
}

std::vector<Shown> SourceFileTexts() {
    std::vector<Shown> texts;
    const SourceFileFault faults[] = {
        SourceFileFault::NotFound,    SourceFileFault::Folder,      SourceFileFault::NotRegular,
        SourceFileFault::Unreadable,  SourceFileFault::TooLarge,    SourceFileFault::NulByte,
        SourceFileFault::NoEncoding,  SourceFileFault::Utf16NoMark, SourceFileFault::FolderMissing,
        SourceFileFault::FileInPath,  SourceFileFault::ReadOnly,    SourceFileFault::WriteFailed,
        SourceFileFault::Unencodable,
    };
    for (const Language lang : {Language::Japanese, Language::English}) {
        for (const SourceFileFault fault : faults) {
            // Only a file standing in the path names it; the other reasons read alike either way.
            for (const std::u16string &notFolder : {std::u16string(), std::u16string(u"a")}) {
                if (!notFolder.empty() && fault != SourceFileFault::FileInPath)
                    continue;
                SourceFileError error;
                error.fault = fault;
                error.sysError = EACCES;
                error.size = 2097152;
                error.line = 5;
                error.character = U'①';
                error.notFolder = notFolder;
                const std::string where =
                    "source-file reason " + std::to_string(static_cast<int>(fault));
                Add(texts, where, SourceReadFailureText(u"/w/x.txt", error, lang));
                Add(texts, where, SourceWriteFailureText(u"/w/x.txt", error, lang));
            }
        }
        for (const int sysError :
             {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EFBIG, EIO, ENOENT, ENOTDIR, EISDIR, EEXIST,
              ENAMETOOLONG, ELOOP, EBUSY, ETXTBSY, EMFILE, ENFILE, ENOMEM, EXDEV}) {
            Add(texts, "system error " + std::to_string(sysError),
                SystemErrorWords(sysError, lang));
        }
    }
    return texts;
}

std::vector<Shown> BoxTexts() {
    std::vector<Shown> texts;
    for (const Language lang : {Language::Japanese, Language::English}) {
        Add(texts, "settings file not written", CannotWriteSettingsText(lang, u"/w/o.ini", u""));
        Add(texts, "settings file not read", CannotReadSettingsText(lang, u"/w/o.ini", u""));
        Add(texts, "help page not found", PageHelpService::NotFoundText(lang, u"/h/a.html"));
        Add(texts, "help page not opened", PageHelpService::NotOpenedText(lang, u"/h/a.html"));
        Add(texts, "printer refused", PrinterRefusedText(lang, u"Office"));
    }
    AddBoth(texts, "settings disk: not a regular file", disk_reason::kNotRegularFile);
    AddBoth(texts, "settings disk: too large", disk_reason::kTooLarge);
    AddBoth(texts, "settings disk: read-only", disk_reason::kReadOnly);
    namespace fr = find_replace_texts;
    for (const JaEn *pair :
         {&fr::kFindCaption, &fr::kReplaceCaption, &fr::kFindLabel, &fr::kReplaceLabel,
          &fr::kMatchCase, &fr::kWholeWord, &fr::kDirection, &fr::kUp, &fr::kDown, &fr::kFindNext,
          &fr::kReplace, &fr::kReplaceAll, &fr::kClose, &fr::kNotFoundHead, &fr::kNotFoundTail,
          &fr::kReplacedHead, &fr::kReplacedTail})
        AddBoth(texts, "find and replace dialog", *pair);
    for (const auto *notices : {&mainform_texts::kFastRunEnded, &mainform_texts::kFastRunStopped}) {
        for (const mainform_texts::FastRunNotice &notice : *notices) {
            AddBoth(texts, "fast-run notice", notice.head);
            AddBoth(texts, "fast-run notice", notice.tail);
            AddBoth(texts, "fast-run notice's caption", notice.caption);
        }
    }
    AddBoth(texts, "roll-back without a run", command_texts::kTimeMachineNoRun);
    AddLines(texts, "line cut after column 99", filein_texts::kLineCut);
    AddLines(texts, "line cut in a constant", filein_texts::kLineCutConstant);
    AddLines(texts, "line cut: shorten it", filein_texts::kLineCutShorten);
    return texts;
}

bool KeptAsKnown(std::u16string_view text) {
    return std::ranges::find(kKeptAsKnown, text) != std::end(kKeptAsKnown);
}

/// Kana and kanji, after which a label ends in the full-width 「：」.
bool IsJapaneseLetter(char16_t c) {
    return (c >= u'\u3040' && c <= u'\u30FF') || (c >= u'\u4E00' && c <= u'\u9FFF');
}

void ExpectOneWordEach(const std::vector<Shown> &texts) {
    ASSERT_FALSE(texts.empty());
    for (const Shown &shown : texts) {
        if (KeptAsKnown(shown.text))
            continue;
        for (std::size_t at = shown.text.find(u':'); at != std::u16string::npos;
             at = shown.text.find(u':', at + 1)) {
            EXPECT_FALSE(at > 0 && IsJapaneseLetter(shown.text[at - 1]))
                << shown.where << " ends Japanese words with a half-width \":\" where our texts "
                << "take the full-width 「：」: " << U16ToUtf8(shown.text);
        }
        for (const Word &w : kOtherWords) {
            EXPECT_EQ(shown.text.find(w.word), std::u16string::npos)
                << shown.where << " says \"" << U16ToUtf8(std::u16string(w.word))
                << "\" where our texts take " << w.instead << ": " << U16ToUtf8(shown.text);
        }
    }
}

TEST(OwnTextsWords, TheWindowsHintsUseOneWordForEachThing) {
    ExpectOneWordEach(HintTexts());
}

TEST(OwnTextsWords, TheWindowsCaptionsAndToolButtonLabelsUseOneWordForEachThing) {
    ExpectOneWordEach(CaptionTexts());
}

TEST(OwnTextsWords, TheSourceFilesReasonsUseOneWordForEachThing) {
    ExpectOneWordEach(SourceFileTexts());
}

TEST(OwnTextsWords, TheBoxesAndDialogTextsUseOneWordForEachThing) {
    ExpectOneWordEach(BoxTexts());
}

// Each text kept as learners know it is still one the window shows: a list that outlives its
// text would let a new text of ours through.
TEST(OwnTextsWords, EveryTextKeptAsKnownIsAHintTheWindowShows) {
    const std::vector<Shown> hints = HintTexts();
    for (const std::u16string_view kept : kKeptAsKnown) {
        EXPECT_TRUE(std::ranges::any_of(hints, [kept](const Shown &s) { return s.text == kept; }))
            << U16ToUtf8(std::u16string(kept));
    }
}

} // namespace
} // namespace orvanta::test
