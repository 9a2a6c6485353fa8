// The built orvanta-batch program at the ends of its streams: a huge or endless IN line fed
// through a pipe, a script that talks with it through pipes, a reader of stdout that goes away,
// and stderr on a terminal.
#include "BatchExe.h"

#include "support/TestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

namespace fs = std::filesystem;

// What is sent to stdin through a pipe: `head`, `fill` `fillTimes` times, then `tail`. The
// sending stops when the program has gone.
struct Feed {
    std::string head;
    std::string fill;
    std::size_t fillTimes = 0;
    std::string tail;
};

// How a run of the program ended and what it wrote.
struct FedRun {
    int status = 0; // as waitpid gives it
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes all of `bytes`; false once the program has closed its end.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void FeedInto(int fd, const Feed &feed) {
    if (!WriteAll(fd, feed.head))
        return;
    if (!feed.fill.empty()) {
        const std::size_t perChunk = std::max<std::size_t>(1, (1u << 16u) / feed.fill.size());
        const std::string chunk = Repeat(feed.fill, perChunk);
        for (std::size_t left = feed.fillTimes; left > 0;) {
            const std::size_t times = std::min(left, perChunk);
            if (!WriteAll(fd, std::string_view(chunk).substr(0, times * feed.fill.size())))
                return;
            left -= times;
        }
    }
    (void)WriteAll(fd, feed.tail);
}

// The test itself must outlive a write into a pipe the program has left; the program gets
// SIGPIPE's default action back, as a shell gives it.
class IgnoreSigpipe {
public:
    IgnoreSigpipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &before_);
    }
    ~IgnoreSigpipe() { ::sigaction(SIGPIPE, &before_, nullptr); }
    IgnoreSigpipe(const IgnoreSigpipe &) = delete;
    IgnoreSigpipe &operator=(const IgnoreSigpipe &) = delete;

private:
    struct sigaction before_ {};
};

// Runs the program with `feed` on stdin, stdout on a pipe nobody reads and stderr in a file.
FedRun RunIntoAClosedPipe(const std::vector<std::string> &args, const Feed &feed) {
    const fs::path dir = NewRunFolder("fed");
    const fs::path err = dir / "stderr.txt";
    const ExecArgs exec(args);
    const IgnoreSigpipe ignore;
    int in[2] = {-1, -1};
    int toReader[2] = {-1, -1};
    FedRun run;
    if (::pipe(in) != 0 || ::pipe(toReader) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(toReader[1], STDOUT_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        for (const int fd : {in[0], in[1], toReader[0], toReader[1]})
            ::close(fd);
        ::execv(exec.Path(), exec.Vector());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(toReader[0]); // the reader is gone before the first write
    ::close(toReader[1]);
    if (pid > 0)
        FeedInto(in[1], feed);
    ::close(in[1]);
    if (pid > 0)
        ::waitpid(pid, &run.status, 0);
    run.err = MaskSpans(ReadFile(err));
    fs::remove_all(dir);
    return run;
}

// How long the test waits for a text it expects on stdout: far longer than the sanitized
// program needs, so that only a program that keeps it back fails, and does not hang.
constexpr int kTextWaitMs = 20'000;

// A part of a talk with the program: what the test sends, then all that stdout must have shown
// by then, which the test waits for before it goes on.
struct Exchange {
    Feed send;
    std::string outSoFar;
};

// A talk with the program and what it left.
struct Talk {
    FedRun run;
    std::size_t answered = 0;  // exchanges whose text came in time
    std::vector<long> peakKiB; // the program's own peak resident memory after each of them
    std::string heard;         // stdout when the last wait ended
};

// The program's peak resident memory since it started (VmHWM: exec begins it afresh, unlike the
// figure wait4 gives, which carries the peak of the test process it was forked from); -1 when
// it cannot be read.
long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

// Reads what stdout gives into `out` until it holds `size` bytes, stdout ends or the wait runs
// out; true when stdout has ended.
bool ReadUpTo(int fd, std::string &out, std::size_t size) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTextWaitMs);
    char buffer[4096];
    while (out.size() < size) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return false;
}

