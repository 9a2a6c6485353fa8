// libFuzzer target: any bytes as a source file through the Assemble command.
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    (void)orvanta::fuzz::AssembleOnce(orvanta::fuzz::AsBytes(data, size));
    return 0;
}
