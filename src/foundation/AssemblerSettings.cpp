/*
 * Holds the single settings object and maps program numbers outside the file to 0: with 3
 * programs, 3 and -1 give 0.
 */
#include "foundation/AssemblerSettings.h"

namespace orvanta {

constinit TAssemblerSettings BDG;

int TAssemblerSettings::CorrectPrgNr(int i, const std::u16string & /*caller*/) const {
    return i >= 0 && i < prgKazuInFile_ ? i : 0;
}

int CorrectPrgNr(int i, const std::u16string &caller) {
    return BDG.CorrectPrgNr(i, caller);
}

} // namespace orvanta
