// The built orvanta-batch program on the source files of tests/data: what it prints on stdout
// and stderr and how it exits, as a learner running it from a shell would see it. Span times in
// the reports are masked as T.
#include "BatchApp.h"
#include "BatchExe.h"

#include "support/TestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {
namespace {

namespace fs = std::filesystem;

// A pattern line: "...X" matches a line ending with X, "X..." one beginning with X, else equal.
bool Matches(const std::string &line, const std::string &pattern) {
    if (pattern.starts_with("..."))
        return line.ends_with(pattern.substr(3));
    if (pattern.ends_with("..."))
        return line.starts_with(pattern.substr(0, pattern.size() - 3));
    return line == pattern;
}

const std::string kWriteFailed = "orvanta-batch: cannot write to standard output (";
const std::string kLost = "); the output that could not be written is lost";
const std::string kReadFailed = "orvanta-batch: cannot read standard input (";
const std::string kEndedAtIn = "); the run was ended at the IN that asked for a line";
const std::string kZeroRegs = "GR0=#0000 GR1=#0000 GR2=#0000 GR3=#0000 GR4=#0000 GR5=#0000 "
                              "GR6=#0000 GR7=#0000 ";

struct EndToEndCase {
    const char *name = "";
    const char *fixture = "";
    std::vector<std::string> args{};
    std::string input{};
    int exit = 0;
    std::optional<std::string> out{};              // the whole stdout
    std::vector<std::string> outContains{};        // fragments of stdout
    std::optional<std::vector<std::string>> err{}; // every stderr line (masked)
    std::vector<std::string> errHead{};            // the first stderr lines
    std::vector<std::string> errTail{};            // the last stderr lines
    std::vector<std::string> errInOrder{};         // lines found in this order, gaps allowed
    Stdout stdoutTo = Stdout::File;                // stdout is read only when it is a file
    std::vector<std::string> bothInOrder{};        // stdout and stderr as one stream, in this order
    Stdin stdinFrom = Stdin::File;
};

const EndToEndCase kCases[] = {
    {.name = "SingleAssembles", .fixture = "single", .out = "", .err = {{kOkLine}}},
    {.name = "SingleDump",
     .fixture = "single",
     .args = {"--dump", "0-10"},
     .out = "#0000: #0000 #1010 #0008 #2010 #0009 #1110 #000A #8100\n"
            "#0008: #0005 #0007 #0000\n"},
    {.name = "SingleRegsBeforeARun",
     .fixture = "single",
     .args = {"--regs"},
     .out = kZeroRegs + "PR=#0000 SP=#FFFF OF=0 SF=0 ZF=1\n"},
    {.name = "SingleRun",
     .fixture = "single",
     .args = {"--run", "--regs"},
     .out = "GR0=#0000 GR1=#000C GR2=#0000 GR3=#0000 GR4=#0000 GR5=#0000 GR6=#0000 GR7=#0000 "
            "PR=#0007 SP=#FFFF OF=0 SF=0 ZF=0 steps=5\n",
     .err = {{kOkLine}}},
    {.name = "SingleOffset5",
     .fixture = "single",
     .args = {"--offset", "5", "--dump", "5-9"},
     .out = "#0005: #0000 #1010 #000D #2010 #000E\n"},
    {.name = "SingleOffset10",
     .fixture = "single",
     .args = {"--offset", "10", "--regs"},
     .out = kZeroRegs + "PR=#000A SP=#FFFF OF=0 SF=0 ZF=1\n"},
    {.name = "CallDump",
     .fixture = "call",
     .args = {"--dump", "0-13"},
     .out = "#0000: #0000 #1210 #0003 #1220 #000B #8000 #000B #1110\n"
            "#0008: #000A #8100 #0000 #0000 #2411 #8100\n"},
    {.name = "CallRun",
     .fixture = "call",
     .args = {"--run", "--regs", "--dump", "10-10"},
     .out = "GR0=#0000 GR1=#0006 GR2=#000B GR3=#0000 GR4=#0000 GR5=#0000 GR6=#0000 GR7=#0000 "
            "PR=#0009 SP=#FFFF OF=0 SF=0 ZF=0 steps=9\n#000A: #0006\n"},
    {.name = "CallOffset5",
     .fixture = "call",
     .args = {"--offset", "5", "--dump", "9-11"},
     .out = "#0009: #0010 #8000 #0010\n"},
    {.name = "LiteralsDump",
     .fixture = "literals",
     .args = {"--dump", "1-10"},
     .out = "#0001: #1010 #0008 #2010 #0009 #1020 #000A #8100 #0005\n#0009: #0010 #0041\n"},
    {.name = "LiteralsRun",
     .fixture = "literals",
     .args = {"--run", "--regs"},
     .outContains = {"GR1=#0015 GR2=#0041 "}},
    {.name = "DcStrRun",
     .fixture = "dcstr",
     .args = {"--run", "--dump", "6-8"},
     .out = "Hello, it's me\n#0006: #000E #1220 #001C\n"},
    {.name = "DcStrLength",
     .fixture = "dcstr",
     .args = {"--dump", "28-28"},
     .out = "#001C: #000E\n"},
    {.name = "EchoRun",
     .fixture = "echo",
     .args = {"--run", "--regs", "--dump", "26-28"},
     .input = "abc\n",
     .out = "abc\n" + kZeroRegs +
            "PR=#0019 SP=#FFFF OF=0 SF=0 ZF=1 steps=16\n"
            "#001A: #0061 #0062 #0063\n"},
    {.name = "EchoLengthCrLf",
     .fixture = "echo",
     .args = {"--run", "--dump", "106-106"},
     .input = "abc\r\nnext\r\n",
     .out = "abc\n#006A: #0003\n"},
    {.name = "EchoNoInput",
     .fixture = "echo",
     .args = {"--run", "--dump", "106-106"},
     .out = "\n#006A: #0000\n"},
    {.name = "PopStops",
     .fixture = "pop",
     .args = {"--run", "--regs"},
     .exit = 2,
     .outContains = {"SP=#0000 "},
     .errHead = {kOkLine},
     .errTail = {"...POP,  B3F694DB  85C986E1"}},
    {.name = "LimitFits",
     .fixture = "limit",
     .out = "",
     .err = {{kOkLine, "",
              "Warning: line=3: X: Unreferenced Label    The label of X is not used anywhere.  "
              "The label X is not referenced anywhere.",
              "", "Warning(s): 1"}}},
    {.name = "LimitOffset5",
     .fixture = "limit",
     .args = {"--offset", "5", "--regs"},
     .exit = 1,
     .out = "",
     .errHead = {"One program is found in the file.", "",
                 "Error: Your reserved memories by your programme are 6805 words in size."},
     .errTail = {"...AbAdrAtStart23N  0A6D4A2C", "", "1 error is detected.", "",
                 "Correct the code and assemble again.", "(T, T)=(ReadFileTime, AssembleTime)"}},
    {.name = "LimitOffset5Japanese",
     .fixture = "limit",
     .args = {"--lang", "ja", "--offset", "5"},
     .exit = 1,
     .out = "",
     .errInOrder = {"エラー： 必要な全メモリ数は 6805 個です。 "}},
    {.name = "ExitIsAnError",
     .fixture = "exit",
     .args = {"--run", "--regs"},
     .exit = 1,
     .out = "",
     .errHead = {"One program is found in the file.", "", "Error: line=3..."},
     .errInOrder = {"", "1 error is detected."}},
    {.name = "NotesCounted",
     .fixture = "notes",
     .out = "",
     .errHead = {kOkLine},
     .errTail = {"Note(s): 1"}},
    {.name = "ChainLinksLateCallees",
     .fixture = "chain",
     .args = {"--run", "--regs"},
     .out = "GR0=#0000 GR1=#0007 GR2=#0000 GR3=#0000 GR4=#0000 GR5=#0000 GR6=#0000 GR7=#0000 "
            "PR=#0003 SP=#FFFF OF=0 SF=0 ZF=1 steps=12\n",
     .err = {{kOkLine}}},
    {.name = "EndlessJumpEndsAtTheLimit",
     .fixture = "endless",
     .args = {"--run", "--max-steps", "1000", "--regs"},
     .exit = 4,
     .out = kZeroRegs + "PR=#0001 SP=#FFFF OF=0 SF=0 ZF=1 steps=1000\n",
     .errHead = {kOkLine},
     .errTail = {"Warning(s): 1",
                 "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}},
    {.name = "EndlessOutEndsAtTheLimit",
     .fixture = "endlessout",
     .args = {"--run", "--max-steps", "1000"},
     .exit = 4,
     // The START word, then rounds of eight: the OUT's seven instructions (its SVC fifth) and
     // the JUMP; the SVC of round 125 is instruction 998, that of round 126 would be 1,006.
     .out = Repeat("Hi\n", 125),
     .errTail = {"orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}},
    {.name = "InPastTheEndSaidOnceAndTheRunGoesOn",
     .fixture = "inloop",
     .args = {"--run", "--max-steps", "1000"},
     .input = "a\nb\n",
     .exit = 4,
     // The START word, then rounds of fifteen: IN's seven instructions, OUT's seven (its SVC
     // fifth) and the JUMP; the OUT of round 66 is instruction 988, that of round 67 would be
     // 1,003. Rounds 3 to 66 print the empty line IN reads at the end of the input.
     .out = "a\nb\n" + Repeat("\n", 64),
     .err = {{kOkLine,
              "orvanta-batch: IN read past the end of the input; this IN and every later one "
              "read an empty line (length 0)",
              "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}}},
    // The last line has no end, so the IN that finds the end reads nothing: the note it says
    // still comes after the lines printed before it, on a screen that shows both streams.
    {.name = "InPastTheEndNoteComesAfterWhatWasPrinted",
     .fixture = "inloop",
     .args = {"--run", "--max-steps", "1000"},
     .input = "a\nb",
     .exit = 4,
     .out = "a\nb\n" + Repeat("\n", 64),
     .bothInOrder = {"a", "b",
                     "orvanta-batch: IN read past the end of the input; this IN and every later "
                     "one read an empty line (length 0)",
                     "", "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}},
    // The closing apostrophe of line 4 stands in column 103: the report says where the reading
    // of the line stopped before it says the constant is not closed.
    {.name = "LongLineSaysWhereItIsCut",
     .fixture = "longline",
     .exit = 1,
     .out = "",
     .errHead =
         {"One program is found in the file.", "", "NOTE: line=4: Line longer than 99 characters",
          "    The assembler reads only the first 99 characters of a line; this line has 103, so "
          "the rest is ignored. ",
          "    A character string constant that closes after column 99 is therefore reported as "
          "not correctly closed. ",
          "    Please shorten that line to at most 99 characters. "},
     .errInOrder = {"Error: line=4", "    The character string constant is not correctly closed.",
                    "1 error is detected.", "Note(s): 1"}},
    // An endless program's report, with the warning that says why it never ends, is on the
    // screen before the run starts, not after minutes at its end.
    {.name = "EndlessJumpSaysItsReportBeforeTheRun",
     .fixture = "endless",
     .args = {"--run", "--max-steps", "1000", "--regs"},
     .exit = 4,
     .bothInOrder = {kOkLine, "Warning: line=3    RET opcode is not found anywhere...",
                     "Warning(s): 1", "GR0=#0000 ...",
                     "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}},
    {.name = "EndlessOutSaysItsReportBeforeItsFirstOut",
     .fixture = "endlessout",
     .args = {"--run", "--max-steps", "1000"},
     .exit = 4,
     .bothInOrder = {kOkLine, "Warning(s): 1", "Hi",
                     "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}},
    // The machine keeps 256 UTF-16 units of an IN line; the learner is told the rest was cut.
    {.name = "LongInLineIsCutAndSaid",
     .fixture = "inout",
     .args = {"--run"},
     .input = std::string(300, 'x') + "\n",
     .out = std::string(256, 'x') + "\n",
     .err = {{kOkLine, std::string(kInLineCutLine)}}},
    // IN keeps 256 UTF-16 units: an emoji takes two, and one the cut would halve is left out
    // whole rather than printed as U+FFFD.
    {.name = "LongInLineKeepsWholeCharacters",
     .fixture = "inout",
     .args = {"--run"},
     .input = "A" + Repeat("\U0001F600", 300) + "\n",
     .out = "A" + Repeat("\U0001F600", 127) + "\n",
     .err = {{kOkLine, std::string(kInLineCutLine)}}},
    // A text that cannot reach stdout is not a success: the learner hears why, and a script
    // gets its own exit code.
    {.name = "OutToAFullDisk",
     .fixture = "echo",
     .args = {"--run", "--regs"},
     .input = "abc\n",
     .exit = 5,
     .err = {{kOkLine, kWriteFailed + "No space left on device" + kLost}},
     .stdoutTo = Stdout::FullDisk},
    {.name = "OutToAClosedStdout",
     .fixture = "echo",
     .args = {"--run"},
     .input = "abc\n",
     .exit = 5,
     .err = {{kOkLine, kWriteFailed + "Bad file descriptor" + kLost}},
     .stdoutTo = Stdout::Closed},
    // The endless printer is ended by the failure itself, long before the step limit.
    {.name = "EndlessOutEndsAtAFullDisk",
     .fixture = "endlessout",
     .args = {"--run"},
     .exit = 5,
     .errHead = {kOkLine},
     .errTail = {"Warning(s): 1", kWriteFailed + "No space left on device" + kLost},
     .stdoutTo = Stdout::FullDisk},
    // Under a step limit the gate would first look at when the limit is reached, the failed
    // write still ends the run at its OUT (the 16th line of 256 characters overflows a buffer of
    // 4 KiB at instruction 126): the limit never says a word.
    {.name = "WideOutEndsAtAFullDiskBeforeTheStepLimit",
     .fixture = "outwide",
     .args = {"--run", "--max-steps", "1000"},
     .exit = 5,
     .errTail = {"Warning(s): 1", kWriteFailed + "No space left on device" + kLost},
     .stdoutTo = Stdout::FullDisk},
    {.name = "WideOutEndsAtAClosedStdoutBeforeTheStepLimit",
     .fixture = "outwide",
     .args = {"--run", "--max-steps", "1000"},
     .exit = 5,
     .errTail = {"Warning(s): 1", kWriteFailed + "Bad file descriptor" + kLost},
     .stdoutTo = Stdout::Closed},
    // An OUT's text waits in the buffer until the IN after it flushes stdout; a flush that fails
    // there ends the run at once, with the system's reason, instead of leaving the endless loop
    // after the IN to run unseen (no note of the empty input either: nobody saw the prompt).
    {.name = "OutThenInEndsAtAFullDisk",
     .fixture = "outin",
     .args = {"--run"},
     .exit = 5,
     .errHead = {kOkLine},
     .errTail = {"Warning(s): 1", kWriteFailed + "No space left on device" + kLost},
     .stdoutTo = Stdout::FullDisk},
    {.name = "OutThenInEndsAtAClosedStdout",
     .fixture = "outin",
     .args = {"--run"},
     .exit = 5,
     .errHead = {kOkLine},
     .errTail = {"Warning(s): 1", kWriteFailed + "Bad file descriptor" + kLost},
     .stdoutTo = Stdout::Closed},
    // The last line has no end, so the IN after its OUT reads nothing more: the note on stderr
    // is what flushes stdout, and its failure ends the run as well.
    {.name = "InPastTheEndNoteEndsAtAFullDisk",
     .fixture = "inloop",
     .args = {"--run"},
     .input = "a",
     .exit = 5,
     .err = {{kOkLine,
              "orvanta-batch: IN read past the end of the input; this IN and every later one "
              "read an empty line (length 0)",
              kWriteFailed + "No space left on device" + kLost}},
     .stdoutTo = Stdout::FullDisk},
    // A stdin that cannot be read is no end of the input: the learner hears why, the run ends at
    // the IN (the endless loop after it never runs, the OUT after it prints nothing), and no note
    // tells of an empty input that was never there.
    {.name = "InFromAFolder",
     .fixture = "outin",
     .args = {"--run"},
     .exit = 6,
     .out = "first\n",
     .errHead = {kOkLine},
     .errTail = {"Warning(s): 1", kReadFailed + "Is a directory" + kEndedAtIn},
     .stdinFrom = Stdin::Folder},
    {.name = "InOpenForWritingOnly",
     .fixture = "inout",
     .args = {"--run"},
     .exit = 6,
     .out = "",
     .err = {{kOkLine, kReadFailed + "Bad file descriptor" + kEndedAtIn}},
     .stdinFrom = Stdin::WriteOnly},
    // No stdin at all is no empty input either: the same failed read as a stream open for
    // writing only.
    {.name = "InFromAClosedStdin",
     .fixture = "inout",
     .args = {"--run"},
     .exit = 6,
     .out = "",
     .err = {{kOkLine, kReadFailed + "Bad file descriptor" + kEndedAtIn}},
     .stdinFrom = Stdin::Closed},
    // Nothing to print, nothing lost.
    {.name = "NothingToPrintToAClosedStdout",
     .fixture = "single",
     .err = {{kOkLine}},
     .stdoutTo = Stdout::Closed},
    {.name = "Max330Assembles", .fixture = "max330", .out = "", .errHead = {kOkLine}},
    {.name = "Max331Refused",
     .fixture = "max331",
     .exit = 1,
     .out = "",
     .errInOrder = {"It exceeds the maximum line of 330.", "1 error is detected."}},
    // Two lines cut in their comments: the program assembles, the success line takes the row of
    // the file's summary and each cut line keeps its own note, headed by its line.
    {.name = "CutLinesNamedBelowTheSuccessLine",
     .fixture = "longlines",
     .out = "",
     .err =
         {{kOkLine, "", "NOTE: line=2: Line longer than 99 characters",
           "    The assembler reads only the first 99 characters of a line; this line has 111, so "
           "the rest is ignored. ",
           "    Please shorten that line to at most 99 characters. ",
           "NOTE: line=3: Line longer than 99 characters",
           "    The assembler reads only the first 99 characters of a line; this line has 106, so "
           "the rest is ignored. ",
           "    Please shorten that line to at most 99 characters. ", "", "Note(s): 2"}}},
};

void ExpectHead(const std::vector<std::string> &lines, const std::vector<std::string> &head) {
    ASSERT_GE(lines.size(), head.size());
    for (std::size_t i = 0; i < head.size(); ++i)
        EXPECT_TRUE(Matches(lines[i], head[i])) << "line " << i << ": " << lines[i];
}

void ExpectTail(const std::vector<std::string> &lines, const std::vector<std::string> &tail) {
    ASSERT_GE(lines.size(), tail.size());
    const std::size_t from = lines.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
        EXPECT_TRUE(Matches(lines[from + i], tail[i]))
            << "line " << from + i << ": " << lines[from + i];
}

void ExpectInOrder(const std::vector<std::string> &lines, const std::vector<std::string> &wanted) {
    std::size_t at = 0;
    for (const std::string &pattern : wanted) {
        while (at < lines.size() && !Matches(lines[at], pattern))
            ++at;
        EXPECT_LT(at, lines.size()) << "not found in order: " << pattern;
        ++at;
    }
}

TEST(BatchEndToEnd, FixturesPrintAndExitAsALearnerExpects) {
    for (const EndToEndCase &c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // A run that a fault made endless ends at a limit far above every fixture's steps,
        // instead of hanging the tests or filling the disk.
        if (std::ranges::count(args, "--run") != 0 && std::ranges::count(args, "--max-steps") == 0)
            args.insert(args.end(), {"--max-steps", "1000000"});
        args.push_back(Fixture(c.fixture));
        const ExeRun run = RunExe(args, c.input, c.stdoutTo, c.stdinFrom);
        const std::string err = MaskSpans(run.err);
        SCOPED_TRACE("stderr:\n" + err + "stdout:\n" + run.out);
        const std::vector<std::string> errLines = Lines(err);

        EXPECT_EQ(run.exit, c.exit);
        if (c.out) {
            EXPECT_EQ(run.out, *c.out);
        }
        for (const std::string &fragment : c.outContains)
            EXPECT_NE(run.out.find(fragment), std::string::npos) << fragment;
        if (c.err) {
            EXPECT_EQ(errLines, *c.err);
        }
        ExpectHead(errLines, c.errHead);
        ExpectTail(errLines, c.errTail);
        ExpectInOrder(errLines, c.errInOrder);
        if (!c.bothInOrder.empty()) {
            const ExeRun both = RunExe(args, c.input, Stdout::WithErr, c.stdinFrom);
            SCOPED_TRACE("stdout and stderr:\n" + both.out);
            EXPECT_EQ(both.exit, c.exit);
            ExpectInOrder(Lines(MaskSpans(both.out)), c.bothInOrder);
        }
    }
}

TEST(BatchEndToEnd, NotesAreCountedOnce) {
    const ExeRun run = RunExe({Fixture("notes")});
    int notes = 0;
    for (const std::string &line : Lines(run.err))
        notes += line.starts_with("NOTE: ") ? 1 : 0;
    EXPECT_EQ(notes, 1) << run.err;
}

TEST(BatchEndToEnd, BadCommandsExitThreeWithOneLine) {
    const struct {
        const char *name;
        std::vector<std::string> args;
    } cases[] = {
        {"UnknownOption", {"--speed", Fixture("single")}},
        {"BadDump", {"--dump", "0-6801", Fixture("single")}},
        {"NoFile", {"--run"}},
        {"MissingFile", {Fixture("no-such-file")}},
        {"MaxStepsWithoutRun", {"--max-steps", "1000", Fixture("single")}},
        {"Directory", {ORVANTA_BATCH_DATA_DIR}},
        {"StdinAsFile", {"--run", "-"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExeRun run = RunExe(c.args);
        EXPECT_EQ(run.exit, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

// A path that cannot be opened is refused with the system's reason, as other tools give it;
// after "--" a name that begins with "-" is a file like any other.
TEST(BatchEndToEnd, APathThatCannotBeOpenedIsRefusedWithItsReason) {
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"PathThroughAFile",
         {Fixture("single") + "/"},
         "orvanta-batch: cannot read '" + Fixture("single") + "/': Not a directory\n"},
        {"PathThroughAFileInJapanese",
         {"--lang", "ja", Fixture("single") + "/"},
         "orvanta-batch: 「" + Fixture("single") +
             "/」を読み込めません（フォルダではありません）。\n"},
        {"NothingThere",
         {Fixture("no-such-file")},
         "orvanta-batch: cannot read '" + Fixture("no-such-file") +
             "': There is no file at this path.\n"},
        {"NameBeginningWithADash",
         {"--", "-x"},
         "orvanta-batch: cannot read '-x': There is no file at this path.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExeRun run = RunExe(c.args);
        EXPECT_EQ(run.exit, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// A program's OUT must not drive the learner's terminal: there every control character but tab
// and LF shows in caret notation; a pipe gets the bytes the program wrote.
TEST(BatchEndToEnd, OutShowsControlCharactersOnATerminalAndWritesThemToAPipe) {
    // ESC [2J (clear the screen), BEL, A, tab, B, LF, C, DEL, U+009B (CSI), D.
    const std::vector<std::string> args = {"--run", Fixture("control")};
    const ExeRun terminal = RunOnTerminal(args);
    EXPECT_EQ(terminal.exit, 0);
    // The report (stderr) comes first on the same terminal: it is said before the run starts.
    EXPECT_EQ(MaskSpans(terminal.out), kOkLine + "\n^[[2J^GA\tB\nC^?M-^[D\n");
    const ExeRun pipe = RunThroughPipe(args);
    EXPECT_EQ(pipe.exit, 0);
    EXPECT_EQ(pipe.out, "\x1b[2J\x07"
                        "A\tB\nC\x7f\xc2\x9b"
                        "D\n");
}

// Files a Windows or an old Mac editor wrote, made here byte by byte: they assemble and run as
// the same program; a folder is refused with the reason.
TEST(BatchEndToEnd, ReadsUtf16AndLoneCrFilesAndRefusesAFolder) {
    const std::string program = "MAIN\tSTART\r\tLD\tGR1,A\r\tADDA\tGR1,B\r\tST\tGR1,C\r"
                                "\tRET\rA\tDC\t5\rB\tDC\t7\rC\tDS\t1\r\tEND\r";
    std::string utf16 = "\xFF\xFE";
    for (const char c : program)
        utf16 += std::string{c, '\0'};
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("orvanta-batch-files-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "utf16.casl", std::ios::binary) << utf16;
    std::ofstream(dir / "mac.casl", std::ios::binary) << program;
    for (const char *name : {"utf16.casl", "mac.casl"}) {
        SCOPED_TRACE(name);
        const ExeRun run = RunExe({"--run", "--regs", (dir / name).string()});
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_NE(run.out.find(" GR1=#000C "), std::string::npos) << run.out;
        EXPECT_EQ(MaskSpans(run.err), kOkLine + "\n");
    }
    const ExeRun folder = RunExe({dir.string()});
    EXPECT_EQ(folder.exit, 3);
    EXPECT_EQ(folder.err,
              "orvanta-batch: cannot read '" + dir.string() + "': This is a folder, not a file.\n");
    fs::remove_all(dir);
}

// A UTF-16 file without a byte-order mark, as some editors save it, in either byte order: its NUL
// bytes make it no binary file, and it assembles and runs as the same program.
TEST(BatchEndToEnd, ReadsUtf16WithoutAByteOrderMarkInEitherOrder) {
    const std::string program = "MAIN\tSTART\r\n\tLD\tGR1,A\r\n\tADDA\tGR1,B\r\n"
                                "\tST\tGR1,C\r\n\tRET\r\n; \xE6\x97\xA5\xE6\x9C\xAC\r\n"
                                "A\tDC\t5\r\nB\tDC\t7\r\nC\tDS\t1\r\n\tEND\r\n";
    const std::u16string units = U(program);
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("orvanta-batch-utf16-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const bool little : {true, false}) {
        const std::string name = little ? "le.casl" : "be.casl";
        SCOPED_TRACE(name);
        std::string bytes;
        for (const char16_t u : units) {
            const char high = static_cast<char>(u >> 8);
            const char low = static_cast<char>(u & 0xFF);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        std::ofstream(dir / name, std::ios::binary) << bytes;
        const ExeRun run = RunExe({"--run", "--regs", (dir / name).string()});
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_NE(run.out.find(" GR1=#000C "), std::string::npos) << run.out;
        EXPECT_EQ(MaskSpans(run.err), kOkLine + "\n");
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace orvanta::test

namespace orvanta::test {
namespace {

// --help answers with the help on stdout, its first line the usage; a refused command line shows
// the same usage. --version answers with the name and the project's version.
TEST(BatchEndToEnd, HelpAndVersionAnswerOnStdoutAndExitZero) {
    const ExeRun help = RunExe({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out, batch::HelpText(Language::English));
    EXPECT_TRUE(help.out.starts_with("usage: orvanta-batch [--lang ja|en] ")) << help.out;
    const ExeRun version = RunExe({"--version"});
    EXPECT_EQ(version.exit, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, std::string("orvanta-batch (Orvanta) ") + ORVANTA_VERSION + "\n");
    const ExeRun refused = RunExe({"--max-steps", "5", Fixture("single")});
    EXPECT_EQ(refused.exit, 3);
    EXPECT_EQ(refused.err, "orvanta-batch: --max-steps needs --run (" + Lines(help.out)[0] + ")\n");
}

} // namespace
} // namespace orvanta::test
