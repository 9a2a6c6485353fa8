#pragma once
// The initial value of a DS area: the words a DS line appends to the DC/DS image, in the mode
// the user chose for DS areas.

namespace orvanta {

class Clock;
class CorrectScode;
class RandomSource;

/// The DS modes: 0 zeros, 1 pseudo-random, 2 #ABCD, 3 the user's value, 4 nothing written.
enum class DsShokikaMode : int { Zero = 0, Random = 1, Pattern = 2, UserValue = 3, Keep = 4 };

inline constexpr int kDsPattern = 0xABCD;

/// Appends n words (nothing when n <= 0) of the DS initial value of `mode` to cs's DC/DS image.
/// Mode 1 seeds `random` with the wall clock's seconds first, so every call restarts the
/// sequence; mode 4 advances the image without writing. Any other mode appends zeros and tells
/// the user in a message box.
void SetDS_Shokika(CorrectScode &cs, int n, int mode, int userValue, RandomSource &random,
                   Clock &clock);

} // namespace orvanta
