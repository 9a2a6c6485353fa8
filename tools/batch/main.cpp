// orvanta-batch: assembles (and runs) one source file headlessly; see BatchApp.h.

#include "BatchApp.h"

#include "platform/Text.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

std::optional<std::string> ReadWholeFile(const std::string &path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

// The next line of standard input without its LF or CR LF; none at the end.
std::optional<std::u16string> ReadStdinLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return orvanta::Utf8ToU16(line);
}

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const orvanta::batch::LineSource input = ReadStdinLine;
    // OUT texts go to stdout as the program prints them.
    const orvanta::batch::TextSink out = [](std::string_view text) { std::cout << text; };
    const orvanta::batch::BatchOutcome outcome =
        orvanta::batch::BatchMain(args, ReadWholeFile, input, out);
    std::cout << outcome.out << std::flush;
    std::cerr << outcome.err << std::flush;
    return static_cast<int>(outcome.exit);
}
