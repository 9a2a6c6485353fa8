// The built orvanta-batch program as a script runs it: a program that prints a line for ever,
// ended by --max-steps, and one that echoes every line of a file it reads on stdin; stdout is a
// pipe the benchmark drains. The figure is the whole process, start and assembly included, so
// what changes is how the printed text reaches the pipe; the time is the wall clock (the work is
// the child's, not this process's).
#include "LargeSource.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using orvanta::bench::TextFile;

#ifdef ORVANTA_BENCH_SMALL
constexpr int kLines = 200;
#else
constexpr int kLines = 100'000;
#endif

// How a run ended, how many bytes reached the pipe and the processor time the program took.
struct PipedRun {
    int exit = -1;
    std::size_t outBytes = 0;
    double cpuMs = 0; // user and system
};

// Runs the program with `args`, stdin from `inputPath`, stdout into a pipe read here to its end
// and stderr into /dev/null.
PipedRun RunPiped(const std::vector<std::string> &args, const std::string &inputPath) {
    std::vector<std::string> strings{ORVANTA_BATCH_EXE};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    PipedRun run;
    int out[2] = {-1, -1};
    if (::pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    ::posix_spawn_file_actions_addclose(&actions, out[1]);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buffer[1 << 16];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        run.outBytes += static_cast<std::size_t>(n);
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
        run.exit = WEXITSTATUS(status);
        run.cpuMs = 1e3 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    1e-3 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    }
    return run;
}

void RunBench(benchmark::State &state, const std::vector<std::string> &args,
              const std::string &inputPath, std::size_t outBytes) {
    double cpuMs = 0;
    for (auto _ : state) {
        const PipedRun run = RunPiped(args, inputPath);
        // Exit 4: --max-steps ended the run, as each benchmark's limit is set to.
        if (run.exit != 4 || run.outBytes != outBytes) {
            state.SkipWithError("the run did not print what it should");
            break;
        }
        cpuMs += run.cpuMs;
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * kLines);
    // The program's own processor time, steadier than the wall clock on a busy machine.
    state.counters["program_cpu_ms"] =
        benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

// OUT "Hi" and JUMP for ever: the START word and rounds of eight instructions, the OUT's SVC
// fifth in each, so the limit lets exactly kLines lines out.
void BM_BatchPrintsLines(benchmark::State &state) {
    const std::string steps = std::to_string(8 * kLines + 1);
    RunBench(state, {"--run", "--max-steps", steps, ORVANTA_BENCH_DATA_DIR "/endlessout.casl"},
             "/dev/null", 3 * static_cast<std::size_t>(kLines));
}
BENCHMARK(BM_BatchPrintsLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// IN and OUT in a loop on a file of kLines lines: the START word and rounds of fifteen
// instructions, the OUT's SVC twelfth in each; the limit ends the run after the last OUT.
void BM_BatchEchoesAFile(benchmark::State &state) {
    std::string lines;
    for (int i = 0; i < kLines; ++i)
        lines += "line " + std::to_string(i) + "\n";
    const TextFile input("orvanta-bench-batch-in", lines);
    const std::string steps = std::to_string(15 * kLines + 1);
    RunBench(state, {"--run", "--max-steps", steps, ORVANTA_BENCH_DATA_DIR "/inloop.casl"},
             input.Path(), lines.size());
}
BENCHMARK(BM_BatchEchoesAFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
