// orvanta-batch: assembles (and runs) one source file headlessly; see BatchApp.h.

#include "BatchApp.h"

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <iostream>

namespace {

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
        orvanta::batch::BatchMain(args, orvanta::SourceFile::ReadNative, input, out);
    std::cout << outcome.out << std::flush;
    std::cerr << outcome.err << std::flush;
    return static_cast<int>(outcome.exit);
}
