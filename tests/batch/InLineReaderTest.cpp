// The reader of IN lines without a process: lines and their ends, heads of long lines, and an
// input that never ends, whatever chunks the bytes come in.
#include "InLineReader.h"
#include "Repeat.h"

#include "platform/Text.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::batch {
namespace {

// The bytes of `text`, handed `chunk` at a time as a pipe may hand them.
ByteSource ChunksOf(const std::string &text, std::size_t chunk) {
    return [text, chunk, at = std::size_t{0}](char *buffer, std::size_t size) mutable {
        const std::size_t n = std::min({chunk, size, text.size() - at});
        std::memcpy(buffer, text.data() + at, n);
        at += n;
        return n;
    };
}

using test::Repeat;

// Lines end at LF or CR LF, whatever the chunks (a CR before no LF stays in its line); a line
// longer than its kept head gives that head in whole characters and its rest is passed over, and
// the next line comes whole.
TEST(InLineReader, GivesEachLineOrItsHeadWhateverTheChunks) {
    const std::size_t head = InLineReader::kHeadBytes;
    const std::string longKana = Repeat("あ", 400); // three bytes a character
    const std::string longEmoji = "A" + Repeat("\U0001F600", 300);
    const struct {
        const char *name;
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"LfAndCrLf", "a\r\nb\nc", {"a", "b", "c"}},
        // Only LF or CR LF ends a line: a lone CR is the line's own, at its end as inside it.
        {"LoneCrAtTheEndOfTheInputStays", "a\r", {"a\r"}},
        {"LoneCrInsideStays", "a\rb\n", {"a\rb"}},
        {"LoneCrBeforeTheLastLineEndStays", "a\n\rb\r", {"a", "\rb\r"}},
        {"EmptyLines", "\n\r\n", {"", ""}},
        {"Empty", "", {}},
        {"JapaneseAndEmoji", "日本\U0001F600\n", {"日本\U0001F600"}},
        {"ExactlyTheHead", std::string(head, 'x') + "\ny", {std::string(head, 'x'), "y"}},
        {"CrLfEndingAtTheHead",
         std::string(head - 1, 'x') + "\r\ny",
         {std::string(head - 1, 'x'), "y"}},
        {"OneByteOverTheHead", std::string(head + 1, 'x') + "\ny", {std::string(head, 'x'), "y"}},
        {"CrLfJustPastTheHead", std::string(head, 'x') + "\r\ny", {std::string(head, 'x'), "y"}},
        // 343 characters are whole in the head; the 344th, begun in its last two bytes, is
        // left out rather than decoded as a broken one.
        {"LongKanaLineThenAShortOne", longKana + "\r\nnext\n", {Repeat("あ", head / 3), "next"}},
        {"LongEmojiLine", longEmoji + "\n", {longEmoji.substr(0, 1 + (head - 1) / 4 * 4)}},
        {"LongLastLineWithoutEnd", std::string(5000, 'z'), {std::string(head, 'z')}},
    };
    for (const auto &c : cases) {
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                                        std::size_t{7}, std::size_t{1} << 16u}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            InLineReader reader(ChunksOf(c.input, chunk), chunk);
            std::vector<std::string> lines;
            for (std::optional<std::u16string> line; (line = reader.Next());)
                lines.push_back(U16ToUtf8(*line));
            EXPECT_EQ(lines, c.lines);
            EXPECT_FALSE(reader.Next().has_value());
        }
    }
}

// A line that never ends (NUL bytes for ever, as from /dev/zero) gives its head from the first
// chunk, and the end of the input stays the end: a terminal is not asked again after ^D.
TEST(InLineReader, ALineThatNeverEndsGivesItsHeadAtOnceAndTheEndStays) {
    std::size_t asked = 0;
    InLineReader endless([&asked](char *buffer, std::size_t size) {
        asked += size;
        std::memset(buffer, 0, size);
        return size;
    });
    const std::optional<std::u16string> line = endless.Next();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, std::u16string(InLineReader::kHeadBytes, u'\0'));
    EXPECT_EQ(asked, std::size_t{1} << 16u);

    int reads = 0;
    const std::string parts[] = {"a\n", "", "b\n"};
    InLineReader ended([&](char *buffer, std::size_t) {
        const std::string &part = parts[std::min(reads++, 2)];
        std::memcpy(buffer, part.data(), part.size());
        return part.size();
    });
    EXPECT_EQ(ended.Next(), std::optional<std::u16string>(u"a"));
    EXPECT_FALSE(ended.Next().has_value());
    EXPECT_FALSE(ended.Next().has_value());
    EXPECT_EQ(reads, 2);
}

} // namespace
} // namespace orvanta::batch
