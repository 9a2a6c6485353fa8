// The built orvanta-batch program when its run meets a notice or its stdout pushes back: a box
// raised during the run is said when it is raised, a slow reader on a non-blocking pipe is
// waited for, a file-size limit is a failed write like any other; and the small promises of the
// command line and of IN's lines.
#include "BatchExe.h"

#include "support/TestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

namespace fs = std::filesystem;

// The first lines of the notice a fast run shows for an undefined SVC 5.
const std::vector<std::string> kSvc5Notice = {"svc 5 is not defined in instructions.",
                                              "It works as NOP does."};

// OUT prints "a", an SVC no one defined acts as NOP with a notice, OUT prints "b".
const std::string kOutSvcOut = "MAIN\tSTART\n\tOUT\tA,N\n\tSVC\t5\n\tOUT\tB,N\n\tRET\n"
                               "A\tDC\t'a'\nB\tDC\t'b'\nN\tDC\t1\n\tEND\n";

// 13,000 OUTs of 99 characters: 1,300,000 bytes with their line ends.
const std::string kManyLines =
    "MAIN\tSTART\n\tLAD\tGR3,0\nL\tOUT\tBUF,LEN\n\tLAD\tGR3,1,GR3\n\tCPA\tGR3,N\n\tJMI\tL\n"
    "\tRET\nBUF\tDC\t'" +
    std::string(33, 'x') + "'\n\tDC\t'" + std::string(33, 'y') + "'\n\tDC\t'" +
    std::string(33, 'z') + "'\nLEN\tDC\t99\nN\tDC\t13000\n\tEND\n";
const std::string kManyLinesLine =
    std::string(33, 'x') + std::string(33, 'y') + std::string(33, 'z') + "\n";
constexpr std::size_t kManyLinesBytes = 1'300'000;

std::string Expected(std::size_t bytes) {
    return Repeat(kManyLinesLine, bytes / kManyLinesLine.size() + 1).substr(0, bytes);
}

// Index of the first line equal to `wanted` at or after `from`; lines.size() when none is.
std::size_t Find(const std::vector<std::string> &lines, const std::string &wanted,
                 std::size_t from = 0) {
    while (from < lines.size() && lines[from] != wanted)
        ++from;
    return from;
}

// A notice the run raises stands where the program met it, between the OUT texts around it,
// on a screen that shows both streams: stdout is flushed before it is said.
TEST(BatchNotices, ARunsNoticeIsSaidBetweenTheOutsAroundIt) {
    const SourceFile source("svc", kOutSvcOut);
    const ExeRun run = RunExe({"--run", source.Path()}, "", Stdout::WithErr);
    EXPECT_EQ(run.exit, 0);
    const std::vector<std::string> lines = Lines(MaskSpans(run.out));
    SCOPED_TRACE("stdout and stderr:\n" + run.out);
    const std::size_t a = Find(lines, "a");
    const std::size_t notice = Find(lines, kSvc5Notice[0]);
    ASSERT_LT(notice + 1, lines.size());
    EXPECT_EQ(lines[notice + 1], kSvc5Notice[1]);
    EXPECT_LT(a, notice);
    EXPECT_LT(notice, Find(lines, "b"));
    EXPECT_LT(Find(lines, "b", notice), lines.size());
}

// An endless run that `timeout` kills has said the notice it met: the test waits for the
// notice on stderr (a generous bound, no fixed sleep) and only then ends the program as
// `timeout` does, with SIGTERM.
TEST(BatchNotices, AnEndlessRunHasSaidItsNoticeBeforeItIsKilled) {
    const SourceFile source("svc-endless", "MAIN\tSTART\nL\tSVC\t5\n\tJUMP\tL\n\tEND\n");
    int err[2] = {-1, -1};
    ASSERT_EQ(::pipe(err), 0);
    const int devNull = ::open("/dev/null", O_WRONLY);
    Child child = Start({"--run", source.Path()}, devNull, err[1]);
    ::close(devNull);
    ::close(err[1]);
    ASSERT_GT(child.pid, 0);
    std::string said;
    const bool noticed = ReadUntil(err[0], said, kSvc5Notice[0] + "\n" + kSvc5Notice[1] + "\n");
    ::kill(child.pid, SIGTERM);
    ::waitpid(child.pid, &child.status, 0);
    ::close(err[0]);
    EXPECT_TRUE(noticed) << "stderr before the kill:\n" << said;
    EXPECT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == SIGTERM) << child.status;
    EXPECT_TRUE(MaskSpans(said).starts_with(kOkLine)) << said;
}

