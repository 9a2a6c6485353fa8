// Find in files over generated trees, the files already in the system's cache: a search by part
// of a file name over 20,000 files in 1,000 folders, and a search by a string over 2,000 source
// files of 330 lines whose only match stands on the last line of a few of them.
#include "dialogs/FindInFiles.h"
#include "platform/Text.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace orvanta;
namespace fs = std::filesystem;

#ifdef ORVANTA_BENCH_SMALL
constexpr int kNameFolderFan = 3; // 3 + 9 + 27 folders below the top
constexpr int kFilesPerFolder = 4;
constexpr int kStringFiles = 40;
#else
constexpr int kNameFolderFan = 10;  // 10 + 100 + 1,000 folders: the 1,000 of the last level hold
constexpr int kFilesPerFolder = 20; // 20 files each
constexpr int kStringFiles = 2000;
#endif
constexpr int kLinesPerFile = 330;

/// A folder of its own in the temporary folder, removed with its tree when the program ends.
class TreeFolder {
public:
    explicit TreeFolder(const char *name)
        : path_(fs::temp_directory_path() /
                (std::string(name) + "-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~TreeFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TreeFolder(const TreeFolder &) = delete;
    TreeFolder &operator=(const TreeFolder &) = delete;
    [[nodiscard]] const fs::path &Path() const { return path_; }
    [[nodiscard]] std::u16string Text() const { return Utf8ToU16(path_.string()); }

private:
    fs::path path_;
};

/// Three levels of folders, `kNameFolderFan` wide; the folders of the last level hold the files.
void MakeNameTree(const fs::path &top) {
    for (int a = 0; a < kNameFolderFan; ++a) {
        for (int b = 0; b < kNameFolderFan; ++b) {
            for (int c = 0; c < kNameFolderFan; ++c) {
                const fs::path dir = top / ("Unit" + std::to_string(a)) /
                                     ("Chapter" + std::to_string(b)) /
                                     ("Exercise" + std::to_string(c));
                fs::create_directories(dir);
                for (int f = 0; f < kFilesPerFolder; ++f) {
                    const std::string name =
                        f == 0 && c == 0 ? "Exam2018.txt" : "prog" + std::to_string(f) + ".casl";
                    std::ofstream(dir / name) << "\tNOP\n";
                }
            }
        }
    }
}

/// `kStringFiles` sources of 330 lines in 20 folders; every hundredth holds the text on its last
/// line.
void MakeStringTree(const fs::path &top) {
    std::string body;
    for (int i = 0; i < kLinesPerFile - 1; ++i)
        body += "LOOP" + std::to_string(i) + "\tLD\tGR1,DATA,GR2\t; \xE5\x90\x88\xE8\xA8\x88\n";
    for (int i = 0; i < kStringFiles; ++i) {
        const fs::path dir = top / ("Folder" + std::to_string(i % 20));
        fs::create_directories(dir);
        std::ofstream(dir / ("prog" + std::to_string(i) + ".txt"))
            << body << (i % 100 == 0 ? "\tRET\t; NEEDLE\n" : "\tRET\n");
    }
}

void BM_FindFileByName(benchmark::State &state) {
    const TreeFolder tree("orvanta-bench-names");
    MakeNameTree(tree.Path());
    const int expected = kNameFolderFan * kNameFolderFan;
    for (auto _ : state) {
        SearchFiles files;
        if (ListSearchFiles(tree.Text(), files) != FileListFault::None) {
            state.SkipWithError("the tree was not listed");
            break;
        }
        KeepFilesByName(u"Exam", files);
        if (static_cast<int>(files.paths.size()) != expected) {
            state.SkipWithError("not every Exam2018.txt was found");
            break;
        }
        benchmark::DoNotOptimize(files.paths.data());
    }
    state.counters["files"] = kNameFolderFan * kNameFolderFan * kNameFolderFan * kFilesPerFolder;
}
BENCHMARK(BM_FindFileByName)->Unit(benchmark::kMillisecond);

void BM_FindFileByString(benchmark::State &state) {
    const TreeFolder tree("orvanta-bench-strings");
    MakeStringTree(tree.Path());
    for (auto _ : state) {
        SearchFiles files;
        if (ListSearchFiles(tree.Text(), files) != FileListFault::None) {
            state.SkipWithError("the tree was not listed");
            break;
        }
        KeepFilesWithString(u"NEEDLE", files);
        if (static_cast<int>(files.paths.size()) != (kStringFiles + 99) / 100 ||
            files.lines.front() != kLinesPerFile - 1) {
            state.SkipWithError("the matching files were not found");
            break;
        }
        benchmark::DoNotOptimize(files.paths.data());
    }
    state.counters["files"] = kStringFiles;
}
BENCHMARK(BM_FindFileByString)->Unit(benchmark::kMillisecond);

} // namespace
