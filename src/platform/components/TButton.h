#pragma once
// A push button (also the bitmap buttons).

#include "platform/components/TCommandGate.h"
#include "platform/components/TComponent.h"

namespace orvanta {

class TButton : public TComponent {
public:
    explicit TButton(std::u16string name) : TComponent(std::move(name), TComponentKind::Button) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    std::function<void()> OnClick;
    void Click() {
        if (Enabled() && OnClick && CommandAllowed(*this))
            OnClick();
    }

private:
    std::u16string caption_;
};

} // namespace orvanta