// Runs the program with stdin and stdout on pipes and stderr in a file, and talks with it: each
// exchange is sent and its text awaited, as a script that answers prompts would; then `last` is
// sent, stdin closed and stdout read to its end. A text that does not come in time ends the
// talk there (stdin is closed and the program killed if it does not end by itself).
Talk TalkWith(const std::vector<std::string> &args, const std::vector<Exchange> &exchanges,
              const Feed &last) {
    const fs::path dir = NewRunFolder("talk");
    const fs::path err = dir / "stderr.txt";
    const ExecArgs exec(args);
    const IgnoreSigpipe ignore;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    Talk talk;
    if (::pipe(in) != 0 || ::pipe(out) != 0)
        return talk;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        for (const int fd : {in[0], in[1], out[0], out[1]})
            ::close(fd);
        ::execv(exec.Path(), exec.Vector());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid > 0) {
        bool inTime = true;
        for (const Exchange &e : exchanges) {
            FeedInto(in[1], e.send);
            ReadUpTo(out[0], talk.run.out, e.outSoFar.size());
            talk.heard = talk.run.out;
            inTime = talk.run.out == e.outSoFar;
            if (!inTime)
                break;
            ++talk.answered;
            talk.peakKiB.push_back(PeakKiB(pid));
        }
        if (inTime)
            FeedInto(in[1], last);
        ::close(in[1]);
        // A program that has closed stdout is ending; one that has not in all that time never
        // will by itself.
        if (!ReadUpTo(out[0], talk.run.out, std::string::npos))
            ::kill(pid, SIGKILL);
        ::waitpid(pid, &talk.run.status, 0);
    }
    ::close(out[0]);
    talk.run.err = MaskSpans(ReadFile(err));
    fs::remove_all(dir);
    return talk;
}

// An IN line of tens of megabytes, or 64 MiB of NUL bytes (what /dev/zero gives, cut off so that
// a reader that holds the line fails instead of hanging), costs the program no more memory than a
// line just over what IN keeps: the head is kept, the rest is passed over as it streams. The
// program's peak is read while it waits at the IN after the long line, so it is its own and not
// the test's. The NUL line's head is printed before the rest of it is sent: IN gets a head at
// once.
TEST(BatchStreams, AnEndlessOrHugeInLineHoldsNoMoreMemoryThanAShortOne) {
    // The peaks of the same talk differ by far less in the sanitized build too (its allocator
    // keeps freed memory aside), while holding the line would add its size and more.
    constexpr long kMarginKiB = 8 * 1024;
    const std::vector<std::string> ended = {
        kOkLine, std::string(kInLineCutLine),
        "orvanta-batch: IN read past the end of the input; this IN and every later one read an "
        "empty line (length 0)",
        "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"};
    const struct {
        const char *name;
        std::string fill;
        std::size_t headTimes;  // sent first, when not 0: more than IN keeps, no line end
        std::string headOut;    // the OUT of the line's head
        std::size_t shortTimes; // then the rest of the short line
        std::size_t longTimes;  // or of the long one
        std::string tail;       // the line's end and a line "b"
    } cases[] = {
        // 42 MB of kana; its rest is skipped, and the CR LF line after it comes whole.
        {"FortyTwoMegabytesOfKana", "あ", 0, Repeat("あ", 256) + "\n", 400, 14'000'000,
         "\r\nb\r\n"},
        // OUT ends its text at the first NUL: the head prints as an empty line.
        {"SixtyFourMebibytesOfNulBytes", std::string(1, '\0'), 1u << 20u, "\n", 0, 63u << 20u,
         "\nb\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // IN and OUT in a loop: the START word and rounds of fifteen instructions, the OUT's SVC
        // twelfth; 66 rounds print, the 63 after "c" the empty line IN reads at the end.
        const std::vector<std::string> args = {"--run", "--max-steps", "1000", Fixture("inloop")};
        long peak[2] = {0, 0};
        for (const bool longLine : {false, true}) {
            SCOPED_TRACE(longLine ? "the long line" : "the short line");
            std::vector<Exchange> exchanges;
            if (c.headTimes != 0)
                exchanges.push_back({{"", c.fill, c.headTimes, ""}, c.headOut});
            exchanges.push_back(
                {{"", c.fill, longLine ? c.longTimes : c.shortTimes, c.tail}, c.headOut + "b\n"});
            const Talk talk = TalkWith(args, exchanges, {"c", "", 0, ""});
            EXPECT_EQ(talk.answered, exchanges.size()) << "stdout when the wait ended:\n"
                                                       << talk.heard;
            EXPECT_TRUE(WIFEXITED(talk.run.status) && WEXITSTATUS(talk.run.status) == 4)
                << talk.run.status;
            EXPECT_EQ(talk.run.out, c.headOut + "b\nc\n" + Repeat("\n", 63));
            EXPECT_EQ(Lines(talk.run.err), ended);
            peak[longLine ? 1 : 0] =
                talk.peakKiB.size() == exchanges.size() ? talk.peakKiB.back() : -1;
        }
        EXPECT_GT(peak[0], 0);
        EXPECT_GT(peak[1], 0);
        EXPECT_LT(peak[1] - peak[0], kMarginKiB)
            << "peak KiB: " << peak[0] << " with the short line, " << peak[1]
            << " with the long one";
    }
}

// A script that talks with the program through pipes sees each OUT text before the IN after it
// waits: stdout is flushed before IN reads stdin, so each answer is sent only once its prompt
// has come (a text kept back fails the wait instead of hanging the test).
TEST(BatchStreams, WhatOutPrintedReachesAPipeBeforeInWaits) {
    const struct {
        const char *name;
        const char *fixture;
        std::vector<std::string> options;
        std::vector<Exchange> exchanges;
        Feed last; // before stdin is closed
        int exit;
        std::string out;
    } cases[] = {
        {"EachPromptBeforeItsIn",
         "prompt",
         {"--run"},
         {{{}, "first\n"}, {{"abc\n", "", 0, ""}, "first\nabc\nagain\n"}},
         {"de\r\n", "", 0, ""},
         0,
         "first\nabc\nagain\nde\n"},
        // IN and OUT in a loop: each line's echo comes before the next line is sent.
        {"EachEchoBeforeTheNextLine",
         "inloop",
         {"--run", "--max-steps", "1000"},
         {{{"a\n", "", 0, ""}, "a\n"}, {{"b\r\n", "", 0, ""}, "a\nb\n"}},
         {},
         4,
         "a\nb\n" + Repeat("\n", 64)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.options;
        args.push_back(Fixture(c.fixture));
        const Talk talk = TalkWith(args, c.exchanges, c.last);
        EXPECT_EQ(talk.answered, c.exchanges.size()) << "stdout when the wait ended:\n"
                                                     << talk.heard;
        ASSERT_TRUE(WIFEXITED(talk.run.status)) << talk.run.status;
        EXPECT_EQ(WEXITSTATUS(talk.run.status), c.exit);
        EXPECT_EQ(talk.run.out, c.out);
    }
}

// A reader of stdout that goes away ends the program as it ends any filter on a pipe: by
// SIGPIPE, without a word on stderr and without running on.
TEST(BatchStreams, AReaderThatGoesAwayEndsTheRunBySigpipe) {
    const FedRun run =
        RunIntoAClosedPipe({"--run", "--max-steps", "1000000", Fixture("endlessout")}, Feed{});
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
    EXPECT_EQ(WTERMSIG(run.status), SIGPIPE);
    const std::vector<std::string> said = Lines(run.err);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), kOkLine);
    EXPECT_EQ(said.back(), "Warning(s): 1") << run.err;
}

