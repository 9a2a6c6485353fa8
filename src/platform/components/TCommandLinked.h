#pragma once
// What a menu item and a tool button share: either may carry a command, which then decides the
// enabled state and what a click does; without one the component keeps its own state and OnClick.

#include "platform/components/TCommand.h"

#include <functional>

namespace orvanta {

class TCommandLinked : public TComponent {
public:
    /// The command the component carries, or null.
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

    /// The click handler of a component without a command.
    std::function<void()> OnClick;
    /// What a click does: the command's handler when it carries one, else OnClick.
    void Click() {
        if (action_ != nullptr) {
            (void)action_->Execute();
            return;
        }
        if (Enabled() && OnClick)
            OnClick();
    }

protected:
    TCommandLinked(std::u16string name, TComponentKind kind, TCommand *action)
        : TComponent(std::move(name), kind), action_(action) {}

private:
    TCommand *action_;
};

} // namespace orvanta
