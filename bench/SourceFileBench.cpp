// Opening a large source: a 1 MiB text of 25,000 lines read from the disk into editor lines,
// in UTF-8 and in the CP932 a Windows editor writes, and the same lines saved back.
#include "LargeSource.h"

#include "platform/SourceFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanta;
using bench::kLines;
using bench::MakeText;
using bench::TextFile;

/// The text as a Windows editor saves it: the comment's two kanji in CP932 (4 bytes instead of
/// 6, so the file is about 50 KB smaller), the rest ASCII.
std::string ToCp932(const std::string &utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.compare(i, 6, "\xE5\x90\x88\xE8\xA8\x88") == 0) {
            out += "\x8D\x87\x8C\x76"; // 合計 in CP932
            i += 5;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

void ReadBench(benchmark::State &state, const std::string &bytes, SourceEncoding encoding) {
    const TextFile file("orvanta-bench-read", bytes);
    for (auto _ : state) {
        SourceReadResult r = SourceFile::ReadNative(file.Path());
        if (!r.Ok() || r.lines.size() != kLines || r.format.encoding != encoding) {
            state.SkipWithError("the text was not read as made");
            break;
        }
        benchmark::DoNotOptimize(r.lines.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(bytes.size()));
}

void BM_ReadSourceFileUtf8(benchmark::State &state) {
    static const std::string text = MakeText();
    ReadBench(state, text, SourceEncoding::Utf8);
}
BENCHMARK(BM_ReadSourceFileUtf8)->Unit(benchmark::kMillisecond);

void BM_ReadSourceFileCp932(benchmark::State &state) {
    static const std::string text = ToCp932(MakeText());
    ReadBench(state, text, SourceEncoding::Cp932);
}
BENCHMARK(BM_ReadSourceFileCp932)->Unit(benchmark::kMillisecond);

void BM_WriteSourceFile(benchmark::State &state) {
    const TextFile file("orvanta-bench-write", "");
    const SourceReadResult source = SourceFile::Decode(MakeText());
    for (auto _ : state) {
        if (SourceFile::WriteNative(file.Path(), source.lines).Failed()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(kMaxSourceFileBytes));
}
BENCHMARK(BM_WriteSourceFile)->Unit(benchmark::kMillisecond);

} // namespace
