/*
 * Launches the built program for the tests and collects what it prints. RunExe and RunThroughPipe
 * build a shell command line from quoted arguments, while RunOnTerminal and Start fork and hand an
 * ExecArgs vector straight to execv. The three Run functions wait for the end and return output
 * and exit code together. Start returns at once, so its caller holds the descriptors, reads them
 * with ReadToEnd or ReadUntil, and must wait for the pid itself.
 */
#include "BatchExe.h"

#include "support/Pattern.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvanta::test {

namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, which RunExe relies on for streams it did
// not send to a file.
std::string ReadAll(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Inside single quotes the shell expands nothing, so only the quote itself needs care: it closes
// the string, adds an escaped quote and reopens it. For example, a'b becomes 'a'\''b'.
std::string Quote(const std::string &text) {
    std::string q = "'";
    for (const char c : text)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

ExecArgs::ExecArgs(const std::vector<std::string> &args) : strings_{ORVANTA_BATCH_EXE} {
    strings_.insert(strings_.end(), args.begin(), args.end());
    // Pointers are taken only after every string is in place: growing the vector later would move
    // the strings and leave the pointers dangling.
    for (std::string &a : strings_)
        pointers_.push_back(a.data());
    pointers_.push_back(nullptr);
}

fs::path NewRunFolder(const std::string &kind) {
    // The counter separates runs within one process and the pid separates parallel processes,
    // giving names such as orvanta-batch-e2e-4242-1.
    static int runs = 0;
    const fs::path dir =
        fs::path(::testing::TempDir()) /
        ("orvanta-batch-" + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    fs::create_directories(dir);
    return dir;
}

ExeRun RunExe(const std::vector<std::string> &args, const std::string &input, Stdout stdoutTo,
              Stdin stdinFrom) {
    const fs::path dir = NewRunFolder("e2e");
    const fs::path in = dir / "stdin.txt";
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell opens the file.
    std::ofstream(in, std::ios::binary) << input;
    std::string command = Quote(ORVANTA_BATCH_EXE);
    for (const std::string &a : args)
        command += " " + Quote(a);
    switch (stdinFrom) {
    case Stdin::File:
        command += " < " + Quote(in.string());
        break;
    case Stdin::Folder:
        command += " < " + Quote(dir.string());
        break;
    case Stdin::WriteOnly:
        // The shell truncates the file as it opens it, so `input` is lost in this mode.
        command += " 0> " + Quote(in.string());
        break;
    case Stdin::Closed:
        command += " <&-";
        break;
    }
    switch (stdoutTo) {
    case Stdout::File:
        command += " > " + Quote(out.string()) + " 2> " + Quote(err.string());
        break;
    case Stdout::WithErr:
        // The order matters: 2>&1 copies stdout as it stands at that moment, so it must follow the
        // redirection to the file.
        command += " > " + Quote(out.string()) + " 2>&1";
        break;
    case Stdout::FullDisk:
        command += " > /dev/full 2> " + Quote(err.string());
        break;
    case Stdout::Closed:
        command += " >&- 2> " + Quote(err.string());
        break;
    }
    const int status = std::system(command.c_str());
    ExeRun run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // With FullDisk or Closed no stdout.txt is created, and with WithErr no stderr.txt, so the
    // matching field stays empty.
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    fs::remove_all(dir);
    return run;
}

ExeRun RunOnTerminal(const std::vector<std::string> &args) {
    // Built before the fork, so the child has only system calls left to make before execv.
    const ExecArgs exec(args);
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        // Raw mode is set in the child before execv, so it already holds for the program's first
        // byte.
        termios mode{};
        ::tcgetattr(STDOUT_FILENO, &mode);
        ::cfmakeraw(&mode);
        ::tcsetattr(STDOUT_FILENO, TCSANOW, &mode);
        ::execv(exec.Path(), exec.Vector());
        ::_exit(127);
    }
    ExeRun run;
    if (pid < 0)
        return run;
    char buffer[4096];
    // The read fails (EIO) once the program has exited and the terminal is drained.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    // Waiting comes after draining: a child blocked on a full terminal buffer would never exit if
    // it were waited for first.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ExeRun RunThroughPipe(const std::vector<std::string> &args) {
    std::string command = Quote(ORVANTA_BATCH_EXE);
    for (const std::string &a : args)
        command += " " + Quote(a);
    command += " </dev/null 2>/dev/null";
    ExeRun run;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    // The stream has been read to its end by now, so closing it cannot cut the program off in
    // mid-write.
    const int status = ::pclose(pipe);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Child Start(const std::vector<std::string> &args, int out, int err, bool limitFileSize, int in) {
    const ExecArgs exec(args);
    Child child;
    child.pid = ::fork();
    if (child.pid == 0) {
        // An ignored signal stays ignored across execv, and so does a blocked one, so both are
        // reset here instead of being inherited from the test runner.
        for (const int signal : {SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT, SIGTERM, SIGHUP})
            ::signal(signal, SIG_DFL);
        // SIGQUIT's default action writes a core file: none lands among the tests' files.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (limitFileSize) {
            // The limit is set in the child alone, so the test process can still write larger
            // files. A 100-byte write at offset 1000 stores 24 bytes; the next one, at 1024,
            // raises SIGXFSZ.
            const rlimit oneKiB{1024, 1024};
            ::setrlimit(RLIMIT_FSIZE, &oneKiB);
        }
        ::dup2(in >= 0 ? in : ::open("/dev/null", O_RDONLY), STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execv(exec.Path(), exec.Vector());
        ::_exit(127);
    }
    // The pid is -1 if the fork failed. The parent's copies of `out` and `err` stay open: for a
    // pipe, the caller must close its write end before ReadToEnd can see the end of the stream.
    return child;
}

// Reads `fd` into `text` until it holds `wanted`, the stream ends or the bound passes; true when
// `wanted` came.
std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    // There is no time bound here, unlike in ReadUntil: the loop lasts until each holder of the
    // write end has closed it.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool ReadUntil(int fd, std::string &text, const std::string &wanted) {
    // The deadline is fixed once, so output that trickles in cannot extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    char buffer[4096];
    // The search covers text from earlier calls too, so a match already there returns without
    // reading. A read may also take bytes past `wanted`; they stay in `text` for the next call.
    while (text.find(wanted) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Polling first keeps the read from blocking beyond the deadline.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Waits until the pipe is full, so that a write to it would block (`probe`, a write end of the
// test's own, is not writable), or the child has ended; the millisecond between two looks is
// the reader's slowness. False when the bound passes first.
bool AwaitFullOrEnded(int probe, pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    while (std::chrono::steady_clock::now() < deadline) {
        // A zero timeout only looks: a result of 0 means the probe is not writable, hence the pipe
        // is full.
        pollfd writable{probe, POLLOUT, 0};
        if (::poll(&writable, 1, 0) == 0)
            return true;
        // WNOWAIT leaves the ended child to be reaped, so the caller's waitpid still gets its
        // status. waitid also returns 0 while the child runs, leaving si_pid at 0, hence the
        // second test.
        siginfo_t ended{};
        if (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child)
            return true;
        (void)::poll(nullptr, 0, 1);
    }
    return false;
}

std::string Fixture(const char *name) {
    return std::string(ORVANTA_BATCH_DATA_DIR) + "/" + name + ".casl";
}

std::string MaskSpans(const std::string &text) {
    // The optional blank at the end is taken with the span, so "0 micro sec )" becomes "T)".
    static const Pattern span(R"(\d+(\.\d+)? (micro sec|msec|sec) ?)");
    return span.Replace(text, "T");
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    // A final LF adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a", "" and
    // "b". Empty text gives no lines, and a CR before the LF stays.
    for (std::string line; std::getline(s, line);)
        lines.push_back(line);
    return lines;
}

} // namespace orvanta::test
