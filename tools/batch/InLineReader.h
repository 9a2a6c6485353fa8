#pragma once
// The lines IN reads from standard input, taken from the bytes as they stream: a line's head is
// kept as far as the machine can use it and the rest is passed over, so that a line of any
// length, or one that never ends, holds no more memory than a short one.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::batch {

/// Fills `buffer` with up to `size` bytes of the input and says how many; 0 at its end, and also
/// when it can no longer be read (the source keeps why: that is for its owner to tell).
using ByteSource = std::function<std::size_t(char *buffer, std::size_t size)>;

/// Reads UTF-8 lines ended by LF or CR LF (the last one may lack its end) from a ByteSource.
class InLineReader {
public:
    /// Bytes kept of a line: a UTF-16 unit takes at most four bytes of UTF-8, so a line cut here
    /// still holds more units than IN keeps, and so reads as longer than that.
    static const std::size_t kHeadBytes;

    explicit InLineReader(ByteSource source, std::size_t chunkBytes = 1u << 16u);

    /// The next line without its end, decoded from UTF-8 (a broken sequence as U+FFFD): whole up
    /// to kHeadBytes bytes; a longer line gives its first kHeadBytes bytes (less a character they
    /// would split), and its rest is passed over when the next line is asked for, not before,
    /// so a line that never ends still gives its head at once. None at the end of the input.
    [[nodiscard]] std::optional<std::u16string> Next();

private:
    bool Fill();
    bool SkipRestOfLine();

    ByteSource source_;
    std::vector<char> chunk_;
    std::size_t begin_ = 0; ///< the first byte of chunk_ not yet taken
    std::size_t end_ = 0;
    std::string head_;
    bool inLongLine_ = false; ///< the line last given was cut: its rest comes before the next
    bool ended_ = false;      ///< the source has said its end
};

} // namespace orvanta::batch
