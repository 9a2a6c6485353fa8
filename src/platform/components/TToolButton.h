#pragma once
// A tool button; with a command it shows the command's state and runs it.

#include "platform/components/TCommand.h"

namespace orvanta {

class TPopupMenu;

class TToolButton : public TComponent {
public:
    explicit TToolButton(std::u16string name, TCommand *action = nullptr)
        : TComponent(std::move(name), TComponentKind::ToolButton), action_(action) {}

    [[nodiscard]] TCommand *Action() const { return action_; }
    [[nodiscard]] bool Enabled() const override {
        return action_ != nullptr ? action_->Enabled() : TComponent::Enabled();
    }
    void SetEnabled(bool on) override {
        if (action_ != nullptr)
            action_->SetEnabled(on);
        else
            TComponent::SetEnabled(on);
    }
    /// The drop-down menu of the button, or null.
    TPopupMenu *DropdownMenu = nullptr;
    std::function<void()> OnClick;
    void Click() {
        if (action_ != nullptr) {
            (void)action_->Execute();
            return;
        }
        if (Enabled() && OnClick)
            OnClick();
    }

private:
    TCommand *action_;
};

} // namespace orvanta
