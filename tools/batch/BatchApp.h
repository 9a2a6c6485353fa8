#pragma once
// orvanta-batch without a process: the command line, the source file read into editor lines as
// the window reads it, one assemble (or assemble-and-run) action on a headless window, and the
// texts the program prints. main() only supplies the reader and stdin and writes the streams.

#include "BatchTexts.h"

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::batch {

/// The exit codes of orvanta-batch.
enum class BatchExit : int {
    Ok = 0,          ///< the action returned 0 (and a run ended by RET at depth 0 or EXIT)
    Refused = 1,     ///< the action returned 9999: the source has errors
    RunStopped = 2,  ///< the run ended any other way (a stop message)
    BadCommand = 3,  ///< bad arguments or an unreadable file
    StepLimit = 4,   ///< --max-steps ended the run
    WriteFailed = 5, ///< stdout could not be written (before any other code): its text is lost
    ReadFailed = 6,  ///< stdin could not be read (before any code but WriteFailed)
};

/// What the command line asks for.
struct BatchOptions {
    Language lang = Language::English;
    int offset = 0;    ///< load offset: 0, 5 or 10
    bool run = false;  ///< run the program to its end after assembling it
    bool regs = false; ///< print the registers
    bool dump = false; ///< print memory words dumpFrom..dumpTo
    int dumpFrom = 0;
    int dumpTo = 0;
    std::optional<std::int64_t> maxSteps; ///< --max-steps: the run ends after so many instructions
    std::string file;
};

/// The parsed options, or the one-line reason the command line was refused; neither when
/// --help asks for the help or --version for the version.
struct ParsedArgs {
    std::optional<BatchOptions> options;
    std::string error;                 ///< the refusal's line, without its end
    bool help = false;                 ///< --help: the help on stdout, exit 0, nothing read or run
    Language lang = Language::English; ///< of the help and the refusal: --lang's, wherever it is
    bool version = false;              ///< --version (without --help): the version line, exit 0
};

/// Parses the arguments after the program name as getopt_long reads a Linux tool's: options and
/// FILE in any order, "--" ends the options, "--name=value" or "--name value", a long option
/// shortened to any prefix that names it alone, -h for --help; "-" is refused as FILE (stdin is
/// what IN reads). --help (or -h) anywhere before "--" wins over everything else, --version over
/// everything but --help.
[[nodiscard]] ParsedArgs ParseArgs(const std::vector<std::string> &args);

/// Every option ParseArgs knows, as a learner writes it: "--help", "-h", "--lang" ...
[[nodiscard]] std::vector<std::string> OptionNames();

/// N of --max-steps: decimal digits only, 1 to 10^15.
[[nodiscard]] bool ParseMaxSteps(std::string_view text, std::int64_t &steps);

/// "FROM-TO" with decimal numbers or hexadecimal ones after "#" or "0x"; FROM <= TO <= 6800.
[[nodiscard]] bool ParseDumpRange(std::string_view text, int &from, int &to);

/// The registers as the machine holds them when the action ends.
struct RegSnapshot {
    std::array<int, 8> gr{};
    int pr = 0;
    int sp = 0;
    int of = 0;
    int sf = 0;
    int zf = 0;
    std::optional<std::int64_t> steps; ///< instructions of the run; none without a run
};

/// "GR0=#hhhh … GR7=#hhhh PR=#hhhh SP=#hhhh OF=b SF=b ZF=b" (low 16 bits, upper case), then
/// " steps=N" after a run; no line end.
[[nodiscard]] std::string FormatRegs(const RegSnapshot &regs);

/// "#AAAA: #hhhh …" lines of at most 8 words from `from` to `to`, each ended by "\n".
[[nodiscard]] std::string FormatDump(std::span<const int> memory, int from, int to);

/// The next line of standard input without its end, or none at its end.
using LineSource = std::function<std::optional<std::u16string>()>;

/// Where the text of each OUT goes as the program prints it; empty: into BatchOutcome::out.
using TextSink = std::function<void(std::string_view)>;

/// An OUT text as a terminal shows it: control characters other than tab and LF in caret
/// notation (ESC "^[", BEL "^G", CR "^M", DEL "^?", U+0080 to U+009F "M-^@" to "M-^_", and so a
/// byte 0x80 to 0x9F that is part of no UTF-8 character), so that a program or a file name
/// cannot move the cursor, clear the screen or retitle the learner's terminal; all other bytes
/// as they are.
[[nodiscard]] std::string ShowControls(std::string_view utf8);

/// Cuts an input line to what IN keeps: its first 256 UTF-16 units, or 255 when the 256th is
/// the first half of a character of two units (outside the Basic Multilingual Plane, an emoji).
/// True when the line was longer.
[[nodiscard]] bool CutToWhatInKeeps(std::u16string &line);

/// Why stdout has failed a write (the errno: ENOSPC), none while it writes.
using WriteFault = std::function<std::optional<int>()>;

/// Why stdin has failed a read (the errno: EISDIR), none while it reads or at its mere end.
using ReadFault = std::function<std::optional<int>()>;

/// What the program does at the run's time checks: every 1,024 instructions once 20 ms have
/// passed since the last one (at every look of the gate under a step limit).
using TimeCheck = std::function<void()>;

/// What one batch run prints and how it exits.
struct BatchOutcome {
    BatchExit exit = BatchExit::Ok;
    std::string out;                   ///< stdout, UTF-8 (without the OUT texts a sink took)
    std::string err;                   ///< stderr, UTF-8
    Language lang = Language::English; ///< of the driver's own lines
};

/// Assembles `lines` (and runs them with --run) on a headless window: English or Japanese,
/// the offset asked for, stack top 65535, initial-value modes 0 and a random source that
/// draws 0; the driver's own lines speak the language of the window. With --max-steps N the run
/// ends after exactly N instructions, says so on stderr (StepLimitLine) and exits StepLimit. IN
/// reads the next line of `input`; at its end an empty text, and the first time InPastEndNote;
/// the first line longer than the machine keeps brings InLineCutNote.
/// OUT prints its text (to `outSink` at once when there is one, so that an endless program's
/// output never piles up). With `errSink` the report of the assembly goes there as the run
/// starts, and the notes of IN and the text of each box (an undefined SVC's notice, a stop)
/// when they happen; without one all of it goes into BatchOutcome::err, the report first. Once
/// `outFault` tells of a failed write after an OUT or an IN (whose reading of stdin, and whose
/// notes on stderr, flush stdout in the program), the run ends before its next instruction (nothing
/// more can be seen of it), WriteFailedLine closes stderr and the exit is WriteFailed; an IN that
/// finds the failure takes no input. An IN after which `inFault` tells of a failed read of stdin is
/// no IN past its end: it takes no input (not even the part of a line read before the failure),
/// says no InPastEndNote, the run ends before its next instruction, ReadFailedLine closes stderr
/// and the exit is ReadFailed. `timeCheck` runs at the run's time checks (a program flushes stdout
/// there, so that an endless run's OUT texts are seen while it runs); `outFault` is asked after
/// it as after an OUT.
[[nodiscard]] BatchOutcome RunBatch(const BatchOptions &options,
                                    const std::vector<std::u16string> &lines,
                                    const LineSource &input, const TextSink &outSink = {},
                                    const TextSink &errSink = {}, const WriteFault &outFault = {},
                                    const ReadFault &inFault = {}, const TimeCheck &timeCheck = {});

/// Reads FILE as the window reads a source file (SourceFile::ReadNative in the program).
using SourceReader = std::function<SourceReadResult(const std::string &)>;

/// The whole program: arguments, FILE read through `readSource`, then RunBatch. --help prints
/// the help (HelpText) on stdout and exits 0, --version its VersionLine. A refused command prints
/// one line on stderr and exits 3; a file that is no source text prints its reason on that line
/// (CannotReadLine). Each line is in the language --lang asks for, wherever it stands on the
/// command line.
[[nodiscard]] BatchOutcome BatchMain(const std::vector<std::string> &args,
                                     const SourceReader &readSource, const LineSource &input,
                                     const TextSink &outSink = {}, const TextSink &errSink = {},
                                     const WriteFault &outFault = {}, const ReadFault &inFault = {},
                                     const TimeCheck &timeCheck = {});

} // namespace orvanta::batch
