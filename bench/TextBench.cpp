// Cost of the file-border conversions, which every file read and save goes through.
#include "platform/Text.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Utf8RoundTrip(benchmark::State &state) {
    std::string line = "LOOP    LD      GR1,DATA,GR2   ; 合計を求める\n";
    std::string text;
    for (int i = 0; i < 330; ++i)
        text += line;
    for (auto _ : state) {
        auto u16 = orvanta::Utf8ToU16(text);
        auto back = orvanta::U16ToUtf8(u16);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(text.size()));
}
BENCHMARK(BM_Utf8RoundTrip);

} // namespace
