#pragma once
// Where the assembler's fix-ups write machine words: the current machine's memory during an
// assembly, an array in tests. Addresses outside 0..6800 are refused with an internal error.

#include "foundation/MainMemory.h"

namespace orvanta {

class MemorySink {
public:
    static constexpr int kLastAddress = main_memory::kLastAddress;
    virtual ~MemorySink() = default;
    /// Memory cell `address` := `value` (a 16-bit word held in an int).
    virtual void SetMryVal(int value, int address) = 0;
};

/// The sink the fix-ups use; null until an assembly points it at a machine.
[[nodiscard]] MemorySink *GetMemorySink();
void SetMemorySink(MemorySink *sink);

/// Writes through the current sink after checking the address; an address outside 0..6800 or a
/// missing sink is an internal error and writes nothing.
void WriteMemoryWord(int value, int address);

} // namespace orvanta