// Reads a pipe that the program writes into and the shell made non-blocking as a reader slower
// than the program: each round takes what the full pipe holds, then lets the program fill it
// again, until the program has ended. `probe` is the test's own write end of the pipe, closed
// here, so that the reads end where the program's output ends.
std::string ReadSlowly(int readEnd, int probe, pid_t child) {
    std::string got;
    char buffer[4096];
    while (probe >= 0) {
        if (!AwaitFullOrEnded(probe, child)) {
            ADD_FAILURE() << "the program neither filled the pipe nor ended";
            ::kill(child, SIGKILL);
        }
        siginfo_t ended{};
        if (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child) {
            ::close(probe);
            probe = -1;
        }
        for (int available = 0;
             probe < 0 || (::ioctl(readEnd, FIONREAD, &available) == 0 && available > 0);) {
            const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return got;
}

// A reader slower than the program, on a pipe the shell made non-blocking: each time the pipe
// is full the program is waited for (a blocked write is no failed one) and every byte arrives.
TEST(BatchWrites, ASlowReaderOfANonBlockingStdoutGetsEveryByte) {
    const SourceFile source("slow", kManyLines);
    int out[2] = {-1, -1};
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
    const fs::path errFile = source.Dir() / "stderr.txt";
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Child child = Start({"--run", source.Path()}, out[1], err);
    ::close(err);
    ASSERT_GT(child.pid, 0);
    const std::string got = ReadSlowly(out[0], out[1], child.pid);
    ::waitpid(child.pid, &child.status, 0);
    ::close(out[0]);
    std::ifstream errIn(errFile, std::ios::binary);
    std::ostringstream errText;
    errText << errIn.rdbuf();
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    EXPECT_EQ(WEXITSTATUS(child.status), 0) << errText.str();
    EXPECT_EQ(got.size(), kManyLinesBytes);
    EXPECT_TRUE(got == Expected(kManyLinesBytes)) << "the bytes differ";
    EXPECT_EQ(MaskSpans(errText.str()), kOkLine + "\n");
}

// OUT prints "a", 300 SVC lines bring a warning each into the report (about 194 KB, far more
// than a pipe of 64 KiB holds) and two notices into the run, OUT prints "b".
std::string ManyNotices() {
    return "MAIN\tSTART\n\tOUT\tA,N\n" + Repeat("\tSVC\t5\n", 300) +
           "\tOUT\tB,N\n\tRET\nA\tDC\t'a'\nB\tDC\t'b'\nN\tDC\t1\n\tEND\n";
}

// Stderr pushes back as stdout does: a slow reader of a non-blocking stderr is waited for and
// gets every byte of the report and of the run's notices, and so does the last line that says
// why stdout failed, and the reader of one such pipe that both streams share (2>&1). What the
// slow reader gets is what a file gets from the same run.
TEST(BatchWrites, ASlowReaderOfANonBlockingStderrGetsEveryByte) {
    const SourceFile source("slow-err", ManyNotices());
    const std::vector<std::string> args = {"--run", source.Path()};
    const struct {
        const char *name;
        Stdout stdoutTo; // the reference run's; the slow pipe is stderr (and stdout with WithErr)
        int exit;
        std::string lastLine;
    } cases[] = {
        {"NoticesOfARun", Stdout::File, 0, "svc5f0(); mSVC5f0  7E2052EE"},
        {"ReasonOfAFullDisk", Stdout::FullDisk, 5,
         "orvanta-batch: cannot write to standard output (No space left on device); the output "
         "that could not be written is lost"},
        {"OnePipeForBothStreams", Stdout::WithErr, 0, "b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExeRun onFiles = RunExe(args, "", c.stdoutTo);
        const std::string wanted =
            MaskSpans(c.stdoutTo == Stdout::WithErr ? onFiles.out : onFiles.err);
        ASSERT_GT(wanted.size(), std::size_t{2} << 16u) << "the pipe would hold it all";
        ASSERT_EQ(Lines(wanted).back(), c.lastLine);
        int err[2] = {-1, -1};
        ASSERT_EQ(::pipe(err), 0);
        ASSERT_EQ(::fcntl(err[1], F_SETFL, O_NONBLOCK), 0);
        const int out = c.stdoutTo == Stdout::WithErr    ? err[1]
                        : c.stdoutTo == Stdout::FullDisk ? ::open("/dev/full", O_WRONLY)
                                                         : ::open("/dev/null", O_WRONLY);
        Child child = Start(args, out, err[1]);
        if (out != err[1])
            ::close(out);
        ASSERT_GT(child.pid, 0);
        const std::string got = MaskSpans(ReadSlowly(err[0], err[1], child.pid));
        ::waitpid(child.pid, &child.status, 0);
        ::close(err[0]);
        ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
        EXPECT_EQ(WEXITSTATUS(child.status), c.exit);
        EXPECT_EQ(onFiles.exit, c.exit);
        EXPECT_EQ(got.size(), wanted.size());
        EXPECT_TRUE(got == wanted) << "the bytes differ; the last line that came: "
                                   << (Lines(got).empty() ? "" : Lines(got).back());
    }
}

// A file-size limit (`ulimit -f 1`) makes the write fail with the system's reason and exit 5,
// as a full disk does; the file keeps the kibibyte that fit.
TEST(BatchWrites, AFileSizeLimitIsAFailedWriteWithItsReason) {
    const SourceFile source("fsize", kManyLines);
    const fs::path outFile = source.Dir() / "stdout.txt";
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err[2] = {-1, -1};
    ASSERT_EQ(::pipe(err), 0);
    Child child = Start({"--run", source.Path()}, out, err[1], true);
    ::close(out);
    ::close(err[1]);
    ASSERT_GT(child.pid, 0);
    const std::string said = MaskSpans(ReadToEnd(err[0]));
    ::close(err[0]);
    ::waitpid(child.pid, &child.status, 0);
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    EXPECT_EQ(WEXITSTATUS(child.status), 5);
    EXPECT_EQ(Lines(said), (std::vector<std::string>{
                               kOkLine, "orvanta-batch: cannot write to standard output (File too "
                                        "large); the output that could not be written is lost"}));
    std::ifstream written(outFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << written.rdbuf();
    EXPECT_EQ(bytes.str(), Expected(1024));
}

// Only LF or CR LF ends an IN line: a CR before no LF is the line's own character, at the very
// end of the input as inside a line (the length word IN wrote says so).
TEST(BatchInput, InKeepsALoneCrAtTheEndOfTheInputAsInsideALine) {
    const struct {
        const char *name;
        std::string input;
        std::string out;
    } cases[] = {
        {"CrLfEndsTheLine", "abc\r\n", "abc\n#006A: #0003\n"},
        {"LoneCrInsideStays", "a\rbc\n", "a\rbc\n#006A: #0004\n"},
        {"LoneCrAtTheEndStays", "abc\r", "abc\r\n#006A: #0004\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExeRun run = RunExe({"--run", "--dump", "106-106", Fixture("echo")}, c.input);
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// A count with leading zeros is the same count, and one instruction is said as one.
TEST(BatchCommandLine, LeadingZerosAreAcceptedAndOneInstructionIsSaidSo) {
    const ExeRun run = RunExe({"--run", "--max-steps", "00000000000000001", "--dump",
                               "000000000000000000-#00000000000000001", Fixture("endless")});
    EXPECT_EQ(run.exit, 4) << run.err;
    EXPECT_EQ(run.out, "#0000: #0000 #6400\n");
    EXPECT_EQ(Lines(run.err).back(),
              "orvanta-batch: the run was ended after 1 instruction (--max-steps)");
}

} // namespace
} // namespace orvanta::test
