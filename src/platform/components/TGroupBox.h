#pragma once
// A group box with a caption.

#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

namespace orvanta {

class TGroupBox : public TComponent {
public:
    explicit TGroupBox(std::u16string name)
        : TComponent(std::move(name), TComponentKind::GroupBox) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    /// The background (BGR); kClNone lets the parent's show through.
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }
    /// The caption's font, which the controls inside take unless they have their own.
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

private:
    std::u16string caption_;
    int color_ = kClNone;
    TFont font_;
};

} // namespace orvanta
