#pragma once
// What the assembler leaves for the views beside the machine's memory: the source line of every
// word it placed, the address of every source line's first word and how many words the line
// holds. The core owns it so that the assembler, the loader and the main window share one map
// without the assembler reaching into the window. A new machine resets it.

#include "foundation/CheckedTable.h"
#include "foundation/MainMemory.h"

namespace orvanta {

class TAsmState {
public:
    static constexpr int kLastAddress = main_memory::kLastAddress;
    static constexpr int kNoLine = -1;
    static constexpr int kLines = 350;          ///< source lines the map keeps
    static constexpr int kNoAdr = kLastAddress; ///< address of a line without words
    static constexpr int kWordsOfEmptyLine = 1; ///< words shown for a line without words

    /// Every address maps to no line; every line to address 6800 with one word.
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

    /// Address of the first word of source line `line` (kNoAdr when it has none); outside
    /// 0 to 349 an internal error and kNoAdr.
    [[nodiscard]] int GetAdrOfScodeLine(int line) const;
    void SetAdrOfScodeLine(int line, int adr);
    /// Words of source line `line` (1 for a line without words); outside 0 to 349 an internal
    /// error and 1.
    [[nodiscard]] int GetWordKazuOfScodeLine(int line) const;
    void SetWordKazuOfScodeLine(int line, int n);
    [[nodiscard]] static constexpr bool IsLineInMap(int line) { return line >= 0 && line < kLines; }

private:
    CheckedTable<int> ScodeLineOfAdr{u"ScodeLineOfAdr", kLastAddress + 1, kNoLine};
    CheckedTable<int> AdrOfScodeLine{u"AdrOfScodeLine", kLines, kNoAdr};
    CheckedTable<int> WordKazuOfScodeLine{u"WordKazuOfScodeLine", kLines, kWordsOfEmptyLine};
};

/// The single address-to-line map of the current assembly.
extern TAsmState AsmState;

} // namespace orvanta
