#pragma once
// The road of one fuzz input: its bytes become a source file as the batch tool reads files, the
// assembler runs on the headless hosts in the language and at the load offset the input picks,
// and with a run the loaded program executes its fastest run with IN answered from the input.

#include "platform/Text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::fuzz {

/// Separates the source from the lines IN reads (ASCII record separator).
inline constexpr char kInSeparator = '\x1E';
/// Instructions between two pumps of the scripted window during a run.
inline constexpr int kPassesPerPump = 256;
/// The pump that presses Esc: an endless program stops after about 8 x 256 instructions.
inline constexpr int kStopPump = 8;

/// One input taken apart. Byte 0: bit 0 picks English (1) or Japanese (0), bit 1 the load
/// offset 5 (1) or 0 (0); the rest is the source file. With IN lines the source ends at the
/// last separator and the bytes after it are the lines IN reads, one per LF.
struct FuzzInput {
    Language lang = Language::English;
    int offset = 0;
    std::string_view source;
    std::vector<std::u16string> inLines;
};

/// Takes `bytes` apart; `withIn` looks for the separator of the IN lines.
[[nodiscard]] FuzzInput SplitInput(std::string_view bytes, bool withIn);

/// Assembles the input's source (the Assemble command); returns the driver's result.
int AssembleOnce(std::string_view bytes);

/// Assembles the input's source and, when it assembled, runs it the fastest way; returns the
/// driver's result.
int AssembleAndRunOnce(std::string_view bytes);

/// The bytes libFuzzer hands over, as a view.
[[nodiscard]] inline std::string_view AsBytes(const std::uint8_t *data, std::size_t size) {
    return {reinterpret_cast<const char *>(data), size};
}

} // namespace orvanta::fuzz
