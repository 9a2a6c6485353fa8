#include "support/TestSupport.h"

#include "HelpHtmlFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using test::ProjectDir;
using test::ReadBytes;

/// A word the help no longer uses, and the name it gave way to.
struct Retired {
    const char *word;
    const char *useInstead;
};

// One name for each thing: the English help's own prose. Compared without regard to case.
const Retired kEnglish[] = {
    {"auto step", "the auto-step run"},
    {"step run", "the auto-step run"},
    {"stepped", "the auto-step run"},
    {"auto run", "the auto-step run"},
    {"clocked run", "the auto-step run"},
    {"run the fastest", "the fastest run (its menu item: \"Run the fastest at risk\")"},
    {"rollback", "the roll-back"},
    {"R.B.", "the roll-back"},
    {"time machine", "the roll-back"},
    {"control box", "the roll-back window"},
    {"halt button", "the \"強制終了\" button"},
    {"short-cut", "shortcut"},
    {"another way than", "in any way other than"},
    // The editor selects the line of the instruction that runs next, as the hints say.
    {"being executed", "the line of the next instruction"},
    // The rules of writing are fixed: nothing of them is a setting.
    {"recommended settings", "the rules (they are fixed)"},
};

// The Japanese help's own prose.
const Retired kJapanese[] = {
    {"箱", "メッセージ / メッセージボックス"},
    {"お知らせ", "メッセージ"},
    {"時計の刻み", "クロック"},
    {"時計の表示", "クロック数の表示"},
    {"追いかける", "実行中の位置に合わせて自動でスクロールする"},
    {"あなたの", "(nothing)"},
    {"キー", "キイ"},
    {"フォルダー", "フォルダ"},
    {"メモリー", "メモリ"},
    {"個所", "箇所"},
    {"誤り", "エラー"},
    {"｡", "。"},
    {"。 ", "。 (no blank after it)"},
    {"停止ボタン", "「強制終了」ボタン"},
    {"一命令", "1 命令"},
    {"一クロック", "1 クロック"},
    {"スタック領域", "スタックエリア"},
    {"タイムマシン", "ロールバック"},
    {"コントロールボックス", "「ロールバック コントローラー」"},
    {"いま実行している", "次に実行する命令"},
    {"推奨設定", "決まり（変えられない）"},
};

// Texts that the window shows as they are, which a page quotes when it tells what to click or
// what appears: a retired word inside one of them is the window's, not the help's.
const char *const kQuotedTexts[] = {
    "R.B. Setting",                  // the Tool menu's item
    "Rollback Function Settings",    // the roll-back settings' title
    "Roll Back (Clock) Control Box", // the roll-back window's title
    "Run the fastest at risk",       // the Run menu's item
    "Time Machine Settings",         // where the power-off box sends the learner
    "安全に印刷を中止します｡",       // the box of a printout stopped with Esc
};

/// The words a reader sees: each tag a line break (so that a tag ends a word and "。</li>" is
/// no blank after 「。」), the entities of the pages read back, the quoted texts blanked out.
std::string ProseOf(const std::string &html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>') {
            inTag = false;
            text += '\n';
        } else if (!inTag)
            text += c;
    }
    for (const auto &[entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::string_view(entity).size(), c);
    }
    for (const char *quoted : kQuotedTexts) {
        const std::string_view q(quoted);
        for (std::size_t at = text.find(q); at != std::string::npos; at = text.find(q, at))
            text.replace(at, q.size(), " ");
    }
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A part of an English word: "step run" inside "auto-step run" is the new name, not the old.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
}

/// Where `word` stands in `text` as a word of its own; npos when it does not.
std::size_t FindWord(const std::string &text, const std::string &word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsWordChar(text[at - 1]) || !IsWordChar(word.front());
        const std::size_t end = at + word.size();
        const bool endsWord =
            end == text.size() || !IsWordChar(text[end]) || !IsWordChar(word.back());
        if (startsWord && endsWord)
            return at;
    }
    return std::string::npos;
}

