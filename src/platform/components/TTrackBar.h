#pragma once
// The clock-speed track bar: range, position, selection range and step sizes.

#include "platform/components/TComponent.h"

namespace orvanta {

class TTrackBar : public TComponent {
public:
    explicit TTrackBar(std::u16string name)
        : TComponent(std::move(name), TComponentKind::TrackBar) {}
    [[nodiscard]] int Min() const { return min_; }
    [[nodiscard]] int Max() const { return max_; }
    void SetRange(int min, int max) {
        min_ = min;
        max_ = max;
        Changed();
    }
    [[nodiscard]] int Position() const { return position_; }
    /// Sets the position (kept within Min..Max) and runs OnChange when it moved.
    void SetPosition(int pos);
    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelEnd() const { return selEnd_; }
    void SetSelStart(int v) { Assign(selStart_, v); }
    void SetSelEnd(int v) { Assign(selEnd_, v); }
    [[nodiscard]] int LineSize() const { return lineSize_; }
    void SetLineSize(int v) { Assign(lineSize_, v); }
    [[nodiscard]] int PageSize() const { return pageSize_; }
    void SetPageSize(int v) { Assign(pageSize_, v); }
    /// The user (or a setter) moved the position.
    std::function<void()> OnChange;

private:
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int lineSize_ = 1;
    int pageSize_ = 2;
};

} // namespace orvanta
