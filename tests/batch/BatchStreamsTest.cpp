// The built orvanta-batch program at the ends of its streams: a huge or endless IN line fed
// through a pipe, a reader of stdout that goes away, and stderr on a terminal.
#include "BatchExe.h"

#include "support/TestSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

namespace fs = std::filesystem;

// What stdin is fed through a pipe: `head`, `fill` `fillTimes` times, `tail`, then the pipe's
// end. The feeding stops when the program has gone.
struct Feed {
    std::string head;
    std::string fill;
    std::size_t fillTimes = 0;
    std::string tail;
};

// A run of the program with its peak resident memory, as the kernel counted it.
struct MeasuredRun {
    int status = 0; // as waitpid gives it
    long maxRssKiB = 0;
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
        std::string chunk;
        for (std::size_t i = 0; i < perChunk; ++i)
            chunk += feed.fill;
        for (std::size_t left = feed.fillTimes; left > 0;) {
            const std::size_t times = std::min(left, perChunk);
            if (!WriteAll(fd, std::string_view(chunk).substr(0, times * feed.fill.size())))
                return;
            left -= times;
        }
    }
    (void)WriteAll(fd, feed.tail);
}

// Runs the program with `feed` on stdin and stdout and stderr in files, or stdout on a pipe
// nobody reads (`closedPipe`); SIGPIPE has its default action in the program, as in a shell.
MeasuredRun RunFed(const std::vector<std::string> &args, const Feed &feed,
                   bool closedPipe = false) {
    const fs::path dir = NewRunFolder("fed");
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    const ExecArgs exec(args);

    // The test itself must outlive a write into a pipe the program has left.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    int in[2] = {-1, -1};
    int toReader[2] = {-1, -1};
    MeasuredRun run;
    if (::pipe(in) != 0 || (closedPipe && ::pipe(toReader) != 0))
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in[0], STDIN_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        if (closedPipe) {
            ::dup2(toReader[1], STDOUT_FILENO);
            ::close(toReader[0]);
            ::close(toReader[1]);
        } else {
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        }
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        ::execv(exec.Path(), exec.Vector());
        ::_exit(127);
    }
    ::close(in[0]);
    if (closedPipe) {
        ::close(toReader[0]); // the reader is gone before the first write
        ::close(toReader[1]);
    }
    if (pid > 0)
        FeedInto(in[1], feed);
    ::close(in[1]);
    rusage usage{};
    if (pid > 0 && ::wait4(pid, &run.status, 0, &usage) == pid)
        run.maxRssKiB = usage.ru_maxrss;
    ::sigaction(SIGPIPE, &before, nullptr);
    run.out = ReadFile(out);
    run.err = MaskSpans(ReadFile(err));
    fs::remove_all(dir);
    return run;
}

// An IN line of tens of megabytes, or NUL bytes that never end (what /dev/zero gives, here cut
// off after 64 MiB so that a reader that holds the line fails instead of hanging), costs no
// more memory than a line just over what IN keeps: the head is kept, the rest is passed over as
// it streams. The line's rest is read when the next line is asked for, so the second case ends
// by its step limit right after IN, with the input still flowing.
TEST(BatchStreams, AnEndlessOrHugeInLineHoldsNoMoreMemoryThanAShortOne) {
    // The peaks of the same command differ by far less in the sanitized build too (its
    // allocator keeps freed memory aside), while holding the line would add its size and more.
    constexpr long kMarginKiB = 8 * 1024;
    const std::string cut(kInLineCutLine);
    const struct {
        const char *name;
        const char *fixture;
        std::vector<std::string> args;
        Feed shortLine; // the normal run
        Feed longLine;
        int exit;
        std::string out;
        std::vector<std::string> err;
    } cases[] = {
        // 42 MB of kana; its rest is skipped, and the CR LF lines after it come whole.
        {"FortyTwoMegabytesOfKanaThenTwoLines",
         "inloop",
         {"--run", "--max-steps", "1000"},
         {"", "あ", 300, "\r\nb\r\nc"},
         {"", "あ", 14'000'000, "\r\nb\r\nc"},
         4,
         Times("あ", 256) + "\nb\nc\n" + Times("\n", 63),
         {kOkLine, cut,
          "orvanta-batch: IN read past the end of the input; this and every later IN reads an "
          "empty line (length 0)",
          "orvanta-batch: the run was ended after 1000 instructions (--max-steps)"}},
        {"NulBytesWithoutALineEnd",
         "inout",
         {"--run", "--max-steps", "10"},
         {"", std::string(1, '\0'), 300, ""},
         {"", std::string(1, '\0'), std::size_t{64} << 20u, ""},
         4,
         "",
         {kOkLine, cut, "orvanta-batch: the run was ended after 10 instructions (--max-steps)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.push_back(Fixture(c.fixture));
        const MeasuredRun normal = RunFed(args, c.shortLine);
        const MeasuredRun fed = RunFed(args, c.longLine);
        for (const MeasuredRun *run : {&normal, &fed}) {
            ASSERT_TRUE(WIFEXITED(run->status)) << run->status;
            EXPECT_EQ(WEXITSTATUS(run->status), c.exit);
            EXPECT_EQ(run->out, c.out);
            EXPECT_EQ(Lines(run->err), c.err);
        }
        EXPECT_LT(fed.maxRssKiB - normal.maxRssKiB, kMarginKiB)
            << "peak KiB: " << normal.maxRssKiB << " with the short line, " << fed.maxRssKiB
            << " with the long one";
    }
}

// A reader of stdout that goes away ends the program as it ends any filter on a pipe: by
// SIGPIPE, without a word on stderr and without running on.
TEST(BatchStreams, AReaderThatGoesAwayEndsTheRunBySigpipe) {
    const MeasuredRun run =
        RunFed({"--run", "--max-steps", "1000000", Fixture("endlessout")}, Feed{}, true);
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExeRun terminal = RunOnTerminal({c.file});
        EXPECT_EQ(terminal.exit, c.exit);
        EXPECT_NE(terminal.out.find(c.shown), std::string::npos) << terminal.out;
        EXPECT_EQ(terminal.out.find_first_of("\x1b\x07"), std::string::npos) << terminal.out;
        const ExeRun file = RunExe({c.file});
        EXPECT_EQ(file.exit, c.exit);
        EXPECT_NE(file.err.find(c.written), std::string::npos) << file.err;
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace orvanta::test
