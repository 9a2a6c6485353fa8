// The built orvanta-batch program speaks one language a line: with --lang ja every line it says in
// its own words is Japanese, with --lang en English, in every situation that makes it speak.
#include "BatchApp.h"
#include "BatchExe.h"

#include "platform/Text.h"
#include "support/Pattern.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace orvanta::test {
namespace {

// A kana, a kanji or a full-width sign: a Japanese line holds one, an English line none.
bool HasJapanese(const std::string &line) {
    for (const char16_t c : Utf8ToU16(line)) {
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
            (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    }
    return false;
}

// Two English words in a row (an option's name after "-" or an upper-case name such as IN or
// FILE is no word of a sentence); what the line quotes in 「」 is the learner's, not the line's.
bool HasEnglishSentence(const std::string &line) {
    static const Pattern quoted("「[^」]*」");
    static const Pattern words("(^|[^-A-Za-z'])[a-z]{2,} [a-z]{2,}");
    return words.Finds(quoted.Replace(line, ""));
}

// The lines the driver says in its own words, not the assembler's report or a box of the run.
std::vector<std::string> DriverLines(const std::string &text) {
    std::vector<std::string> own;
    for (const std::string &line : Lines(text)) {
        if (line.starts_with("orvanta-batch") || line.starts_with("usage:") ||
            line.starts_with("使い方："))
            own.push_back(line);
    }
    return own;
}

TEST(BatchLanguage, EachLineTheDriverSaysIsInTheLanguageAsked) {
    const std::string endless = Fixture("endless");
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string input;
        int exit;
        Stdout stdoutTo = Stdout::File;
        Stdin stdinFrom = Stdin::File;
    } cases[] = {
        {"Help", {"--help"}, "", 0},
        {"UsageError", {"--offset", "7", endless}, "", 3},
        {"UnknownOption", {"--fast", endless}, "", 3},
        {"UnreadableFile", {Fixture("no-such-file")}, "", 3},
        {"Folder", {ORVANTA_BATCH_DATA_DIR}, "", 3},
        {"PathThroughAFile", {endless + "/"}, "", 3},
        {"StepLimit", {"--run", "--max-steps", "10", endless}, "", 4},
        {"InPastTheEndOfTheInput", {"--run", "--max-steps", "1000", Fixture("inloop")}, "", 4},
        {"LongInLine", {"--run", Fixture("inout")}, std::string(300, 'x') + "\n", 0},
        {"StdoutWriteFails", {"--run", Fixture("echo")}, "abc\n", 5, Stdout::FullDisk},
        {"StdinReadFails", {"--run", Fixture("outin")}, "", 6, Stdout::File, Stdin::Folder},
        {"StdinOpenForWritingOnly",
         {"--run", Fixture("inout")},
         "",
         6,
         Stdout::File,
         Stdin::WriteOnly},
        {"StdinClosed", {"--run", Fixture("inout")}, "", 6, Stdout::File, Stdin::Closed},
    };
    for (const auto &c : cases) {
        for (const char *lang : {"ja", "en"}) {
            SCOPED_TRACE(std::string(c.name) + " --lang " + lang);
            std::vector<std::string> args = {"--lang", lang};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ExeRun run = RunExe(args, c.input, c.stdoutTo, c.stdinFrom);
            EXPECT_EQ(run.exit, c.exit) << run.err;
            const std::vector<std::string> own =
                DriverLines(c.stdoutTo == Stdout::File ? run.out + run.err : run.err);
            EXPECT_FALSE(own.empty()) << "stdout:\n" << run.out << "stderr:\n" << run.err;
            for (const std::string &line : own) {
                if (std::string_view(lang) == "ja") {
                    EXPECT_TRUE(HasJapanese(line)) << line;
                    EXPECT_FALSE(HasEnglishSentence(line)) << line;
                    // A line of the driver's is sentences, each ended; the help's usage is none.
                    if (line.starts_with("orvanta-batch: ")) {
                        EXPECT_TRUE(line.ends_with("。")) << line;
                    }
                } else {
                    EXPECT_FALSE(HasJapanese(line)) << line;
                }
            }
        }
    }
}

// The help is the driver's own words from its first line to its last.
TEST(BatchLanguage, EveryLineOfTheHelpIsInTheLanguageAsked) {
    for (const std::string &line : Lines(batch::HelpText(Language::Japanese))) {
        if (line.empty())
            continue;
        EXPECT_TRUE(HasJapanese(line)) << line;
        EXPECT_FALSE(HasEnglishSentence(line)) << line;
    }
    for (const std::string &line : Lines(batch::HelpText(Language::English)))
        EXPECT_FALSE(HasJapanese(line)) << line;
}

} // namespace
} // namespace orvanta::test
