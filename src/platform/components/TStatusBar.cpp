/*
 * Keeps the panel texts behind index checks: reading a panel outside the range gives an empty
 * text, and writing one does nothing.
 */
#include "platform/components/TStatusBar.h"

#include <algorithm>

namespace orvanta {

std::u16string TStatusBar::PanelText(int i) const {
    if (i < 0 || i >= PanelCount())
        return {};
    return panels_[static_cast<std::size_t>(i)];
}

void TStatusBar::SetPanelText(int i, const std::u16string &text) {
    if (i < 0 || i >= PanelCount())
        return;
    Assign(panels_[static_cast<std::size_t>(i)], text);
}

void TStatusBar::SetPanelCount(int n) {
    // Remaining panels keep their texts; added ones start empty.
    panels_.resize(static_cast<std::size_t>(std::max(n, 0)));
    Changed();
}

} // namespace orvanta
