// libFuzzer target: any bytes as a source file assembled and, when it assembles, run the
// fastest way with IN answered from the bytes after the separator.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    (void)orvanta::fuzz::AssembleAndRunOnce(orvanta::fuzz::AsBytes(data, size));
    return 0;
}
