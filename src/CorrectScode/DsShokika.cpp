/*
 * Fills a DS area by appending its words to the DC/DS image held by the CorrectScode object. The
 * mode selects a fixed value, a seeded pseudo-random sequence or a skip that only moves the image
 * forward, and a full image is reported as an internal error.
 */
#include "CorrectScode/DsShokika.h"

#include "CorrectScode/CorrectScode.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/Text.h"

#include <chrono>
#include <cstdint>

namespace orvanta {

namespace {

/// Appends n words of one value; the caller has checked that they fit.
void Append(CorrectScode &cs, int n, int value) {
    for (int i = 0; i < n; ++i) {
        // A refusal ends this run; words already put are not taken back.
        if (!cs.PutDcMryVal(value)) {
            ReportInternalError(u"Prg Error: SetDS_Shokika: the DC/DS image is full (6800 words).");
            return;
        }
    }
}

} // namespace

void SetDS_Shokika(CorrectScode &cs, int n, int mode, int userValue, RandomSource &random,
                   Clock &clock) {
    // The enum's underlying type is int, so casting an unknown mode is well defined; it matches no
    // case and reaches the fallback below.
    switch (static_cast<DsShokikaMode>(mode)) {
    case DsShokikaMode::Zero:
        Append(cs, n, 0);
        return;
    case DsShokikaMode::Pattern:
        Append(cs, n, kDsPattern);
        return;
    case DsShokikaMode::UserValue:
        Append(cs, n, userValue);
        return;
    case DsShokikaMode::Random: {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(clock.WallNow()).count();
        // Two calls within the same second get the same seed, hence the same words.
        random.Seed(static_cast<std::uint32_t>(seconds));
        for (int i = 0; i < n; ++i)
            Append(cs, 1, random.Next());
        return;
    }
    case DsShokikaMode::Keep:
        // Zero and negative counts are kept from SkipDcMryVals, matching the other modes, whose
        // loops then do nothing.
        if (n > 0 && !cs.SkipDcMryVals(n))
            ReportInternalError(u"Prg Error: SetDS_Shokika: the DC/DS image is full (6800 words).");
        return;
    }
    // Only a hand-edited settings file gets here.
    Append(cs, n, 0);
    ShowMessage(u"Error of else:\n\nindex=" + IntToU16(mode) +
                u".\n\nAll the DS's have been set zero!\n\nSetDS_Shokika(), ShokikaDS");
}

} // namespace orvanta
