#pragma once
// What the assembler leaves for the views beside the machine's memory: the source line of every
// word it placed. The core owns it so that the assembler, the loader and the main window share
// one table without the assembler reaching into the window.

#include "foundation/CheckedTable.h"

namespace orvanta {

class TAsmState {
public:
    static constexpr int kLastAddress = 6800;
    static constexpr int kNoLine = -1;

    /// Every address maps to no line.
    void Reset();

    /// The source line index of the word at `adr`, or kNoLine; outside 0 to 6800 an internal
    /// error and kNoLine.
    [[nodiscard]] int GetScodeLineOfAdr(int adr) const;
    /// The word at `adr` belongs to source line `line`; outside 0 to 6800 an internal error and
    /// nothing written. Callers that may meet such an address test IsAdrInMemory first.
    void SetScodeLineOfAdr(int adr, int line);
    [[nodiscard]] static constexpr bool IsAdrInMemory(int adr) {
        return adr >= 0 && adr <= kLastAddress;
    }

private:
    CheckedTable<int> ScodeLineOfAdr{u"ScodeLineOfAdr", kLastAddress + 1, kNoLine};
};

/// The single address-to-line map of the current assembly.
extern TAsmState AsmState;

} // namespace orvanta
