/*
 * Searches a text by trying one start position after another and, for a replacement, builds a new
 * text from the pieces between the hits. FindInText chooses the positions and HitAt judges each
 * one, first by its characters through SameText and then, for whole words, by its neighbours.
 * ReplaceAllInText runs on the same search, so both agree on what a hit is. Nothing is remembered
 * between calls: the caller passes the place to continue from. Positions count UTF-16 units, and
 * ignoring case folds ASCII letters only.
 */
#include "ui/TextSearch.h"

#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

/// Letters, digits and "_" make words; so do the characters beyond ASCII (a Japanese label).
bool WordChar(char16_t c) {
    return IsAsciiDigit(c) || IsAsciiUpper(c) || IsAsciiLower(c) || c == u'_' || c >= 0x80;
}

bool HitAt(std::u16string_view text, std::u16string_view pattern, std::size_t at,
           const TextSearchOptions &options) {
    // The length is tested first because substr would quietly shorten a piece that runs past the
    // end.
    if (at + pattern.size() > text.size() ||
        !SameText(text.substr(at, pattern.size()), pattern, options.matchCase))
        return false;
    if (!options.wholeWord)
        return true;
    const std::size_t end = at + pattern.size();
    // Just the two characters beside the hit matter, and an edge of the text counts as a word's
    // end: "LD" is found in "LD GR1" but not in "LDX".
    return (at == 0 || !WordChar(text[at - 1])) && (end == text.size() || !WordChar(text[end]));
}

} // namespace

bool SameText(std::u16string_view found, std::u16string_view pattern, bool matchCase) {
    if (found.size() != pattern.size())
        return false;
    if (matchCase)
        return found == pattern;
    return std::equal(found.begin(), found.end(), pattern.begin(),
                      [](char16_t a, char16_t b) { return AsciiToUpper(a) == AsciiToUpper(b); });
}

int FindInText(std::u16string_view text, std::u16string_view pattern, int from,
               const TextSearchOptions &options) {
    if (pattern.empty() || pattern.size() > text.size())
        return -1;
    // The size test above keeps this unsigned subtraction from wrapping round.
    const int last = static_cast<int>(text.size() - pattern.size());
    if (options.down) {
        for (int at = std::max(from, 0); at <= last; ++at) {
            if (HitAt(text, pattern, static_cast<std::size_t>(at), options))
                return at;
        }
        return -1;
    }
    // Upwards, `from` bounds the end of the hit: from 5 with a pattern of 2 starts at 3. A result
    // below 0 skips the loop and gives -1.
    for (int at = std::min(from - static_cast<int>(pattern.size()), last); at >= 0; --at) {
        if (HitAt(text, pattern, static_cast<std::size_t>(at), options))
            return at;
    }
    return -1;
}

std::u16string ReplaceAllInText(std::u16string_view text, std::u16string_view pattern,
                                std::u16string_view replacement, const TextSearchOptions &options,
                                int &count) {
    count = 0;
    std::u16string result;
    result.reserve(text.size());
    TextSearchOptions down = options;
    down.down = true;
    std::size_t done = 0;
    // The search resumes behind the hit in the original text, so hits never overlap: "aa" in "aaa"
    // counts once.
    for (int at = FindInText(text, pattern, 0, down); at >= 0;
         at = FindInText(text, pattern, at + static_cast<int>(pattern.size()), down)) {
        result.append(text.substr(done, static_cast<std::size_t>(at) - done));
        result.append(replacement);
        done = static_cast<std::size_t>(at) + pattern.size();
        ++count;
    }
    // Without a hit `done` is still 0, and this copies the whole text.
    result.append(text.substr(done));
    return result;
}

} // namespace orvanta
