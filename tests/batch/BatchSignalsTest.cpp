// The built orvanta-batch program stopped by a signal, as a learner stops an endless program with
// Ctrl+C (SIGINT), Ctrl+\ (SIGQUIT), `timeout` or `kill` (SIGTERM) or by closing the terminal
// (SIGHUP): every OUT text that ran has reached the pipe or the file, and the program ends as that
// signal ends it.
#include "BatchExe.h"

#include "support/TestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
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

constexpr std::array kSignals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// OUT prints HELLO, then the program loops for ever without a word more.
const std::string kOutThenLoop =
    "MAIN\tSTART\n\tOUT\tM,N\nL\tJUMP\tL\nM\tDC\t'HELLO'\nN\tDC\t5\n\tEND\n";
// OUT prints HELLO, then IN waits for a line that never comes.
const std::string kOutThenIn =
    "MAIN\tSTART\n\tOUT\tM,N\n\tIN\tB,L\n\tRET\nM\tDC\t'HELLO'\nN\tDC\t5\nB\tDS\t256\nL\tDS\t1\n"
    "\tEND\n";
// OUT prints a line for ever.
const std::string kEndlessOut = "MAIN\tSTART\nL\tOUT\tM,N\n\tJUMP\tL\nM\tDC\t'HELLO'\nN\tDC\t5\n"
                                "\tEND\n";

std::string ReadFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Waits until the file holds `wanted` (inotify tells of each write to it) or the bound passes;
// `got` is what it held last.
bool AwaitInFile(const fs::path &path, const std::string &wanted, std::string &got) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, path.c_str(), IN_MODIFY) < 0) {
        ADD_FAILURE() << "inotify: " << errno;
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    bool came = false;
    for (;;) {
        got = ReadFile(path);
        came = got.find(wanted) != std::string::npos;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (came || left.count() <= 0)
            break;
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) > 0) {
            char events[4096];
            (void)::read(watch, events, sizeof events);
        }
    }
    ::close(watch);
    return came;
}

// Waits for the child to end, within the bound; a child still running then is killed, so that
// the test fails instead of hanging.
void AwaitEnd(Child &child) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    while (::waitpid(child.pid, &child.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "the program did not end";
            ::kill(child.pid, SIGKILL);
            ::waitpid(child.pid, &child.status, 0);
            return;
        }
        (void)::poll(nullptr, 0, 1);
    }
}

// Whether the program catches `signal` now: its bit in the mask of caught signals /proc gives.
bool Catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:"))
            return ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1U) != 0;
    }
    ADD_FAILURE() << "no mask of caught signals for " << pid;
    return false;
}

// A signal in a run's first 50 ms comes before any time check has written what OUT printed, so
// it keeps that text only if the program catches it. Each of them is caught by the time the
// report is said, before the run's first instruction, so no timing makes one drop the text; it
// then ends the program as that signal ends it.
TEST(BatchSignals, EachSignalIsCaughtBeforeTheRunStarts) {
    for (const int signal : kSignals) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        const SourceFile folder("signal-start", kOutThenLoop);
        int err[2] = {-1, -1};
        ASSERT_EQ(::pipe(err), 0);
        const int out = ::open("/dev/null", O_WRONLY);
        Child child = Start({"--run", folder.Path()}, out, err[1]);
        ::close(out);
        ::close(err[1]);
        ASSERT_GT(child.pid, 0);
        std::string report;
        const bool said = ReadUntil(err[0], report, "Successfully Assembled!");
        EXPECT_TRUE(said) << report;
        EXPECT_TRUE(said && Catches(child.pid, signal));
        ::kill(child.pid, signal);
        AwaitEnd(child);
        ::close(err[0]);
        EXPECT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == signal)
            << "status " << child.status;
    }
}

// The text an OUT printed reaches the pipe or the file while the program runs on, whether it
// computes for ever or waits in IN; the signal then ends the program as it ends any other, and
// nothing of the text is lost or said twice.
TEST(BatchSignals, WhatOutPrintedHasArrivedWhenASignalEndsTheProgram) {
    const struct {
        const char *name;
        const std::string &source;
        bool toFile;     // else a pipe the test reads
        bool stdinWaits; // stdin a pipe that stays open and empty, else /dev/null
    } cases[] = {
        {"LoopAfterAnOutToAPipe", kOutThenLoop, false, false},
        {"LoopAfterAnOutToAFile", kOutThenLoop, true, false},
        {"InWaitingAfterAnOutToAPipe", kOutThenIn, false, true},
        {"InWaitingAfterAnOutToAFile", kOutThenIn, true, true},
    };
    for (const auto &c : cases) {
        for (const int signal : kSignals) {
            SCOPED_TRACE(std::string(c.name) + " " + ::sigabbrev_np(signal));
            const SourceFile folder("signal", c.source);
            const fs::path outFile = folder.Dir() / "stdout.txt";
            int out[2] = {-1, -1};
            if (c.toFile) {
                out[1] = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            } else {
                ASSERT_EQ(::pipe(out), 0);
            }
            int in[2] = {-1, -1};
            if (c.stdinWaits) {
                ASSERT_EQ(::pipe(in), 0);
            }
            const int err = ::open("/dev/null", O_WRONLY);
            Child child = Start({"--run", folder.Path()}, out[1], err, false, in[0]);
            ::close(err);
            ::close(out[1]);
            if (c.stdinWaits)
                ::close(in[0]);
            ASSERT_GT(child.pid, 0);

            std::string got;
            const bool came =
                c.toFile ? AwaitInFile(outFile, "HELLO\n", got) : ReadUntil(out[0], got, "HELLO\n");
            ::kill(child.pid, signal);
            AwaitEnd(child);
            if (c.toFile) {
                got = ReadFile(outFile);
            } else {
                got += ReadToEnd(out[0]);
                ::close(out[0]);
            }
            if (c.stdinWaits)
                ::close(in[1]);

            EXPECT_TRUE(came) << "stdout before the signal: " << got;
            EXPECT_EQ(got, "HELLO\n");
            EXPECT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == signal)
                << "status " << child.status;
        }
    }
}

// A write that waits for a reader who does not read (a full pipe) is no reason to outlive the
// signal: the program ends by it at once.
TEST(BatchSignals, AWriteWaitingOnAFullPipeEndsByTheSignal) {
    for (const int signal : kSignals) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        const SourceFile folder("signal-full", kEndlessOut);
        int out[2] = {-1, -1};
        ASSERT_EQ(::pipe(out), 0);
        const int err = ::open("/dev/null", O_WRONLY);
        Child child = Start({"--run", folder.Path()}, out[1], err);
        ::close(err);
        ASSERT_GT(child.pid, 0);
        const bool full = AwaitFullOrEnded(out[1], child.pid);
        ::kill(child.pid, signal);
        AwaitEnd(child);
        ::close(out[0]);
        ::close(out[1]);

        EXPECT_TRUE(full);
        EXPECT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == signal)
            << "status " << child.status;
    }
}

} // namespace
} // namespace orvanta::test
