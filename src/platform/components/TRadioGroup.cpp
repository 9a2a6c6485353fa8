/*
 * Keeps the chosen index within -1 to the last item whenever items or choice change. User clicks
 * go through the same setter as program changes, so OnClick runs for both, and the hint list may
 * be shorter than the item list.
 */
#include "platform/components/TRadioGroup.h"

#include <algorithm>

namespace orvanta {

void TRadioGroup::SetItems(std::vector<std::u16string> items) {
    items_ = std::move(items);
    hints_.resize(std::min(hints_.size(), items_.size()));
    // An index of 4 becomes 2 when three items remain, and -1 when none do; OnClick is not run.
    itemIndex_ = std::min(itemIndex_, ItemCount() - 1);
    Changed();
}

void TRadioGroup::SetColumns(int columns) {
    Assign(columns_, std::max(columns, 1));
}

void TRadioGroup::SetItemIndex(int index) {
    index = std::clamp(index, -1, ItemCount() - 1);
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    Changed();
    if (index >= 0 && OnClick)
        OnClick();
}

void TRadioGroup::ClickItem(int index) {
    if (Enabled() && index >= 0 && index < ItemCount())
        SetItemIndex(index);
}

std::u16string TRadioGroup::ItemHint(int index) const {
    if (index < 0 || index >= static_cast<int>(hints_.size()))
        return {};
    return hints_[static_cast<std::size_t>(index)];
}

void TRadioGroup::SetItemHint(int index, const std::u16string &hint) {
    if (index < 0 || index >= ItemCount())
        return;
    // Hints grow only on demand; the slots skipped over stay empty.
    if (static_cast<int>(hints_.size()) <= index)
        hints_.resize(static_cast<std::size_t>(index) + 1);
    Assign(hints_[static_cast<std::size_t>(index)], hint);
}

} // namespace orvanta
