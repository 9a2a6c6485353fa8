#pragma once
// Initial values of the words a program does not define: memory outside the programs and the
// stack area, and the general registers of a new machine. Modes: 0 zero, 1 pseudo-random,
// 2 a fixed pattern, 3 the user's value, 4 nothing written.

namespace orvanta {

class comet2;

/// Fills memory below the load offset, stack cells 0..499 and memory from max_memory_inFile to
/// 6799 by the mode; memory[6800] and stack cell 500 are never written.
void SetMryShokika(comet2 &machine, int mode);
/// Mode 1 of SetMryShokika: one new pseudo-random value per word, region by region.
void SetMryRandom(comet2 &machine);
/// GR0..GR7 by the mode (pattern #AFFF).
void SetRegShokika(comet2 &machine, int mode);

} // namespace orvanta