/// The words around `size` bytes at `at`, whole characters, each run of blanks and line breaks
/// one blank: enough to find the sentence on its page.
std::string Around(const std::string &text, std::size_t at, std::size_t size) {
    const auto isContinuation = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    std::size_t from = at > 60 ? at - 60 : 0;
    while (isContinuation(from))
        --from;
    std::size_t to = std::min(text.size(), at + size + 60);
    while (isContinuation(to))
        ++to;
    std::string shown;
    for (std::size_t i = from; i < to; ++i) {
        const bool blank = text[i] == ' ' || text[i] == '\n' || text[i] == '\t';
        if (!blank)
            shown += text[i];
        else if (!shown.empty() && shown.back() != ' ')
            shown += ' ';
    }
    return shown;
}

std::vector<fs::path> PagesOf(const std::string &language) {
    return test::HtmlPagesUnder(ProjectDir() / "Help_html" / language);
}

/// Every page of `language` against every retired word; each use is named with its page, the
/// words around it and the name to use instead.
template <std::size_t N>
void ExpectNoRetiredWord(const std::string &language, const Retired (&words)[N], bool anyCase) {
    const std::vector<fs::path> pages = PagesOf(language);
    ASSERT_FALSE(pages.empty());
    for (const fs::path &page : pages) {
        SCOPED_TRACE(page.filename().string());
        const std::string prose = ProseOf(ReadBytes(page));
        const std::string seen = anyCase ? Lower(prose) : prose;
        for (const Retired &r : words) {
            const std::string word = anyCase ? Lower(r.word) : std::string(r.word);
            const std::size_t at = FindWord(seen, word);
            if (at == std::string::npos)
                continue;
            ADD_FAILURE() << "\"" << r.word << "\" (use " << r.useInstead << ") in: …"
                          << Around(prose, at, word.size()) << "…";
        }
    }
}

// The English help names each thing by one name in its own prose; the window's captions it
// quotes keep theirs.
TEST(HelpWords, EnglishPagesUseOneNameForEachThing) {
    ExpectNoRetiredWord("en", kEnglish, true);
}

// The Japanese help reads as Japanese written for a learner: the word of the window's own texts
// (キイ, フォルダ, エラー, クロック ...), no word-for-word renderings, full-width punctuation.
TEST(HelpWords, JapanesePagesUseOneNameForEachThing) {
    ExpectNoRetiredWord("ja", kJapanese, false);
}

// The checks above see a retired word through tags and entities, and leave the window's own
// quoted texts and the new names alone: a check that found nothing would pass anyway.
TEST(HelpWords, TheCheckFindsAWordAndSparesQuotesAndNewNames) {
    struct Case {
        const char *name;
        const char *html;
        const char *word;
        bool found;
    };
    const Case kCases[] = {
        {"PlainWord", "<p>Use auto step here.</p>", "auto step", true},
        {"AcrossATag", "<p>Press <kbd>F6</kbd> during auto step</p>", "auto step", true},
        {"NewNameKeepsItsHyphen", "<p>the auto-step run</p>", "step run", false},
        {"QuotedMenuItem", "<p>Tool → R.B. Setting opens it</p>", "R.B.", false},
        {"QuotedFastestRun", "<p>choose Run the fastest at risk</p>", "Run the fastest", false},
        {"ProseFastestRun", "<p>Run the fastest ignores it</p>", "Run the fastest", true},
        {"QuotedJapaneseBox", "<p>「安全に印刷を中止します｡」</p>", "｡", false},
        {"FullStopBeforeATag", "<li>使えます。</li>", "。 ", false},
        {"BlankAfterAFullStop", "<p>使えます。 次に</p>", "。 ", true},
        {"JapaneseWord", "<p>Esc キーを押す</p>", "キー", true},
        {"JapaneseNewWord", "<p>Esc キイを押す</p>", "キー", false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindWord(ProseOf(c.html), c.word) != std::string::npos, c.found);
    }
}

} // namespace
} // namespace orvanta
