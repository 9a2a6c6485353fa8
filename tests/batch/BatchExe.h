#pragma once
// The built orvanta-batch program run as a learner runs it from a shell, for the end-to-end
// tests: on the source files of tests/data, with stdin, stdout and stderr as the test sets them.

#include "Repeat.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

/// How a run of the program ended and what it printed.
struct ExeRun {
    int exit = -1; ///< the exit code; -1 when a signal ended the program
    std::string out;
    std::string err;
};

/// How the shell hands stdout to the program.
enum class Stdout {
    File,     ///< a file the test reads back into ExeRun::out
    WithErr,  ///< that file, and stderr into it too (2>&1): the order a learner's screen shows
    FullDisk, ///< /dev/full: every write fails with "No space left on device"
    Closed,   ///< >&-: no stdout at all
};

/// How the shell hands stdin to the program.
enum class Stdin {
    File,      ///< a file holding the run's input
    Folder,    ///< a folder (< dir): every read fails with "Is a directory"
    WriteOnly, ///< a file open for writing only (0> file): reads fail, "Bad file descriptor"
    Closed,    ///< <&-: no stdin at all
};

/// Runs the program with the arguments, `input` on stdin (none: stdin is empty).
ExeRun RunExe(const std::vector<std::string> &args, const std::string &input = "",
              Stdout stdoutTo = Stdout::File, Stdin stdinFrom = Stdin::File);

/// Runs the program with stdin, stdout and stderr on a new pseudo-terminal in raw mode (an LF
/// stays an LF) and returns all the terminal received; stdin gives nothing.
ExeRun RunOnTerminal(const std::vector<std::string> &args);

/// Runs the program with its stdout read through a pipe; stdin and stderr are empty.
ExeRun RunThroughPipe(const std::vector<std::string> &args);

/// How long a wait for the program lasts at most: far longer than the sanitized program needs
/// on a loaded machine, so that only a program that never gets there fails, and does not hang.
inline constexpr auto kWaitBound = std::chrono::seconds(20);

/// The program started by a test, and how it ended once waited for.
struct Child {
    pid_t pid = -1;
    int status = 0; ///< as waitpid gives it
};

/// Starts the program with stdout and stderr on the descriptors given and stdin on `in` (-1:
/// /dev/null); `limitFileSize` sets the file-size limit a shell's `ulimit -f 1` sets. The child
/// gets the default actions of SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT, SIGTERM and SIGHUP, none of
/// them blocked, as a shell gives them to a job in the foreground, and writes no core file.
Child Start(const std::vector<std::string> &args, int out, int err, bool limitFileSize = false,
            int in = -1);

/// What `fd` holds from here to the end of its stream (a read error ends it too).
std::string ReadToEnd(int fd);

/// Reads `fd` into `text` until it holds `wanted`, the stream ends or the bound passes; true when
/// `wanted` came.
bool ReadUntil(int fd, std::string &text, const std::string &wanted);

/// Waits until the pipe is full, so that a write to it would block (`probe`, a write end of the
/// test's own, is not writable), or the child has ended; the millisecond between two looks is
/// the reader's slowness. False when the bound passes first.
bool AwaitFullOrEnded(int probe, pid_t child);

/// A new empty folder for one run's files: CTest runs the end-to-end tests in parallel processes,
/// so each run has its own, named after `kind`, the process and the run.
std::filesystem::path NewRunFolder(const std::string &kind);

/// A source file written into a run's own folder, removed with it.
class SourceFile {
public:
    SourceFile(const std::string &kind, const std::string &text) : dir_(NewRunFolder(kind)) {
        std::ofstream(Path(), std::ios::binary) << text;
    }
    ~SourceFile() { std::filesystem::remove_all(dir_); }
    SourceFile(const SourceFile &) = delete;
    SourceFile &operator=(const SourceFile &) = delete;
    [[nodiscard]] std::string Path() const { return (dir_ / "source.casl").string(); }
    [[nodiscard]] std::filesystem::path Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

/// The argument vector execv takes to start the program with `args`: its path, the arguments, a
/// null pointer at the end.
class ExecArgs {
public:
    explicit ExecArgs(const std::vector<std::string> &args);
    ExecArgs(const ExecArgs &) = delete; // the pointers point into this object's strings
    ExecArgs &operator=(const ExecArgs &) = delete;
    [[nodiscard]] const char *Path() const { return pointers_[0]; }
    [[nodiscard]] char *const *Vector() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char *> pointers_;
};

/// The path of tests/data/NAME.casl.
std::string Fixture(const char *name);

/// A span text of the stopwatch ("0 micro sec ", "12 msec", "1.5 sec") becomes T.
std::string MaskSpans(const std::string &text);

/// The lines of `text` without their ends.
std::vector<std::string> Lines(const std::string &text);

/// The report's line for a source that assembles, its spans masked.
inline const std::string kOkLine =
    "Successfully Assembled!  (T, T, T)=(Read File,  Assemble,  Link and Display) Time,  ";

/// The note of an IN line cut to what IN keeps.
inline constexpr std::string_view kInLineCutLine =
    "orvanta-batch: IN keeps the first 256 UTF-16 units of a line (255 where the 256th would "
    "split a character of two units, such as an emoji). A longer input line was cut there and "
    "the rest of that line was skipped. Later long lines are cut the same way without a further "
    "note.";

} // namespace orvanta::test
