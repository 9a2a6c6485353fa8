#pragma once
// The size of the machine's main memory. It lives here, below the machine, because the assembler
// places its words, checks its programs' sizes and maps its source lines against the same memory
// the machine holds and the window shows.

namespace orvanta::main_memory {

/// The highest address of main memory: the words are addresses 0 to kLastAddress.
inline constexpr int kLastAddress = 6800;
/// The words of main memory.
inline constexpr int kWords = kLastAddress + 1;

} // namespace orvanta::main_memory
