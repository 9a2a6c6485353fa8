#include "InLineReader.h"

#include "Comet2/comet2.h"
#include "platform/Text.h"

#include <cstring>
#include <utility>

namespace orvanta::batch {

namespace {

// The bytes of `text` without a character its last bytes begin but do not finish, so that a cut
// never leaves half a character to be decoded as a broken one.
std::size_t WholeCharacters(const std::string &text) {
    // A character takes at most four bytes: its lead byte is among the last four.
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0u) == 0x80u)
            continue; // a continuation byte: the lead is further back
        std::size_t length = 1;
        if ((byte & 0xE0u) == 0xC0u)
            length = 2;
        else if ((byte & 0xF0u) == 0xE0u)
            length = 3;
        else if ((byte & 0xF8u) == 0xF0u)
            length = 4;
        return back < length ? text.size() - back : text.size();
    }
    return text.size();
}

} // namespace

const std::size_t InLineReader::kHeadBytes =
    4 * (static_cast<std::size_t>(comet2::kInOutMaxMozi) + 1) + 3;

InLineReader::InLineReader(ByteSource source, std::size_t chunkBytes)
    : source_(std::move(source)), chunk_(chunkBytes == 0 ? 1 : chunkBytes) {
    head_.reserve(kHeadBytes);
}

bool InLineReader::Fill() {
    // The end stays the end, as it does for a stream: a terminal is not asked again after ^D.
    begin_ = 0;
    end_ = ended_ || !source_ ? 0 : source_(chunk_.data(), chunk_.size());
    ended_ = end_ == 0;
    return !ended_;
}

bool InLineReader::SkipRestOfLine() {
    for (;;) {
        if (begin_ == end_ && !Fill())
            return false;
        const char *from = chunk_.data() + begin_;
        if (const void *lf = std::memchr(from, '\n', end_ - begin_); lf != nullptr) {
            begin_ += static_cast<std::size_t>(static_cast<const char *>(lf) - from) + 1;
            return true;
        }
        begin_ = end_;
    }
}

std::optional<std::u16string> InLineReader::Next() {
    if (std::exchange(inLongLine_, false) && !SkipRestOfLine())
        return std::nullopt; // the long line was the last one
    head_.clear();
    bool any = false;
    bool endedByLf = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (!any)
                return std::nullopt;
            break; // the last line, without its end
        }
        any = true;
        const char *from = chunk_.data() + begin_;
        const void *lf = std::memchr(from, '\n', end_ - begin_);
        const std::size_t length =
            lf != nullptr ? static_cast<std::size_t>(static_cast<const char *>(lf) - from)
                          : end_ - begin_;
        const std::size_t room = kHeadBytes - head_.size();
        if (length > room) {
            head_.append(from, room);
            begin_ += room;
            inLongLine_ = true;
            head_.resize(WholeCharacters(head_));
            return Utf8ToU16(head_);
        }
        head_.append(from, length);
        begin_ += length;
        if (lf != nullptr) {
            ++begin_;
            endedByLf = true;
            break;
        }
    }
    // Only CR LF ends a line: a CR before no LF, even at the very end of the input, is the
    // line's own character, as it is in the middle of a line.
    if (endedByLf && !head_.empty() && head_.back() == '\r')
        head_.pop_back();
    return Utf8ToU16(head_);
}

} // namespace orvanta::batch
