/*
 * Moves the track bar's position and announces real moves.
 */
#include "platform/components/TTrackBar.h"

#include <algorithm>

namespace orvanta {

void TTrackBar::SetPosition(int pos) {
    // std::clamp needs low <= high, so a range 5..3 pins to 5.
    pos = std::clamp(pos, min_, std::max(min_, max_));
    if (pos == position_)
        return;
    position_ = pos;
    Changed();
    if (OnChange)
        OnChange();
}

} // namespace orvanta
