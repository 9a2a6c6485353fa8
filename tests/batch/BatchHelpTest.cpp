// orvanta-batch --help and --version: the help names every option the command line knows (and
// none it does not), with its default, and every exit code; both answer on stdout and exit 0.
#include "BatchApp.h"
#include "BatchExe.h"

#include "platform/HelpHtmlFiles.h"
#include "support/Pattern.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvanta::batch {
namespace {

// The options a help line describes: "  -h, --help   prints ..." names -h and --help, an
// option line being one that starts with two blanks and a dash; its names end at the first
// blank after which no name follows.
std::set<std::string> OptionsInHelp(const std::string &help) {
    std::set<std::string> names;
    for (const std::string &line : test::Lines(help)) {
        if (!line.starts_with("  -"))
            continue;
        std::size_t at = 2;
        while (at < line.size() && line[at] == '-') {
            const std::size_t end = line.find_first_of(", ", at);
            names.insert(line.substr(at, end - at));
            at = line.compare(end, 2, ", ") == 0 ? end + 2 : line.size();
        }
    }
    return names;
}

// The help line of `option`; empty when there is none.
std::string HelpLineOf(const std::string &help, const std::string &option) {
    for (const std::string &line : test::Lines(help)) {
        if (line.starts_with("  " + option + " "))
            return line;
    }
    return {};
}

TEST(BatchHelp, NamesEveryOptionOfTheCommandLineAndNoOther) {
    const std::vector<std::string> known = OptionNames();
    for (const Language lang : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(lang == Language::Japanese ? "ja" : "en");
        const std::string help = HelpText(lang);
        EXPECT_EQ(OptionsInHelp(help), std::set<std::string>(known.begin(), known.end())) << help;
        EXPECT_EQ(test::Lines(help).front(), UsageLine(lang));
    }
}

TEST(BatchHelp, GivesTheDefaultsOfLangAndOffset) {
    const struct {
        const char *option;
        Language lang;
        const char *said;
    } cases[] = {
        {"--lang", Language::English, "(default: en)"},
        {"--offset", Language::English, "(default: 0)"},
        {"--lang", Language::Japanese, "（既定：en）"},
        {"--offset", Language::Japanese, "（既定：0）"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.said);
        const std::string help = HelpText(c.lang);
        const std::string line = HelpLineOf(help, c.option);
        // A description may run on below its line: the default ends the option's text.
        const std::string text = help.substr(help.find(line));
        EXPECT_NE(text.substr(0, text.find("\n  -")).find(c.said), std::string::npos) << help;
    }
}

// Every exit code the program has, and only those, stands in the help's list.
TEST(BatchHelp, ListsEveryExitCode) {
    for (const Language lang : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(lang == Language::Japanese ? "ja" : "en");
        std::vector<int> listed;
        for (const std::string &line : test::Lines(HelpText(lang))) {
            if (line.size() > 4 && line.starts_with("  ") && std::isdigit(line[2]) != 0 &&
                line.compare(3, 2, "  ") == 0)
                listed.push_back(line[2] - '0');
        }
        std::vector<int> codes;
        for (const BatchExit code :
             {BatchExit::Ok, BatchExit::Refused, BatchExit::RunStopped, BatchExit::BadCommand,
              BatchExit::StepLimit, BatchExit::WriteFailed, BatchExit::ReadFailed})
            codes.push_back(static_cast<int>(code));
        EXPECT_EQ(listed, codes);
    }
}

// The manual beside the program names every option in its table of options and every exit code
// in its table of exit codes, as the help does.
TEST(BatchManual, NamesEveryOptionAndEveryExitCode) {
    const std::string manual =
        test::ReadBytes(test::ProjectDir() / "tools" / "batch" / "README.md");
    ASSERT_FALSE(manual.empty());
    static const test::Pattern kOptionRow(R"(^\| (`-[^|]*)\|)");
    static const test::Pattern kName("`(-[-a-z]*|-h)");
    static const test::Pattern kExitRow(R"(^\| ([0-9]) \|)");
    std::set<std::string> options;
    std::vector<int> listed;
    for (const std::string &row : test::Lines(manual)) {
        if (const std::optional<test::Found> m = kOptionRow.First(row)) {
            for (const test::Found &n : kName.All((*m)[1]))
                options.insert(n[1]);
        } else if (const std::optional<test::Found> exit = kExitRow.First(row)) {
            listed.push_back(std::stoi((*exit)[1]));
        }
    }
    const std::vector<std::string> known = OptionNames();
    EXPECT_EQ(options, std::set<std::string>(known.begin(), known.end()));
    EXPECT_EQ(listed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// --help and --version are answers, not refusals: on stdout, nothing on stderr, nothing read,
// exit 0, wherever they stand and whatever else the line holds; --help wins over --version.
TEST(BatchMain, HelpAndVersionAnswerOnStdoutAndExitZero) {
    const std::string version = std::string("orvanta-batch (Orvanta) ") + ORVANTA_VERSION + "\n";
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"Help", {"--help"}, HelpText(Language::English)},
        {"HelpAmongOptions", {"--run", "--help", "a.casl"}, HelpText(Language::English)},
        {"HelpBesideABadOption", {"--speed", "--help"}, HelpText(Language::English)},
        {"ShortHelpInJapanese", {"-h", "--lang", "ja"}, HelpText(Language::Japanese)},
        {"HelpBeforeVersion", {"--version", "--help"}, HelpText(Language::English)},
        {"Version", {"--version"}, version},
        {"VersionAmongOptions", {"--run", "--version", "a.casl"}, version},
        {"VersionBesideABadOption", {"--speed", "--vers"}, version},
        {"VersionInJapanese", {"--lang=ja", "--version"}, version},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int reads = 0;
        const auto reader = [&reads](const std::string &) {
            ++reads;
            return SourceReadResult{};
        };
        const BatchOutcome outcome = BatchMain(c.args, reader, nullptr);
        EXPECT_EQ(outcome.exit, BatchExit::Ok);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(reads, 0);
    }
    EXPECT_TRUE(
        ParseArgs({"--version=1"}).error.starts_with("orvanta-batch: --version takes no value ("));
}

// What the manual says of a run's end and of the language of the report, each beside a run of the
// program that shows it: a word of op code #88 that DC places ends a run well while the assembler
// refuses EXIT, a temporary stop's question is said and the run goes on, and a clean assembly's
// line stays English with --lang ja.
TEST(BatchManual, SaysHowARunEndsAndWhatStaysEnglishAsTheProgramDoes) {
    const std::string manual =
        test::ReadBytes(test::ProjectDir() / "tools" / "batch" / "README.md");
    ASSERT_FALSE(manual.empty());
    struct Case {
        const char *name;
        const char *source;
        std::vector<std::string> options;
        int exit;
        const char *said; ///< on stderr
        const char *manualSays;
    };
    const Case kCases[] = {
        {"ExitWordPlacedByDc",
         "MAIN\tSTART\n\tLAD\tGR1,1\n\tDC\t#8800\n\tEND\n",
         {"--run"},
         0,
         "",
         "`DC #8800`"},
        {"ExitRefused",
         "MAIN\tSTART\n\tEXIT\n\tEND\n",
         {"--run"},
         1,
         "Error: line=2: EXIT",
         "the assembler refuses EXIT"},
        {"TemporaryStopGoesOn",
         "MAIN\tSTART\n\tLAD\tGR1,5\n\tST\tGR1,6799\n\tRET\n\tEND\n",
         {"--run"},
         0,
         "Is this your intention?",
         "\"Is this your intention?\""},
        {"CleanAssemblyInEnglish",
         "MAIN\tSTART\n\tRET\n\tEND\n",
         {"--lang", "ja"},
         0,
         "Successfully Assembled!",
         "\"Successfully Assembled! (...)\""},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const test::SourceFile source("manual", c.source);
        std::vector<std::string> args = c.options;
        args.push_back(source.Path());
        const test::ExeRun run = test::RunExe(args);
        EXPECT_EQ(run.exit, c.exit) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_NE(manual.find(c.manualSays), std::string::npos) << c.manualSays;
    }
    EXPECT_EQ(manual.find("at EXIT"), std::string::npos);
}

} // namespace
} // namespace orvanta::batch
