/*
 * Holds the memo's text as a list of lines and converts between it, the joined text and character
 * indexes, a line break counting as one character. Edits all pass through EditLines, which
 * compares joined texts and then either records a snapshot in the model's own history or hands the
 * changed range to the widget through OnEdit. Undo follows the same split: OnUndo when it is set,
 * else the last snapshot.
 */
#include "platform/components/TMemo.h"

#include <algorithm>

namespace orvanta {

namespace {

std::u16string Join(const std::vector<std::u16string> &lines) {
    std::u16string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += lines[i];
    }
    return text;
}

/// The one range in which two texts differ: the common start and end left out.
TMemoEdit Difference(const std::u16string &before, const std::u16string &after) {
    // Limiting the suffix to what the prefix left over keeps the two from overlapping on repeated
    // characters: "aa" to "aaa" gives prefix 2, suffix 0, so "a" is inserted at 2 and nothing
    // removed.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {static_cast<int>(prefix), static_cast<int>(before.size() - prefix - suffix),
            after.substr(prefix, after.size() - prefix - suffix)};
}

} // namespace

std::vector<std::u16string> SplitMemoText(const std::u16string &text) {
    // Starting with one line makes an empty text one empty line, and a trailing break leaves an
    // empty last line.
    std::vector<std::u16string> lines(1);
    for (const char16_t c : text) {
        if (c == u'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

int TMemo::LineStartIndex(int n) const {
    if (n < 0 || n >= LineCount())
        return -1;
    int index = 0;
    for (int i = 0; i < n; ++i) {
        // One character per line break, as the editor counts positions.
        index += static_cast<int>(lines_[static_cast<std::size_t>(i)].size()) + 1;
    }
    return index;
}

std::u16string TMemo::Text() const {
    return Join(lines_);
}

std::u16string TMemo::SelText() const {
    const std::u16string text = Text();
    // substr throws for a start past the end, hence the clamp; it cuts an overlong length itself.
    const std::size_t start =
        std::min(static_cast<std::size_t>(std::max(selStart_, 0)), text.size());
    return text.substr(start, static_cast<std::size_t>(std::max(selLength_, 0)));
}

TMemoPos TMemo::PosOfIndex(int index) const {
    int rest = std::max(index, 0);
    for (std::size_t y = 0; y < lines_.size(); ++y) {
        const int length = static_cast<int>(lines_[y].size());
        if (rest <= length)
            return {static_cast<int>(y), rest};
        rest -= length + 1;
    }
    if (lines_.empty())
        return {};
    return {LineCount() - 1, static_cast<int>(lines_.back().size())};
}

void TMemo::EditLines(const std::vector<std::u16string> &lines, int selStart, int selLength) {
    const std::u16string before = Text();
    const std::u16string after = Join(lines);
    // An unchanged text only moves the selection: no undo step is added and the modified flag
    // stays.
    if (before == after) {
        SetSelection(selStart, selLength);
        return;
    }
    // The snapshot must be taken before the fields below are overwritten; with a widget the step
    // belongs to its history instead.
    if (!OnEdit)
        history_.push_back({lines_, selStart_, selLength_, caretAtStart_, modified_});
    lines_ = lines;
    ++linesRevision_;
    selStart_ = selStart;
    selLength_ = selLength;
    caretAtStart_ = false;
    if (OnEdit) {
        // The widget rewrites the one range that changed, as one step of its history.
        ChangedQuietly();
        OnEdit(Difference(before, after), selStart, selLength);
    }
    modified_ = true;
    Changed();
    EditStateChanged();
}

void TMemo::ReplaceSelection(const std::u16string &text) {
    const std::u16string before = Text();
    const auto size = static_cast<int>(before.size());
    const int start = std::clamp(selStart_, 0, size);
    // With "abcd", start 1 and length 2, replacing by "X" gives "aXd" and puts the caret at 2.
    const int end = std::clamp(selStart_ + selLength_, start, size);
    std::u16string after = before;
    after.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
    EditLines(SplitMemoText(after), start + static_cast<int>(text.size()), 0);
}

void TMemo::Undo() {
    // The model's own fields stay untouched here; the widget reports the resulting text back.
    if (OnUndo) {
        OnUndo();
        return;
    }
    if (history_.empty())
        return;
    Snapshot last = std::move(history_.back());
    history_.pop_back();
    lines_ = std::move(last.lines);
    ++linesRevision_;
    selStart_ = last.selStart;
    selLength_ = last.selLength;
    caretAtStart_ = last.caretAtStart;
    // Undoing the first edit of an unmodified text therefore makes it unmodified again.
    modified_ = last.modified;
    Changed();
    EditStateChanged();
}

} // namespace orvanta
