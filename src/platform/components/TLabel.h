#pragma once
// A label: its caption, font (colour in BGR), alignment, wrapping and background.

#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

namespace orvanta {

class TLabel : public TComponent {
public:
    explicit TLabel(std::u16string name) : TComponent(std::move(name), TComponentKind::Label) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }
    /// The caption's place between the label's edges.
    [[nodiscard]] TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Assign(alignment_, alignment); }
    /// Whether a caption longer than the label's width continues on the next line.
    [[nodiscard]] bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on) { Assign(wordWrap_, on); }
    /// The background (BGR); kClNone lets the parent's show through.
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }

private:
    std::u16string caption_;
    TFont font_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool wordWrap_ = false;
    int color_ = kClNone;
};

} // namespace orvanta
