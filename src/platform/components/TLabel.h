#pragma once
// A label: its caption and font (colour in BGR).

#include "platform/components/TComponent.h"

namespace orvanta {

class TLabel : public TComponent {
public:
    explicit TLabel(std::u16string name) : TComponent(std::move(name), TComponentKind::Label) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

private:
    std::u16string caption_;
    TFont font_;
};

} // namespace orvanta
