#pragma once
// Per program, the relative start and end address and the size in words that the word count
// records. Kept for inspection while debugging; no step of the assembler reads it.

#include "foundation/CheckedTable.h"

namespace orvanta {

class TPrgSizeRec {
public:
    static constexpr int kPrgSlots = 11;

    void SetRelStartAdr(int i, int adr) { RelStartAdr.Set(i, adr); }
    void SetRelEndAdr(int i, int adr) { RelEndAdr.Set(i, adr); }
    void SetMrySize(int i, int size) { MrySize.Set(i, size); }
    [[nodiscard]] int GetRelStartAdr(int i) const { return RelStartAdr.Get(i); }
    [[nodiscard]] int GetRelEndAdr(int i) const { return RelEndAdr.Get(i); }
    [[nodiscard]] int GetMrySize(int i) const { return MrySize.Get(i); }

private:
    CheckedTable<int> RelStartAdr{u"RelStartAdr", kPrgSlots};
    CheckedTable<int> RelEndAdr{u"RelEndAdr", kPrgSlots};
    CheckedTable<int> MrySize{u"MrySize", kPrgSlots};
};

/// The single size record.
extern TPrgSizeRec PrgSizeRec;

} // namespace orvanta
