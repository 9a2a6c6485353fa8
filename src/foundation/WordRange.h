#pragma once
// The values a 16-bit word holds, read signed or unsigned. They live here, below the machine,
// because the assembler checks its constants against the same range the machine's flags, its
// register writes and the rewrite dialogs use. A value typed for a word, in either reading, lies
// between kSignedMin and kUnsignedMax.

namespace orvanta::word_range {

/// The least value of a word read signed.
inline constexpr int kSignedMin = -32768;
/// The greatest value of a word read signed.
inline constexpr int kSignedMax = 32767;
/// The greatest value of a word read unsigned; the addresses of a word are 0 to kUnsignedMax.
inline constexpr int kUnsignedMax = 65535;

} // namespace orvanta::word_range
