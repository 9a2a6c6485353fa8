// orvanta-batch: assembles (and runs) one source file headlessly; see BatchApp.h.

#include "BatchApp.h"

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <unistd.h>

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
    // OUT texts go to stdout as the program prints them; a terminal gets control characters
    // shown, not obeyed, while a pipe or a file gets the bytes the program wrote.
    const bool terminal = ::isatty(STDOUT_FILENO) != 0;
    const orvanta::batch::TextSink out = [terminal](std::string_view text) {
        if (terminal)
            std::cout << orvanta::batch::ShowControls(text);
        else
            std::cout << text;
    };
    // A notice of the run is seen when it happens, not only after an endless run has ended.
    const orvanta::batch::TextSink err = [](std::string_view text) { std::cerr << text; };
    const orvanta::batch::BatchOutcome outcome =
        orvanta::batch::BatchMain(args, orvanta::SourceFile::ReadNative, input, out, err);
    std::cout << outcome.out << std::flush;
    std::cerr << outcome.err << std::flush;
    return static_cast<int>(outcome.exit);
}
