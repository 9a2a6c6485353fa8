#pragma once
// A label: its caption, font (colour in BGR), alignment, wrapping or shrinking, and background; a
// label that serves as a link also has a pointer of its own and hears the mouse come, go and click.

#include "platform/components/TCommandGate.h"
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
    /// Whether a caption wider than the label, or of several lines taller than it, shows whole
    /// in a smaller font rather than cut at the label's edge.
    [[nodiscard]] bool ShrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool on) { Assign(shrinkToFit_, on); }
    /// The background (BGR); kClNone lets the parent's show through.
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }
    /// The mouse pointer while it is over the label.
    [[nodiscard]] TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { Assign(cursor_, cursor); }

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    /// The user's click on the label.
    void Click() {
        if (Enabled() && OnClick && CommandAllowed(*this))
            OnClick();
    }
    void MouseEnter() {
        if (OnMouseEnter)
            OnMouseEnter();
    }
    void MouseLeave() {
        if (OnMouseLeave)
            OnMouseLeave();
    }

private:
    std::u16string caption_;
    TFont font_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool wordWrap_ = false;
    bool shrinkToFit_ = false;
    int color_ = kClNone;
    TCursor cursor_ = TCursor::crDefault;
};

} // namespace orvanta
