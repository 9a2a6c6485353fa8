// orvanta-batch: assembles (and runs) one source file headlessly; see BatchApp.h.

#include "BatchApp.h"
#include "InLineReader.h"

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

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
        while (!fault_) {
            const ssize_t n = ::read(STDIN_FILENO, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno == EINTR)
                continue;
            // A stream another program left non-blocking has no line yet: IN waits for it.
            if (WouldBlock(errno) && WaitFor(STDIN_FILENO, POLLIN))
                continue;
            fault_ = std::strerror(errno);
        }
        return 0;
    }
    [[nodiscard]] std::optional<std::string> Fault() const { return fault_; }

private:
    std::optional<std::string> fault_;
};

// A standard stream the shell closed gets /dev/null opened for reading in its place: the
// source file can then never be opened as descriptor 1 or 2, and every write to the stream
// fails (EBADF), as a write to a closed stream should.
void HoldClosedStream(int fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return;
    const int held = ::open("/dev/null", O_RDONLY);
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
    [[nodiscard]] std::optional<std::string> Fault() const { return fault_; }

private:
    void Drain() {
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
                fault_ = n < 0 ? std::strerror(errno) : "write error";
        }
        buffer_.clear();
    }
    int fd_;
    bool terminal_;
    std::size_t block_;
    std::string buffer_;
    std::optional<std::string> fault_;
};

} // namespace

int main(int argc, char **argv) {
    // A file-size limit (ulimit -f) makes a write fail with its reason ("File too large"), said
    // as any failed write is, instead of killing the program without a word. SIGPIPE keeps its
    // action: a reader that goes away ends a filter silently.
    (void)std::signal(SIGXFSZ, SIG_IGN);
    HoldClosedStream(STDIN_FILENO);
    HoldClosedStream(STDOUT_FILENO);
    HoldClosedStream(STDERR_FILENO);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    StreamWriter stdOut(STDOUT_FILENO);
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
    const orvanta::batch::BatchOutcome outcome = orvanta::batch::BatchMain(
        args, orvanta::SourceFile::ReadNative, input, out, err, outFault, inFault);
    orvanta::batch::BatchExit code = outcome.exit;
    const bool faultSaid = code == orvanta::batch::BatchExit::WriteFailed;
    stdOut.Write(outcome.out);
    stdOut.Flush();
    toErr(outcome.err);
    // A buffered text may fail only now, at the last flush: it is as lost as one that failed
    // during the run.
    if (const std::optional<std::string> fault = stdOut.Fault(); fault && !faultSaid) {
        toErr(orvanta::batch::WriteFailedLine(*fault));
        code = orvanta::batch::BatchExit::WriteFailed;
    }
    return static_cast<int>(code);
}
