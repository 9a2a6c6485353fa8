/*
 * Passes single words to the one registered memory sink. A sink must be set before the first
 * write; a bad address or a missing sink is reported and the word is dropped.
 */
#include "foundation/MemorySink.h"

#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace orvanta {

namespace {
MemorySink *gSink = nullptr;
}

MemorySink *GetMemorySink() {
    return gSink;
}

// Keeps the bare pointer without owning it, so the sink must outlive its registration; null
// detaches it.
void SetMemorySink(MemorySink *sink) {
    gSink = sink;
}

void WriteMemoryWord(int value, int address) {
    if (address < 0 || address > MemorySink::kLastAddress) {
        ReportInternalError(u"Prg Error: memory address out of range: " + IntToU16(address));
        return;
    }
    if (gSink == nullptr) {
        ReportInternalError(u"Prg Error: no machine memory to write address " + IntToU16(address));
        return;
    }
    gSink->SetMryVal(value, address);
}

} // namespace orvanta
