// orvanta-batch: assembles (and runs) one source file headlessly; see BatchApp.h.

#include "BatchApp.h"
#include "InLineReader.h"

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The signals that end a program a learner stops: Ctrl+C, Ctrl+\, `timeout` or `kill`, a closed
// terminal. All of them are caught from the program's start: one left to its default action
// drops what OUT printed in a run's first 50 ms, before the first time check writes it.
//
// OUT texts wait in stdout's block buffer, and a signal's default action would end the program
// with them unwritten. A handler may do only async-signal-safe work, and the buffer is a string
// the program may be changing when the signal comes, so the handler never touches it: it notes
// the signal, and the program obeys the note at its next time check (a run looks at the clock
// every 1,024 instructions) or as it is about to wait on a stream: it writes what stdout holds,
// as far as the stream takes it at once, gives the signal its default action back and raises it
// again, so that the shell sees the status that signal gives (130, 131, 143, 129). While the
// program waits on a stream (IN reading a terminal or a pipe, a write to a reader that does not
// read) no time check comes, so the handler ends the program itself, by the same two safe calls
// (sigaction, raise): stdout was flushed before IN read, and a text a slow reader has not taken
// could only be given by waiting for it. The waiting flag is set before the note is looked at,
// so a signal is always either obeyed by the handler or seen in its note.
constexpr std::array kEndingSignals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t endingSignal = 0;    // the signal noted, 0 while none has come
volatile std::sig_atomic_t waitingOnStream = 0; // 1 while a read or a write may wait

void RestoreDefault(int signal) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    (void)::sigaction(signal, &standard, nullptr);
}

void OnEndingSignal(int signal) {
    if (waitingOnStream == 0) {
        endingSignal = signal;
        return;
    }
    const int saved = errno;
    RestoreDefault(signal);
    (void)::raise(signal); // blocked while the handler runs: it ends the program as it returns
    errno = saved;
}

// A signal the shell has the program ignore (`nohup`, a background job's SIGINT) stays ignored.
void NoteEndingSignals() {
    struct sigaction note {};
    note.sa_handler = OnEndingSignal;
    sigemptyset(&note.sa_mask);
    for (const int signal : kEndingSignals)
        sigaddset(&note.sa_mask, signal);
    note.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            (void)::sigaction(signal, &note, nullptr);
    }
}

// What writes stdout's pending text when a noted signal ends the program.
std::function<void()> writePendingOut;

[[noreturn]] void EndBySignal(int signal) {
    for (const int s : kEndingSignals)
        RestoreDefault(s); // a second signal now ends the program at once
    // A reader that has gone (stopped by the same Ctrl+C) takes nothing more; the program still
    // ends by the signal it was sent, not by SIGPIPE.
    (void)std::signal(SIGPIPE, SIG_IGN);
    if (writePendingOut)
        writePendingOut();
    (void)::raise(signal);
    // Still here: the signal is blocked by the mask the program was started with.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    (void)::sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
    ::_exit(128 + signal);
}

void EndIfSignalled() {
    if (const int signal = endingSignal; signal != 0)
        EndBySignal(signal);
}

// The span of a read or a write that may wait on the other end of a stream.
class WaitingOnStream {
public:
    WaitingOnStream() {
        waitingOnStream = 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        EndIfSignalled();
    }
    ~WaitingOnStream() {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        waitingOnStream = 0;
    }
    WaitingOnStream(const WaitingOnStream &) = delete;
    WaitingOnStream &operator=(const WaitingOnStream &) = delete;
};

