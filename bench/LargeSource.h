#pragma once
// The large source the benchmarks open: 25,000 lines of code with Japanese comments, 1 MiB
// exactly, and a file in the temporary folder that holds it while a benchmark runs.

#include "platform/SourceFile.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace orvanta::bench {

inline constexpr std::size_t kLines = 25000;

/// 25,000 lines of code with Japanese comments, 1 MiB exactly: each line is filled with "-" to 41
/// or 42 bytes with its line feed.
inline std::string MakeText() {
    const std::string codes[] = {"LOOP\tLD\tGR1,DATA,GR2", "\tADDA\tGR0,GR1", "\tLAD\tGR2,1,GR2",
                                 "\tCPA\tGR2,LEN", "\tJMI\tLOOP"};
    const std::string comment = "\t; \xE5\x90\x88\xE8\xA8\x88"; // "; 合計"
    const std::size_t longLines = kMaxSourceFileBytes - kLines * 41;
    std::string text;
    for (std::size_t i = 0; i < kLines; ++i) {
        std::string line = codes[i % 5] + comment;
        line.append((i < longLines ? 41 : 40) - line.size(), '-');
        text += line + "\n";
    }
    return text;
}

/// The text as a file in the temporary folder, removed when the program ends.
class TextFile {
public:
    TextFile(const char *name, const std::string &bytes)
        : path_((std::filesystem::temp_directory_path() /
                 (std::string(name) + "-" + std::to_string(::getpid()) + ".txt"))
                    .string()) {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TextFile() { std::filesystem::remove(path_); }
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;
    [[nodiscard]] const std::string &Path() const { return path_; }

private:
    std::string path_;
};

} // namespace orvanta::bench
