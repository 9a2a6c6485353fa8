#pragma once
// A panel: it takes its room from its parent by its alignment, in the order the panels were made.

#include "platform/components/TComponent.h"

namespace orvanta {

class TPanel : public TComponent {
public:
    explicit TPanel(std::u16string name) : TComponent(std::move(name), TComponentKind::Panel) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }

private:
    std::u16string caption_;
    int color_ = 0xF0F0F0;
};

} // namespace orvanta