// Neither a file name nor a source line the report quotes may drive the learner's terminal:
// there stderr shows control characters as OUT texts do; a file gets the bytes as they are.
TEST(BatchStreams, MessagesShowControlCharactersOnATerminal) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("orvanta-batch-names-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string missing = (dir / "no\x1b]0;title\x07.casl").string();
    const std::string stray = (dir / "no\x9b"
                                     "2J.casl")
                                  .string();
    const std::string source = (dir / "esc.casl").string();
    std::ofstream(source, std::ios::binary)
        << "MAIN\tSTART\n\tLD\tGR1,A\x1b[2J\n\tRET\nA\tDC\t5\n\tEND\n";
    const struct {
        const char *name;
        std::string file;
        int exit;
        std::string shown;   // on the terminal
        std::string written; // in a file
    } cases[] = {
        {"FileNameOfARefusal", missing, 3,
         "orvanta-batch: cannot read '" + dir.string() +
             "/no^[]0;title^G.casl': There is no file at this path.\n",
         "orvanta-batch: cannot read '" + missing + "': There is no file at this path.\n"},
        {"SourceTextInTheReport", source, 1, "'A^[[2J'", "'A\x1b[2J'"},
        // A byte 0x9B outside any UTF-8 character is a one-byte CSI to some terminals.
        {"NonUtf8ByteInAFileName", stray, 3,
         "orvanta-batch: cannot read '" + dir.string() +
             "/noM-^[2J.casl': There is no file at this path.\n",
         "orvanta-batch: cannot read '" + stray + "': There is no file at this path.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExeRun terminal = RunOnTerminal({c.file});
        EXPECT_EQ(terminal.exit, c.exit);
        EXPECT_NE(terminal.out.find(c.shown), std::string::npos) << terminal.out;
        EXPECT_EQ(terminal.out.find_first_of("\x1b\x07\x9b"), std::string::npos) << terminal.out;
        const ExeRun file = RunExe({c.file});
        EXPECT_EQ(file.exit, c.exit);
        EXPECT_NE(file.err.find(c.written), std::string::npos) << file.err;
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace orvanta::test
