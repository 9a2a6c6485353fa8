#pragma once
// A push button (also the bitmap buttons).

#include "platform/components/TCommandGate.h"
#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

namespace orvanta {

class TButton : public TComponent {
public:
    explicit TButton(std::u16string name) : TComponent(std::move(name), TComponentKind::Button) {}
    /// The caption with "&" before the access key (Alt and the key press the button).
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    std::function<void()> OnClick;
    void Click() {
        // The form takes the button's modal result first, so that OnClick may still change it.
        if (Enabled() && modalResult_ != TModalResult::mrNone && OnModalResult)
            OnModalResult(modalResult_);
        if (Enabled() && OnClick && CommandAllowed(*this))
            OnClick();
    }

    /// The button Enter presses in its form.
    [[nodiscard]] bool Default() const { return default_; }
    void SetDefault(bool on) { Assign(default_, on); }
    /// The button Esc presses in its form.
    [[nodiscard]] bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { Assign(cancel_, on); }
    /// What a click makes the form's modal result (mrNone: the click alone).
    [[nodiscard]] TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { Assign(modalResult_, result); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

    /// Set by the form the button belongs to: receives the modal result of a click.
    std::function<void(TModalResult)> OnModalResult;

private:
    std::u16string caption_;
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = TModalResult::mrNone;
    TFont font_;
};

} // namespace orvanta
