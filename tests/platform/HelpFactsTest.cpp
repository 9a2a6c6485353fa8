#include "support/TestSupport.h"

#include "Comet2/comet2.h"
#include "Comet2/comet2_StopsTexts.h"
#include "HelpHtmlFiles.h"
#include "TakePrgOut/FileIn.h"
#include "foundation/PrepareSrcLines.h"
#include "support/Pattern.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The help states numbers and behaviours that the machine owns: the stack area's bounds, what
// RET and POP accept, the words the effective-address window shows, the overflow limit, the
// longest OUT text and the box that tells a stop from the IN or OUT window. Each is read here
// from the machine, so a page that drifts from the program, or a program that changes under the
// pages, fails the same test.

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using test::Found;
using test::Pattern;
using test::ProjectDir;
using test::ReadBytes;

std::vector<fs::path> AllPages() {
    return test::HtmlPagesUnder(ProjectDir() / "Help_html");
}

fs::path Page(const char *language, const char *name) {
    return ProjectDir() / "Help_html" / language / name;
}

/// The page's sentences: its blocks (paragraphs, items, cells, headings) cut at "。" and ". ".
std::vector<std::string> SentencesOf(const std::string &html) {
    static const Pattern kBlockEnd(R"(</(p|li|td|th|h[1-6]|pre|dd|dt)>|<br>)");
    static const Pattern kSentenceEnd(R"(。|\. )");
    const std::string blocks = kBlockEnd.Replace(html, "\n");
    const std::string cut = kSentenceEnd.Replace(blocks, "\n");
    std::vector<std::string> sentences;
    std::size_t from = 0;
    while (from < cut.size()) {
        const std::size_t end = std::min(cut.find('\n', from), cut.size());
        if (end > from)
            sentences.push_back(cut.substr(from, end - from));
        from = end + 1;
    }
    return sentences;
}

/// An address as the help writes it: "#FE0C" or "65036".
int AddressOf(const std::string &written) {
    return written.starts_with('#') ? std::stoi(written.substr(1), nullptr, 16)
                                    : std::stoi(written);
}

constexpr int kTop = comet2::kStackTop;

/// Every address of the stack's part of memory that a page may name: the area's first word,
/// the lowest SP that RET and POP accept, the overflow limit, the top, the initial SPs and the
/// word below each (the first that a push writes: a push lowers SP before it writes).
std::set<int> KnownStackAddresses() {
    std::set<int> known{comet2::kStackGridFirstAdr, comet2::kStackBottom, comet2::kStackLimit,
                        kTop};
    for (const int sp : comet2::kStackTopChoices) {
        known.insert(sp);
        known.insert(sp - 1);
    }
    return known;
}

/// Addresses from here up are the stack's part of memory as the help names it.
constexpr int kNearTheStack = comet2::kStackBottom - 100;

/// Below the overflow limit and near the area's first word: where the area, or what RET and POP
/// accept, begins.
bool IsNearTheStackBottom(int address) {
    return address >= kNearTheStack && address < comet2::kStackLimit;
}

const char *const kAddress = R"((#[0-9A-F]{4}|\b\d{5}\b))";

// Any address near the stack that a page writes is one the machine has: a bound retyped wrongly
// (#FE0D, 65086) is found on whichever page holds it.
TEST(HelpFacts, EveryStackAddressAPageWritesIsOneTheMachineHas) {
    const Pattern address(kAddress);
    const std::set<int> known = KnownStackAddresses();
    for (const fs::path &page : AllPages()) {
        SCOPED_TRACE(page.string());
        const std::string html = ReadBytes(page);
        for (const Found &found : address.All(html)) {
            const int value = AddressOf(found[1]);
            if (value >= kNearTheStack && value <= kTop) {
                EXPECT_TRUE(known.contains(value)) << found[1];
            }
        }
    }
}

/// The sentence speaks of RET or POP: a range it names is what they accept.
bool NamesRetOrPop(const std::string &sentence) {
    static const Pattern kRetOrPop(R"(\b(RET|POP)\b)");
    return kRetOrPop.Finds(sentence);
}

/// The text before a range ends with the area's name: "the stack area (", 「スタックエリア（」.
bool NamesTheAreaLast(const std::string &before) {
    static const Pattern kArea(R"((stack area|スタックエリア|スタック領域)\s*(\(|（)?\s*$)");
    return kArea.Finds(before);
}

