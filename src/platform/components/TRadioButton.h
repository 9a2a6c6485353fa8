#pragma once
// A radio button. The buttons that lie on the same parent form one group: checking one unchecks
// the others (the form they belong to does that). Checking a button, by the user or by the
// program, runs its OnClick; a mouse press on it runs OnMouseDown first.

#include "platform/components/TComponent.h"

namespace orvanta {

class TRadioButton : public TComponent {
public:
    explicit TRadioButton(std::u16string name)
        : TComponent(std::move(name), TComponentKind::RadioButton) {}

    /// The caption with "&" before the access key.
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

    [[nodiscard]] bool Checked() const { return checked_; }
    /// Checking unchecks the group's other buttons and runs OnClick; unchecking runs nothing.
    void SetChecked(bool on) {
        if (checked_ == on)
            return;
        checked_ = on;
        if (on && OnGroupChecked)
            OnGroupChecked(*this);
        Changed();
        if (on && OnClick)
            OnClick();
    }

    /// The user's click: the button becomes the checked one of its group.
    void Click() {
        if (Enabled())
            SetChecked(true);
    }
    /// The user pressed a mouse button on it (before the click).
    void MouseDown() {
        if (Enabled() && OnMouseDown)
            OnMouseDown();
    }

    std::function<void()> OnClick;
    std::function<void()> OnMouseDown;
    /// Set by the form the button belongs to: unchecks the other buttons of the same parent.
    std::function<void(TRadioButton &)> OnGroupChecked;

private:
    std::u16string caption_;
    TFont font_;
    bool checked_ = false;
};

} // namespace orvanta
