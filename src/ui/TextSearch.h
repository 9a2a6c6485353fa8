#pragma once
// Finding a text in the editor's text and replacing it: the hit after or before a place, in
// either case or the exact one, anywhere or as a whole word.

#include <string>
#include <string_view>

namespace orvanta {

struct TextSearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;
};

/// Whether `found` is the pattern under the options' case rule.
[[nodiscard]] bool SameText(std::u16string_view found, std::u16string_view pattern, bool matchCase);

/// The index of the first hit that starts at `from` or later (down), or of the last hit that
/// ends at `from` or earlier (up); -1 when there is none or the pattern is empty.
[[nodiscard]] int FindInText(std::u16string_view text, std::u16string_view pattern, int from,
                             const TextSearchOptions &options);

/// The text with every hit, from the start, replaced by `replacement` (a replacement is never
/// searched again); `count` is the number of hits.
[[nodiscard]] std::u16string ReplaceAllInText(std::u16string_view text, std::u16string_view pattern,
                                              std::u16string_view replacement,
                                              const TextSearchOptions &options, int &count);

} // namespace orvanta