// A range from the bottom of the stack to its top is, in a sentence about RET or POP, the SPs
// they accept (#FE0B up), and otherwise, or where the stack area's name stands right before it,
// the stack area (#FE0C up), whose word count the sentence states rightly if it states one.
// comet2.html of each language says both.
TEST(HelpFacts, AStackRangeIsTheAreaOrWhatRetAndPopAccept) {
    const Pattern range(std::string(kAddress) + R"(\s*(?:〜|-|–|(?:down )?to)\s*)" + kAddress);
    const Pattern count(R"((\d+) ?(?:words|語))");
    const int areaWords = kTop - comet2::kStackGridFirstAdr + 1;
    for (const fs::path &page : AllPages()) {
        SCOPED_TRACE(page.string());
        int areaRanges = 0;
        int retRanges = 0;
        for (const std::string &sentence : SentencesOf(ReadBytes(page))) {
            for (const Found &found : range.All(sentence)) {
                const int a = AddressOf(found[1]);
                const int b = AddressOf(found[2]);
                const int low = std::min(a, b);
                if (std::max(a, b) != kTop || !IsNearTheStackBottom(low))
                    continue;
                SCOPED_TRACE(sentence);
                const std::string before = sentence.substr(0, found.position);
                if (NamesRetOrPop(sentence) && !NamesTheAreaLast(before)) {
                    ++retRanges;
                    EXPECT_EQ(low, comet2::kStackBottom);
                    continue;
                }
                ++areaRanges;
                EXPECT_EQ(low, comet2::kStackGridFirstAdr);
                if (const std::optional<Found> words = count.First(sentence)) {
                    EXPECT_EQ(std::stoi((*words)[1]), areaWords);
                }
            }
        }
        if (page.filename() == "comet2.html") {
            EXPECT_GT(areaRanges, 0);
            EXPECT_GT(retRanges, 0);
        }
    }
}

// "#FE3D (65085)" and "#FFFA = 65530": the two ways of writing one address agree.
TEST(HelpFacts, AHexadecimalAddressAndTheDecimalBesideItAgree) {
    const Pattern pair(R"(#([0-9A-F]{4})\s*(?:=\s*(\d+)|[(（](\d+)[)）]))");
    int pairs = 0;
    for (const fs::path &page : AllPages()) {
        SCOPED_TRACE(page.string());
        const std::string html = ReadBytes(page);
        for (const Found &found : pair.All(html)) {
            ++pairs;
            const std::string decimal = found.taken.at(2) ? found[2] : found[3];
            EXPECT_EQ(std::stoi(found[1], nullptr, 16), std::stoi(decimal)) << found[0];
        }
    }
    EXPECT_GT(pairs, 0);
}

/// A part of a page: from the first `begin` to the `end` after it.
std::string PartOf(const std::string &html, const std::string &begin, const std::string &end) {
    const std::size_t from = html.find(begin);
    if (from == std::string::npos)
        return {};
    return html.substr(from, html.find(end, from) - from);
}

// The effective-address window shows the word the machine holds wherever it holds one: #FE0B
// too, the bottom cell that RET's message names, though the stack grid's 500 rows leave it out.
// The run page of each language says so where it tells of the window, in a sentence that names
// the cell, RET and the stack grid and gives no note of an address outside the memory.
TEST(HelpFacts, TheEffectiveAddressWindowShowsTheBottomCellThatTheStackGridLeavesOut) {
    struct Words {
        const char *language;
        Language lang;
        const char *window; ///< the words that open the window's item
        const char *grid;
        const char *note; ///< the window's note of an address outside the memory
    };
    const Words kWords[] = {
        {"en", Language::English, "The effective-address window", "stack grid",
         "Address outside the memory"},
        {"ja", Language::Japanese, "実効アドレスのウィンドウ", "スタックの表",
         "メモリの範囲外のアドレスです"},
    };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", comet2::kStackBottom);
    const std::string bottom = std::string("#") + hex;
    for (const Words &w : kWords) {
        SCOPED_TRACE(w.language);
        EXPECT_NE(U16ToUtf8(stop_texts::StackRange(w.lang, 0).text).find(hex), std::string::npos);
        const std::string item = PartOf(ReadBytes(Page(w.language, "run.html")), w.window, "</li>");
        ASSERT_FALSE(item.empty());
        int said = 0;
        for (const std::string &sentence : SentencesOf(item)) {
            if (sentence.find(bottom) == std::string::npos)
                continue;
            ++said;
            SCOPED_TRACE(sentence);
            EXPECT_NE(sentence.find("RET"), std::string::npos);
            EXPECT_NE(sentence.find(w.grid), std::string::npos);
            EXPECT_EQ(sentence.find(w.note), std::string::npos);
        }
        EXPECT_GT(said, 0) << item;
    }
}

