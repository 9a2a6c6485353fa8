// The batch program's own logic without a process: its command line, the refusals it prints, and
// the register and memory lines it prints.
#include "BatchApp.h"

#include "Repeat.h"

#include "platform/Text.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::batch {
namespace {

struct ArgsCase {
    const char *name;
    std::vector<std::string> args;
    bool ok;
    int lang, offset;
    bool run, regs, dump;
    int from, to;
    std::string file;
    std::string errorPart; // a fragment of the refusal line
};

TEST(BatchArgs, AcceptsTheInterfaceAndRefusesEverythingElse) {
    const ArgsCase cases[] = {
        {"FileOnly", {"a.casl"}, true, 1, 0, false, false, false, 0, 0, "a.casl", ""},
        {"Everything",
         {"--lang", "ja", "--offset", "10", "--run", "--regs", "--dump", "0-10", "b.casl"},
         true,
         0,
         10,
         true,
         true,
         true,
         0,
         10,
         "b.casl",
         ""},
        {"HexDump", {"--dump", "#10-0x1A8", "f"}, true, 1, 0, false, false, true, 16, 424, "f", ""},
        {"DumpLeadingZeros",
         {"--dump", "00000000000000001-#000000000001A90", "f"},
         true,
         1,
         0,
         false,
         false,
         true,
         1,
         6800,
         "f",
         ""},
        {"DumpZerosOnly",
         {"--dump", "0000000000-0x0000000000", "f"},
         true,
         1,
         0,
         false,
         false,
         true,
         0,
         0,
         "f",
         ""},
        {"DumpOneWord",
         {"--dump", "6800-6800", "f"},
         true,
         1,
         0,
         false,
         false,
         true,
         6800,
         6800,
         "f",
         ""},
        {"FileBeforeOptions",
         {"f", "--offset", "5"},
         true,
         1,
         5,
         false,
         false,
         false,
         0,
         0,
         "f",
         ""},
        {"NoFile", {"--run"}, false, 0, 0, false, false, false, 0, 0, "", "missing FILE"},
        {"TwoFiles", {"a", "b"}, false, 0, 0, false, false, false, 0, 0, "", "more than one FILE"},
        {"UnknownOption",
         {"--fast", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "unknown option '--fast'"},
        {"BadLang", {"--lang", "de", "a"}, false, 0, 0, false, false, false, 0, 0, "", "--lang"},
        {"LangMissing", {"a", "--lang"}, false, 0, 0, false, false, false, 0, 0, "", "--lang"},
        {"BadOffset",
         {"--offset", "3", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--offset"},
        {"DumpReversed",
         {"--dump", "10-5", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--dump"},
        {"DumpBeyondMemory",
         {"--dump", "0-6801", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--dump"},
        {"DumpBeyondMemoryWithLeadingZeros",
         {"--dump", "0-0000000000006801", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--dump"},
        {"DumpNotANumber",
         {"--dump", "0-1x", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--dump"},
        {"DumpNoRange", {"--dump", "7", "a"}, false, 0, 0, false, false, false, 0, 0, "", "--dump"},
        {"DumpHashOnly",
         {"--dump", "#-5", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--dump"},
        {"MaxStepsWithoutRun",
         {"--max-steps", "5", "a"},
         false,
         0,
         0,
         false,
         false,
         false,
         0,
         0,
         "",
         "--max-steps needs --run"},
    };
    for (const ArgsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedArgs p = ParseArgs(c.args);
        ASSERT_EQ(p.options.has_value(), c.ok) << p.error;
        if (!c.ok) {
            EXPECT_NE(p.error.find(c.errorPart), std::string::npos) << p.error;
            EXPECT_EQ(p.error.find('\n'), std::string::npos); // one line
            continue;
        }
        const BatchOptions &o = *p.options;
        EXPECT_EQ(o.lang, LanguageOf(c.lang));
        EXPECT_EQ(o.offset, c.offset);
        EXPECT_EQ(o.run, c.run);
        EXPECT_EQ(o.regs, c.regs);
        EXPECT_EQ(o.dump, c.dump);
        if (c.dump) {
            EXPECT_EQ(o.dumpFrom, c.from);
            EXPECT_EQ(o.dumpTo, c.to);
        }
        EXPECT_EQ(o.file, c.file);
    }
}

TEST(BatchArgs, MaxStepsTakesADecimalCountFromOneTo10To15) {
    const struct {
        const char *name;
        const char *value;  ///< nullptr: the option ends the command line
        std::int64_t steps; ///< 0: refused
    } cases[] = {
        {"One", "1", 1},
        {"Thousand", "1000", 1000},
        {"Largest", "1000000000000000", 1'000'000'000'000'000},
        {"Zero", "0", 0},
        {"Negative", "-5", 0},
        {"Exponent", "1e3", 0},
        {"Hexadecimal", "#10", 0},
        {"TooLarge", "1000000000000001", 0},
        // Leading zeros change no number, however many they are.
        {"LeadingZeros", "00000000000000001", 1},
        {"LargestWithLeadingZeros", "0001000000000000000", 1'000'000'000'000'000},
        {"OnlyZeros", "00000000000000000", 0},
        {"TooLargeWithLeadingZeros", "0001000000000000001", 0},
        {"Missing", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--run", "--max-steps"};
        if (c.value != nullptr)
            args.emplace_back(c.value);
        args.emplace_back("a.casl");
        if (c.value == nullptr)
            args.pop_back(); // "a.casl" would be taken as the count
        const ParsedArgs p = ParseArgs(args);
        ASSERT_EQ(p.options.has_value(), c.steps != 0) << p.error;
        if (c.steps == 0) {
            EXPECT_NE(p.error.find("--max-steps"), std::string::npos) << p.error;
            continue;
        }
        EXPECT_EQ(p.options->maxSteps, c.steps);
    }
    EXPECT_FALSE(ParseArgs({"a.casl"}).options->maxSteps.has_value());
}

// The command line is read as getopt_long reads a Linux tool's: "--" ends the options, -h is
// --help, "--name=value" is "--name value", a long option may be shortened to a prefix that
// names it alone, and every number takes leading zeros alike.
TEST(BatchArgs, ReadsTheCommandLineAsLinuxToolsDo) {
    struct Wanted {
        std::string file{};
        Language lang = Language::English;
        int offset = 0;
        bool run = false;
        std::optional<std::int64_t> maxSteps{};
    };
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::optional<Wanted> wanted; // none: refused (or help)
        std::string errorPart;        // empty with `wanted` none: help
    } cases[] = {
        {"DoubleDashEndsTheOptions", {"--run", "--", "-x"}, Wanted{.file = "-x", .run = true}, ""},
        {"AnOptionNameAfterDoubleDashIsAFile", {"--", "--help"}, Wanted{.file = "--help"}, ""},
        {"ShortHelp", {"-h", "a"}, std::nullopt, ""},
        {"LangWithEquals", {"--lang=ja", "a"}, Wanted{.file = "a", .lang = Language::Japanese}, ""},
        {"MaxStepsWithEquals",
         {"--run", "--max-steps=5", "a"},
         Wanted{.file = "a", .run = true, .maxSteps = 5},
         ""},
        {"OffsetWithALeadingZero", {"--offset", "05", "a"}, Wanted{.file = "a", .offset = 5}, ""},
        {"OffsetWithEqualsAndZeros", {"--offset=0010", "a"}, Wanted{.file = "a", .offset = 10}, ""},
        {"ShortenedNames",
         {"--ru", "--max=07", "--l", "ja", "a"},
         Wanted{.file = "a", .lang = Language::Japanese, .run = true, .maxSteps = 7},
         ""},
        {"OffsetNotOneOfThree", {"--offset", "15", "a"}, std::nullopt, "--offset takes 0, 5 or 10"},
        {"OffsetEmpty", {"--offset=", "a"}, std::nullopt, "--offset takes 0, 5 or 10"},
        {"StdinAsFile", {"-"}, std::nullopt, "'-' cannot be FILE"},
        {"StdinAsFileAfterDoubleDash", {"--", "-"}, std::nullopt, "'-' cannot be FILE"},
        {"UnknownShortOption", {"-x", "a"}, std::nullopt, "unknown option '-x'"},
        {"UnknownOptionWithAValue", {"--speed=3", "a"}, std::nullopt, "unknown option '--speed'"},
        {"ValueForAnOptionWithoutOne", {"--run=1", "a"}, std::nullopt, "--run takes no value"},
        {"PrefixOfTwoOptions",
         {"--r", "a"},
         std::nullopt,
         "option '--r' is ambiguous (--run or --regs)"},
        {"ValueMissingAtTheEnd", {"a", "--dump"}, std::nullopt, "--dump takes FROM-TO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedArgs p = ParseArgs(c.args);
        ASSERT_EQ(p.options.has_value(), c.wanted.has_value()) << p.error;
        EXPECT_EQ(p.help, !c.wanted && c.errorPart.empty());
        if (!c.wanted) {
            EXPECT_NE(p.error.find(c.errorPart), std::string::npos) << p.error;
            continue;
        }
        const BatchOptions &o = *p.options;
        EXPECT_EQ(o.file, c.wanted->file);
        EXPECT_EQ(o.lang, c.wanted->lang);
        EXPECT_EQ(o.offset, c.wanted->offset);
        EXPECT_EQ(o.run, c.wanted->run);
        EXPECT_EQ(o.maxSteps, c.wanted->maxSteps);
    }
}

TEST(BatchFormat, RegistersShowLowSixteenBitsAndStepsAfterARun) {
    RegSnapshot r;
    r.gr = {0, 12, -1, 0x1ABCD, 0, 0, 0, 0x8000};
    r.pr = 10;
    r.sp = 65536;
    r.of = 0;
    r.sf = 1;
    r.zf = 0;
    EXPECT_EQ(FormatRegs(r), "GR0=#0000 GR1=#000C GR2=#FFFF GR3=#ABCD GR4=#0000 GR5=#0000 "
                             "GR6=#0000 GR7=#8000 PR=#000A SP=#0000 OF=0 SF=1 ZF=0");
    r.steps = 5;
    EXPECT_EQ(FormatRegs(r).substr(FormatRegs(r).find(" ZF=")), " ZF=0 steps=5");
}

TEST(BatchFormat, DumpPrintsEightWordsALineFromFrom) {
    std::array<int, 6802> memory{};
    for (int a = 0; a < 20; ++a)
        memory[static_cast<std::size_t>(a)] = a * 0x101;
    memory[6800] = -2;
    EXPECT_EQ(FormatDump(memory, 3, 12), "#0003: #0303 #0404 #0505 #0606 #0707 #0808 #0909 #0A0A\n"
                                         "#000B: #0B0B #0C0C\n");
    EXPECT_EQ(FormatDump(memory, 6800, 6800), "#1A90: #FFFE\n");
    EXPECT_EQ(FormatDump(memory, 0, 7).find('\n'), FormatDump(memory, 0, 7).size() - 1);
}

TEST(BatchFormat, ControlsShowInCaretNotationAndEverythingElseStays) {
    const struct {
        const char *name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"EscapeSequence", "\x1b]0;title\x07", "^[]0;title^G"},
        {"TabAndLineEndStay", "a\tb\nc", "a\tb\nc"},
        {"CarriageReturnAndBackspace", "ab\r\x08", "ab^M^H"},
        {"NulAndUnitSeparator", std::string("\0\x1f", 2), "^@^_"},
        {"Delete", "\x7f", "^?"},
        // U+0080, U+009B (a one-character CSI) and U+009F; U+00A0 is no control.
        {"C1Controls", "\xc2\x80\xc2\x9b\xc2\x9f\xc2\xa0", "M-^@M-^[M-^_\xc2\xa0"},
        {"JapaneseStays", "二番目", "二番目"},
        // Bytes 0x80 to 0x9F outside a UTF-8 character are C1 controls to an eight-bit
        // terminal; inside one (the 0x8C of 二, the 0x97 of 日) they stay. Other stray bytes stay.
        {"LoneC1Bytes", "\x80\x9b\x9f\xa0", "M-^@M-^[M-^_\xa0"},
        {"C1ByteAfterABrokenLead",
         "\xe6\x9b"
         "2J日",
         "\xe6M-^[2J日"},
        {"CharacterCutAtTheEnd", "a\xe6\x97", "a\xe6M-^W"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowControls(c.text), c.shown);
    }
}

TEST(BatchMain, RefusalsPrintOneLineAndExitThree) {
    const auto unreadable = [](const std::string &) {
        SourceReadResult missing;
        missing.error.fault = SourceFileFault::NotFound;
        return missing;
    };
    const LineSource noInput = [] { return std::optional<std::u16string>{}; };

    const BatchOutcome badArgs = BatchMain({"--offset", "7", "a.casl"}, unreadable, noInput);
    EXPECT_EQ(badArgs.exit, BatchExit::BadCommand);
    EXPECT_TRUE(badArgs.out.empty());
    EXPECT_EQ(std::count(badArgs.err.begin(), badArgs.err.end(), '\n'), 1);

    const BatchOutcome noFile = BatchMain({"missing.casl"}, unreadable, noInput);
    EXPECT_EQ(noFile.exit, BatchExit::BadCommand);
    EXPECT_EQ(noFile.err,
              "orvanta-batch: cannot read 'missing.casl': There is no file at this path.\n");
    EXPECT_TRUE(noFile.out.empty());
}

} // namespace
} // namespace orvanta::batch

namespace orvanta::batch {
namespace {

TEST(BatchRun, EachInTakesTheNextLineAndEachOutPrintsOne) {
    const std::vector<std::u16string> lines = {
        u"MAIN\tSTART",    u"\tIN\tBUF,LEN", u"\tOUT\tBUF,LEN", u"\tIN\tBUF,LEN",
        u"\tOUT\tBUF,LEN", u"\tIN\tBUF,LEN", u"\tOUT\tBUF,LEN", u"\tRET",
        u"BUF\tDS\t10",    u"LEN\tDS\t1",    u"\tEND"};
    std::vector<std::u16string> input = {u"first", u"二番目"};
    std::size_t next = 0;
    const LineSource source = [&]() -> std::optional<std::u16string> {
        if (next >= input.size())
            return std::nullopt;
        return input[next++];
    };
    BatchOptions options;
    options.run = true;

    const BatchOutcome outcome = RunBatch(options, lines, source);

    EXPECT_EQ(outcome.exit, BatchExit::Ok);
    EXPECT_EQ(outcome.out, "first\n二番目\n\n"); // the third IN met the end of input
    EXPECT_TRUE(outcome.err.starts_with("Successfully Assembled!  (")) << outcome.err;
    EXPECT_TRUE(outcome.err.ends_with(InPastEndNote(Language::English))) << outcome.err;
}

// An endless program that prints must not pile its output up until memory runs out: each OUT
// reaches the sink before the program goes on, and nothing of it stays in the outcome.
TEST(BatchRun, OutTextsReachTheSinkWhileTheProgramRuns) {
    const std::vector<std::u16string> lines = {
        u"MAIN\tSTART", u"\tIN\tBUF,LEN", u"\tOUT\tBUF,LEN", u"\tIN\tBUF,LEN", u"\tOUT\tBUF,LEN",
        u"\tRET",       u"BUF\tDS\t10",   u"LEN\tDS\t1",     u"\tEND"};
    std::string printed;
    std::vector<std::string> printedAtEachIn;
    const LineSource source = [&]() -> std::optional<std::u16string> {
        printedAtEachIn.push_back(printed);
        return u"line" + IntToU16(static_cast<int>(printedAtEachIn.size()));
    };
    const TextSink sink = [&](std::string_view text) { printed += text; };
    BatchOptions options;
    options.run = true;

    const BatchOutcome outcome = RunBatch(options, lines, source, sink);

    EXPECT_EQ(outcome.exit, BatchExit::Ok);
    EXPECT_EQ(printedAtEachIn, (std::vector<std::string>{"", "line1\n"}));
    EXPECT_EQ(printed, "line1\nline2\n");
    EXPECT_EQ(outcome.out, "");
}

TEST(BatchRun, StopBoxesFollowTheReportAndTheRunStillPrints) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART", u"\tLAD\tGR1,5", u"\tJUMP\t6801",
                                               u"\tRET", u"\tEND"};
    BatchOptions options;
    options.run = true;
    options.regs = true;

    const BatchOutcome outcome = RunBatch(options, lines, nullptr);

    EXPECT_EQ(outcome.exit, BatchExit::RunStopped);
    EXPECT_NE(outcome.out.find("GR1=#0005 "), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("PR=#1A91 "), std::string::npos) << outcome.out;
    // The report's one line first, then the whole text of the stop's box and a line end.
    EXPECT_TRUE(outcome.err.starts_with("Successfully Assembled!  (")) << outcome.err;
    const std::size_t box = outcome.err.find('\n') + 1;
    EXPECT_EQ(outcome.err.substr(box, 36), "OS: The comet2 has been terminated.\n") << outcome.err;
    EXPECT_TRUE(
        outcome.err.ends_with("Address: #1A91 = 6801 (Decimal Nr)\n\n0F2ADCBA224C  C225228E\n"))
        << outcome.err;
}

} // namespace
} // namespace orvanta::batch

namespace orvanta::batch {
namespace {

// The limit counts instructions exactly, also across the gate's looks every 1,024 passes: an
// endless loop that counts its LADs in GR1 stops with N steps and the LADs among them.
TEST(BatchRun, MaxStepsEndsTheRunAfterExactlyThatManyInstructions) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART", u"L\tLAD\tGR1,1,GR1", u"\tJUMP\tL",
                                               u"\tEND"};
    for (const std::int64_t n : {1, 2, 1023, 1024, 1025, 2049, 100001}) {
        SCOPED_TRACE(n);
        BatchOptions options;
        options.run = true;
        options.regs = true;
        options.maxSteps = n;

        const BatchOutcome outcome = RunBatch(options, lines, nullptr);

        EXPECT_EQ(outcome.exit, BatchExit::StepLimit);
        // The START word (a NOP) runs first; then LAD and JUMP take turns.
        const int lads = static_cast<int>(n / 2);
        char gr1[16];
        std::snprintf(gr1, sizeof gr1, "GR1=#%04X ", lads & 0xFFFF);
        EXPECT_NE(outcome.out.find(gr1), std::string::npos) << outcome.out;
        EXPECT_TRUE(outcome.out.ends_with(" steps=" + std::to_string(n) + "\n")) << outcome.out;
        const std::string instructions = n == 1 ? " instruction" : " instructions";
        EXPECT_TRUE(outcome.err.ends_with("\norvanta-batch: the run was ended after " +
                                          std::to_string(n) + instructions + " (--max-steps)\n"))
            << outcome.err;
        EXPECT_EQ(outcome.err.find("Esc"), std::string::npos) << outcome.err;
    }
}

// A program that ends before the limit is not touched by it.
TEST(BatchRun, MaxStepsAboveTheRunChangesNothing) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART", u"\tLAD\tGR1,5", u"\tRET", u"\tEND"};
    BatchOptions options;
    options.run = true;
    options.regs = true;
    const BatchOutcome plain = RunBatch(options, lines, nullptr);
    options.maxSteps = 3;
    const BatchOutcome limited = RunBatch(options, lines, nullptr);

    EXPECT_EQ(plain.exit, BatchExit::Ok);
    EXPECT_EQ(limited.exit, BatchExit::Ok);
    EXPECT_EQ(limited.out, plain.out);
    EXPECT_TRUE(limited.out.ends_with(" steps=3\n")) << limited.out;
}

} // namespace
} // namespace orvanta::batch

namespace orvanta::batch {
namespace {

// A program that reads three lines and prints each as the machine kept it.
const std::vector<std::u16string> kThreeEchoes = {
    u"MAIN\tSTART",    u"\tIN\tBUF,LEN", u"\tOUT\tBUF,LEN", u"\tIN\tBUF,LEN",
    u"\tOUT\tBUF,LEN", u"\tIN\tBUF,LEN", u"\tOUT\tBUF,LEN", u"\tRET",
    u"BUF\tDS\t300",   u"LEN\tDS\t1",    u"\tEND"};

std::size_t Count(const std::string &text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The machine keeps 256 UTF-16 units of an IN line; a longer line is said once on stderr, when
// it is read, whether or not later lines are long too.
TEST(BatchRun, AnInLineOverTheLimitIsCutAndSaidOnce) {
    const struct {
        const char *name;
        std::vector<std::size_t> lengths; // of the three lines
        std::size_t notes;
    } cases[] = {
        {"AllWithinTheLimit", {0, 5, 256}, 0},
        {"OneOver", {257, 1, 1}, 1},
        {"TwoLongLines", {300, 256, 400}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string printed;
        std::string said;
        std::vector<std::string> saidAtEachIn;
        const LineSource source = [&]() -> std::optional<std::u16string> {
            saidAtEachIn.push_back(said);
            return std::u16string(c.lengths[saidAtEachIn.size() - 1], u'x');
        };
        BatchOptions options;
        options.run = true;

        const BatchOutcome outcome = RunBatch(
            options, kThreeEchoes, source, [&](std::string_view text) { printed += text; },
            [&](std::string_view text) { said += text; });

        EXPECT_EQ(outcome.exit, BatchExit::Ok);
        std::string kept;
        for (const std::size_t n : c.lengths)
            kept += std::string(std::min<std::size_t>(n, 256), 'x') + "\n";
        EXPECT_EQ(printed, kept);
        EXPECT_EQ(Count(said + outcome.err, InLineCutNote(Language::English)), c.notes)
            << said << outcome.err;
        // Said as the first long line is read: the next IN finds it said already.
        if (c.notes != 0) {
            EXPECT_EQ(Count(saidAtEachIn[1], InLineCutNote(Language::English)), 1u)
                << saidAtEachIn[1];
        }
    }
}

// A learner whose program never ends sees the report, and its warnings, while it runs: the
// report is on stderr before the first instruction, and is not said again at the end.
TEST(BatchRun, TheReportIsSaidBeforeTheRunStarts) {
    std::string said;
    std::string saidAtFirstIn;
    const LineSource source = [&]() -> std::optional<std::u16string> {
        if (saidAtFirstIn.empty())
            saidAtFirstIn = said;
        return u"line";
    };
    BatchOptions options;
    options.run = true;

    const BatchOutcome outcome = RunBatch(
        options, kThreeEchoes, source, [](std::string_view) {},
        [&](std::string_view text) { said += text; });

    EXPECT_EQ(outcome.exit, BatchExit::Ok);
    EXPECT_TRUE(saidAtFirstIn.starts_with("Successfully Assembled!  (")) << saidAtFirstIn;
    EXPECT_EQ(said, saidAtFirstIn);
    EXPECT_EQ(outcome.err, "");
}

// Once stdout has failed, an endless program that prints is ended, not left running unseen:
// nothing more goes to the sink, no Esc box is told and the exit says the text was lost. It
// ends right after the OUT whose text was lost, also when the step limit is near enough to have
// set the gate's next look itself: the steps are those that ran, and the limit says nothing.
TEST(BatchRun, AFailedWriteToStdoutEndsTheRunWithItsOwnExit) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART",   u"L\tOUT\tBUF,LEN", u"\tJUMP\tL",
                                               u"BUF\tDC\t'Hi'", u"LEN\tDC\t2",      u"\tEND"};
    // Were the fault not obeyed, the run would end at the limit.
    for (const std::int64_t limit : {30, 1000, 1024, 1025, 10'000}) {
        SCOPED_TRACE(limit);
        int writes = 0;
        const TextSink sink = [&](std::string_view) { ++writes; };
        const WriteFault fault = [&]() -> std::optional<int> {
            if (writes < 3)
                return std::nullopt;
            return ENOSPC;
        };
        BatchOptions options;
        options.run = true;
        options.regs = true;
        options.maxSteps = limit;

        const BatchOutcome outcome = RunBatch(options, lines, nullptr, sink, {}, fault);

        EXPECT_EQ(outcome.exit, BatchExit::WriteFailed);
        EXPECT_EQ(writes, 3);
        // The START word, then rounds of eight whose fifth is the OUT's SVC: the third is
        // instruction 22.
        EXPECT_TRUE(outcome.out.ends_with(" steps=22\n")) << outcome.out;
        EXPECT_TRUE(outcome.err.ends_with("\n" + WriteFailedLine(ENOSPC, Language::English)))
            << outcome.err;
        EXPECT_EQ(outcome.err.find("Esc"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("--max-steps"), std::string::npos) << outcome.err;
    }
}

// The program flushes stdout at the run's time checks; a flush that fails there ends an endless
// run that prints nothing more at once, as a failed OUT does, long before its step limit.
TEST(BatchRun, AFailedFlushAtATimeCheckEndsTheRun) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART", u"L\tJUMP\tL", u"\tEND"};
    int checks = 0;
    const TimeCheck timeCheck = [&checks] { ++checks; };
    const WriteFault fault = [&checks]() -> std::optional<int> {
        return checks < 3 ? std::nullopt : std::optional<int>(ENOSPC);
    };
    BatchOptions options;
    options.run = true;
    options.regs = true;
    options.maxSteps = 1'000'000;

    const BatchOutcome outcome = RunBatch(
        options, lines, nullptr, [](std::string_view) {}, {}, fault, {}, timeCheck);

    EXPECT_EQ(outcome.exit, BatchExit::WriteFailed);
    EXPECT_EQ(checks, 3);
    // Under the step limit the gate looks every 1,024 passes: its third look, at the pass of
    // instruction 3,072, ends the run before that instruction.
    EXPECT_TRUE(outcome.out.ends_with(" steps=3071\n")) << outcome.out;
    EXPECT_TRUE(outcome.err.ends_with("\n" + WriteFailedLine(ENOSPC, Language::English)))
        << outcome.err;
    EXPECT_EQ(outcome.err.find("--max-steps"), std::string::npos) << outcome.err;
}

// Stdout is flushed when IN reads stdin and when a note goes to stderr; a failure found there
// ends the run right after that IN, as one found at an OUT does. An IN whose flush failed reads
// nothing and says nothing of an empty input.
TEST(BatchRun, AFailedFlushAtAnInEndsTheRunAfterIt) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART",  u"\tOUT\tM,N",     u"\tIN\tB,L",
                                               u"LP\tJUMP\tLP", u"M\tDC\t'first'", u"N\tDC\t5",
                                               u"B\tDS\t256",   u"L\tDS\t1",       u"\tEND"};
    const struct {
        const char *name;
        bool failsAtTheRead; // else at the note of the empty input
        bool noteSaid;
    } cases[] = {
        {"FlushBeforeTheRead", true, false},
        {"FlushBeforeTheNote", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<int> fault;
        std::string said;
        const LineSource source = [&]() -> std::optional<std::u16string> {
            if (c.failsAtTheRead)
                fault = ENOSPC;
            return std::nullopt;
        };
        const TextSink errSink = [&](std::string_view text) {
            said += text;
            if (text == InPastEndNote(Language::English))
                fault = ENOSPC;
        };
        BatchOptions options;
        options.run = true;
        options.regs = true;
        options.maxSteps = 1000;

        const BatchOutcome outcome = RunBatch(
            options, lines, source, [](std::string_view) {}, errSink, [&] { return fault; });

        EXPECT_EQ(outcome.exit, BatchExit::WriteFailed);
        // The START word, OUT's seven instructions, then IN's, whose SVC is its fifth.
        EXPECT_TRUE(outcome.out.ends_with(" steps=13\n")) << outcome.out;
        EXPECT_EQ(said.find(InPastEndNote(Language::English)) != std::string::npos, c.noteSaid)
            << said;
        EXPECT_EQ(outcome.err, WriteFailedLine(ENOSPC, Language::English));
    }
}

// A read of stdin that fails is no end of the input: the IN takes nothing, not even the part of a
// line read before the failure, no note tells of an empty input, and the run ends right after
// that IN (the endless loop after it never runs) with the system's reason and its own exit.
TEST(BatchRun, AFailedReadOfStdinEndsTheRunAfterItsIn) {
    const std::vector<std::u16string> lines = {u"MAIN\tSTART",  u"\tIN\tB,L",  u"\tOUT\tB,L",
                                               u"LP\tJUMP\tLP", u"B\tDS\t256", u"L\tDS\t1",
                                               u"\tEND"};
    const struct {
        const char *name;
        std::optional<std::u16string> before; // what the reader gives from before the failure
    } cases[] = {
        {"NothingRead", std::nullopt},
        {"PartOfALineRead", u"par"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<int> fault;
        std::string printed;
        std::string said;
        const LineSource source = [&] {
            fault = EISDIR;
            return c.before;
        };
        BatchOptions options;
        options.run = true;
        options.regs = true;
        options.maxSteps = 1000;
        options.dump = true;
        options.dumpFrom = options.dumpTo = 0x11B; // L, the length IN gave

        const BatchOutcome outcome = RunBatch(
            options, lines, source, [&](std::string_view text) { printed += text; },
            [&](std::string_view text) { said += text; }, {}, [&] { return fault; });

        EXPECT_EQ(outcome.exit, BatchExit::ReadFailed);
        EXPECT_EQ(printed, "");
        // The START word, then IN's instructions, whose SVC is its fifth.
        EXPECT_NE(outcome.out.find(" steps=6\n#011B: #0000\n"), std::string::npos) << outcome.out;
        EXPECT_EQ(said.find(InPastEndNote(Language::English)), std::string::npos) << said;
        EXPECT_EQ(outcome.err, ReadFailedLine(EISDIR, Language::English));
    }
}

} // namespace
} // namespace orvanta::batch

namespace orvanta::batch {
namespace {

using test::Repeat;

// IN keeps 256 UTF-16 units, and never half of a character of two.
TEST(BatchRun, CutToWhatInKeepsNeverSplitsACharacterOfTwoUnits) {
    const struct {
        const char *name;
        std::u16string line;
        bool cut;
        std::u16string kept;
    } cases[] = {
        {"Short", u"abc", false, u"abc"},
        {"ExactlyKept", std::u16string(256, u'x'), false, std::u16string(256, u'x')},
        {"Longer", std::u16string(300, u'x'), true, std::u16string(256, u'x')},
        {"PairAcrossTheCut", u"A" + Utf8ToU16(Repeat("\U0001F600", 300)), true,
         u"A" + Utf8ToU16(Repeat("\U0001F600", 127))},
        {"PairEndingAtTheCut", Utf8ToU16(Repeat("\U0001F600", 200)), true,
         Utf8ToU16(Repeat("\U0001F600", 128))},
        {"LoneFirstHalfAtTheCut", std::u16string(255, u'x') + u"\xD83Dy", true,
         std::u16string(255, u'x') + u"\xD83D"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string line = c.line;
        EXPECT_EQ(CutToWhatInKeeps(line), c.cut);
        EXPECT_EQ(line, c.kept);
    }
}

} // namespace
} // namespace orvanta::batch