// Waits until `fd` is ready for `events`: a stream another program left non-blocking makes a
// read or a write wait, as a blocking one would. False when the wait itself fails.
bool WaitFor(int fd, short events) {
    pollfd ready{fd, events, 0};
    for (;;) {
        if (::poll(&ready, 1, -1) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool WouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

// Standard input and the reason of its first failed read (a folder, a stream open for writing
// only): such a failure is no end of the input, and the run says so and ends (see RunBatch).
class Stdin {
public:
    /// Bytes as they come; 0 at the end or once a read has failed.
    std::size_t Read(char *buffer, std::size_t size) {
        const WaitingOnStream waiting;
        while (!fault_) {
            const ssize_t n = ::read(STDIN_FILENO, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno == EINTR)
                continue;
            // A stream another program left non-blocking has no line yet: IN waits for it.
            if (WouldBlock(errno) && WaitFor(STDIN_FILENO, POLLIN))
                continue;
            fault_ = errno;
        }
        return 0;
    }
    [[nodiscard]] std::optional<int> Fault() const { return fault_; }

private:
    std::optional<int> fault_;
};

// A standard stream the shell closed gets /dev/null opened in its place, the wrong way round:
// the source file can then never be opened as descriptor 0, 1 or 2, and every read of a closed
// stdin or write to a closed stdout or stderr fails (EBADF), as it would on the closed stream. A
// closed stdin is so a failed read (exit 6), not an empty input that IN would read past.
void HoldClosedStream(int fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return;
    const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
        (void)::dup2(held, fd);
        (void)::close(held);
    }
}

// A standard stream (stdout or stderr) and the reason of its first failed write (a full disk, a
// closed stream, a file-size limit). It is written in blocks (a line at a time on a terminal)
// by this writer alone, each write checked, so that no failure goes unseen; a reader that is
// slow on a non-blocking pipe is waited for, not failed, whichever stream the pipe is.
class StreamWriter {
public:
    explicit StreamWriter(int fd) : fd_(fd), terminal_(::isatty(fd) != 0) {
        struct stat status {};
        block_ = ::fstat(fd, &status) == 0 && status.st_blksize > 0
                     ? static_cast<std::size_t>(status.st_blksize)
                     : std::size_t{BUFSIZ};
        buffer_.reserve(block_);
    }
    /// Writes text that quotes what a program or a file holds: a terminal gets its control
    /// characters shown in caret notation, not obeyed; a pipe or a file gets the bytes as they are.
    void WriteShown(std::string_view text) {
        Write(terminal_ ? orvanta::batch::ShowControls(text) : std::string(text));
    }
    void Write(std::string_view text) {
        if (fault_)
            return; // nothing after a lost text may look printed
        buffer_ += text;
        if (buffer_.size() >= block_ || (terminal_ && text.find('\n') != std::string_view::npos))
            Drain();
    }
    /// False once a write has failed, now or before.
    bool Flush() {
        Drain();
        return !fault_;
    }
    /// Writes what the stream takes at once, without waiting for a slow reader, a block of a
    /// pipe's atomic size at a time (which a pipe with room takes whole): the program is ending.
    void FlushWithoutWaiting() {
        std::string_view rest = buffer_;
        while (!rest.empty() && !fault_) {
            pollfd ready{fd_, POLLOUT, 0};
            if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0)
                return;
            const ssize_t n =
                ::write(fd_, rest.data(), std::min(rest.size(), std::size_t{PIPE_BUF}));
            if (n <= 0)
                return;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    [[nodiscard]] std::optional<int> Fault() const { return fault_; }

private:
    void Drain() {
        const WaitingOnStream waiting;
        std::string_view rest = buffer_;
        while (!rest.empty() && !fault_) {
            const ssize_t n = ::write(fd_, rest.data(), rest.size());
            if (n > 0)
                rest.remove_prefix(static_cast<std::size_t>(n));
            else if (n < 0 && errno == EINTR)
                continue;
            else if (n < 0 && WouldBlock(errno) && WaitFor(fd_, POLLOUT))
                continue;
            else
                fault_ = n < 0 ? errno : EIO; // a write of nothing: the device took nothing
        }
        buffer_.clear();
    }
    int fd_;
    bool terminal_;
    std::size_t block_;
    std::string buffer_;
    std::optional<int> fault_;
};

} // namespace

int main(int argc, char **argv) {
    // A file-size limit (ulimit -f) makes a write fail with its reason ("File too large"), said
    // as any failed write is, instead of killing the program without a word. SIGPIPE keeps its
    // action: a reader that goes away ends a filter silently.
    (void)std::signal(SIGXFSZ, SIG_IGN);
    NoteEndingSignals();
    HoldClosedStream(STDIN_FILENO);
    HoldClosedStream(STDOUT_FILENO);
    HoldClosedStream(STDERR_FILENO);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    StreamWriter stdOut(STDOUT_FILENO);
    writePendingOut = [&stdOut] { stdOut.FlushWithoutWaiting(); };
    // Stderr goes through a writer of its own kind, each message at once: a slow reader of a
    // non-blocking stderr loses none of them. A stderr that fails outright (2>/dev/full) stays
    // silent, as a filter's does: there is nowhere left to say it.
    StreamWriter stdErr(STDERR_FILENO);
    // What OUT printed is seen before IN waits for its answer (a script reading a pipe waits for
    // the prompt); while the input is at hand, stdout keeps its block writes. When stdout has
    // failed, nobody can see a prompt: IN reads nothing and the run ends (see RunBatch).
    Stdin stdIn;
    orvanta::batch::InLineReader stdinLines([&stdOut, &stdIn](char *buffer, std::size_t size) {
        return stdOut.Flush() ? stdIn.Read(buffer, size) : 0;
    });
    const orvanta::batch::LineSource input = [&stdinLines] { return stdinLines.Next(); };
    // OUT texts go to stdout as the program prints them; a terminal gets control characters
    // shown, not obeyed, while a pipe or a file gets the bytes the program wrote.
    const orvanta::batch::TextSink out = [&stdOut](std::string_view text) {
        stdOut.WriteShown(text);
    };
    // So does stderr, which quotes what the learner's files and command line hold: a file name,
    // a source line in the report. What stdout holds goes out first, so that a screen showing
    // both shows them in the order they were said.
    const auto toErr = [&stdOut, &stdErr](std::string_view text) {
        stdOut.Flush();
        stdErr.WriteShown(text);
        stdErr.Flush();
    };
    // A notice of the run is seen when it happens, not only after an endless run has ended.
    const orvanta::batch::TextSink err = toErr;
    const orvanta::batch::WriteFault outFault = [&stdOut] { return stdOut.Fault(); };
    const orvanta::batch::ReadFault inFault = [&stdIn] { return stdIn.Fault(); };
    // An endless run's OUT texts reach a pipe or a file while it runs, a fraction of a second
    // after they were printed, and a noted signal ends it there; the clock is read at the run's
    // time checks only, so the speed of a run stays.
    auto lastFlush = std::chrono::steady_clock::now();
    const orvanta::batch::TimeCheck timeCheck = [&stdOut, &lastFlush] {
        EndIfSignalled();
        constexpr auto kOutSeenWithin = std::chrono::milliseconds(50);
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFlush < kOutSeenWithin)
            return;
        lastFlush = now;
        stdOut.Flush();
    };
    const orvanta::batch::BatchOutcome outcome = orvanta::batch::BatchMain(
        args, orvanta::SourceFile::ReadNative, input, out, err, outFault, inFault, timeCheck);
    orvanta::batch::BatchExit code = outcome.exit;
    const bool faultSaid = code == orvanta::batch::BatchExit::WriteFailed;
    stdOut.Write(outcome.out);
    stdOut.Flush();
    toErr(outcome.err);
    // A buffered text may fail only now, at the last flush: it is as lost as one that failed
    // during the run.
    if (const std::optional<int> fault = stdOut.Fault(); fault && !faultSaid) {
        toErr(orvanta::batch::WriteFailedLine(*fault, outcome.lang));
        code = orvanta::batch::BatchExit::WriteFailed;
    }
    EndIfSignalled();
    return static_cast<int>(code);
}