// OUT shows at most kInOutMaxMozi characters, and the two places that tell what OUT shows say
// that bound.
TEST(HelpFacts, OutsLongestTextIsTheMachinesOnBothPagesThatTellOut) {
    struct Place {
        const char *page;
        const char *begin;
        const char *end;
    };
    const Place places[] = {
        {"casl2.html", "<td>OUT</td>", "</tr>"},
        {"output-window.html", "id=\"rules\"", "</ul>"},
    };
    const Pattern bound("\\b" + std::to_string(comet2::kInOutMaxMozi) + "\\b");
    for (const char *language : {"en", "ja"}) {
        for (const Place &place : places) {
            SCOPED_TRACE(std::string(language) + "/" + place.page);
            const std::string part =
                PartOf(ReadBytes(Page(language, place.page)), place.begin, place.end);
            ASSERT_FALSE(part.empty());
            EXPECT_TRUE(bound.Finds(part)) << part;
        }
    }
}

// The assembler reads a line up to its kPreparedRowChars-th character where F4, the runs and
// orvanta-batch prepare the lines, and up to its kMaxLineChars-th in the assembly at start-up,
// which takes the lines as they stand: the rules of Orvanta on the instructions' page of each
// language name both bounds beside the bound of the lines.
TEST(HelpFacts, TheRulesOfOrvantaNameTheLongestLineTheAssemblerReads) {
    for (const char *language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        const std::string rules =
            PartOf(ReadBytes(Page(language, "casl2.html")), "id=\"orvanta\"", "</ul>");
        ASSERT_FALSE(rules.empty());
        for (const int chars : {kPreparedRowChars, kMaxLineChars}) {
            const Pattern bound("\\b" + std::to_string(chars) + "\\b");
            EXPECT_TRUE(bound.Finds(rules)) << chars << " in: " << rules;
        }
    }
}

// Closing the IN or OUT window in a fast run: F9 and the close box give the window's own box,
// Esc gives the Esc key's box. Each page's stop paragraph says so in one sentence for each, and
// the Esc box it quotes is the machine's.
TEST(HelpFacts, TheInAndOutStopTellsF9AndTheCloseBoxApartFromEsc) {
    struct Words {
        const char *language;
        Language lang;
        const char *closeBox;
        const char *escBox;    ///< the words for the Esc key's box
        const char *escQuote;  ///< its text as the page quotes it, up to "…" or the quote's end
        const char *window[2]; ///< the words for the window's box: IN, OUT
    };
    const Words kWords[] = {
        {"en",
         Language::English,
         "close box",
         "Esc key's message box",
         "Esc key was pressed.",
         {"stopped from the input window", "stopped from the output window"}},
        {"ja",
         Language::Japanese,
         "閉じるボタン",
         "Esc キイのメッセージ",
         "「Esc」　キイが押されたので、",
         {"入力ウィンドウで実行が止められた", "出力ウィンドウで実行が止められた"}},
    };
    const char *const pages[2] = {"input-window.html", "output-window.html"};
    for (const Words &w : kWords) {
        const std::u16string escText =
            stop_texts::LearnerStop(w.lang, false, StopFrom::EscKey).text;
        EXPECT_TRUE(escText.starts_with(Utf8ToU16(w.escQuote))) << U16ToUtf8(escText);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(w.language) + "/" + pages[i]);
            const std::string stop =
                PartOf(ReadBytes(Page(w.language, pages[i])), "<p id=\"stop\">", "</p>");
            ASSERT_FALSE(stop.empty());
            bool windowSaid = false;
            bool escSaid = false;
            for (const std::string &sentence : SentencesOf(stop)) {
                if (sentence.find(w.window[i]) != std::string::npos) {
                    windowSaid = true;
                    EXPECT_NE(sentence.find("<kbd>F9</kbd>"), std::string::npos) << sentence;
                    EXPECT_NE(sentence.find(w.closeBox), std::string::npos) << sentence;
                    EXPECT_EQ(sentence.find("Esc"), std::string::npos) << sentence;
                }
                if (sentence.find(w.escBox) != std::string::npos) {
                    escSaid = true;
                    EXPECT_NE(sentence.find("<kbd>Esc</kbd>"), std::string::npos) << sentence;
                    EXPECT_NE(sentence.find(w.escQuote), std::string::npos) << sentence;
                }
            }
            EXPECT_TRUE(windowSaid);
            EXPECT_TRUE(escSaid);
        }
    }
}

} // namespace
} // namespace orvanta
