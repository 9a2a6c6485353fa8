/*
 * Keeps the map between memory addresses and source lines in both directions, plus the word count
 * of each line. The setters do not update one another, so code that places a word has to write
 * each direction itself. Getters answer a bad index with a report and the table's start value.
 */
#include "foundation/AsmState.h"

namespace orvanta {

TAsmState AsmState;

void TAsmState::Reset() {
    // Each table goes back to the value it was made with, visiting only what was written.
    ScodeLineOfAdr.ResetAll();
    AdrOfScodeLine.ResetAll();
    WordKazuOfScodeLine.ResetAll();
}

int TAsmState::GetScodeLineOfAdr(int adr) const {
    if (!ScodeLineOfAdr.Has(adr)) {
        ReportTableIndex(u"ScodeLineOfAdr", adr, ScodeLineOfAdr.Size());
        return kNoLine;
    }
    return ScodeLineOfAdr.Get(adr);
}

void TAsmState::SetScodeLineOfAdr(int adr, int line) {
    ScodeLineOfAdr.Set(adr, line);
}

int TAsmState::GetAdrOfScodeLine(int line) const {
    if (!AdrOfScodeLine.Has(line)) {
        ReportTableIndex(u"AdrOfScodeLine", line, AdrOfScodeLine.Size());
        // kNoAdr is also the last real address, so this result alone does not prove that the line
        // has no words.
        return kNoAdr;
    }
    return AdrOfScodeLine.Get(line);
}

void TAsmState::SetAdrOfScodeLine(int line, int adr) {
    AdrOfScodeLine.Set(line, adr);
}

int TAsmState::GetWordKazuOfScodeLine(int line) const {
    if (!WordKazuOfScodeLine.Has(line)) {
        ReportTableIndex(u"WordKazuOfScodeLine", line, WordKazuOfScodeLine.Size());
        return kWordsOfEmptyLine;
    }
    return WordKazuOfScodeLine.Get(line);
}

void TAsmState::SetWordKazuOfScodeLine(int line, int n) {
    WordKazuOfScodeLine.Set(line, n);
}

} // namespace orvanta
