// A benchmark that fails its own check on purpose: its smoke run is expected to fail, which shows
// that a benchmark calling SkipWithError turns the tests red and is not passed over.
#include <benchmark/benchmark.h>

namespace {

void BM_FailsItsCheck(benchmark::State &state) {
    for (auto _ : state) {
        state.SkipWithError("the check of this benchmark failed");
        break;
    }
}
BENCHMARK(BM_FailsItsCheck);

} // namespace
