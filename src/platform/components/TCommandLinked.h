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
    /// Links the component to a command (the window's start-up wiring); before any widget
    /// mirrors it.
    void SetAction(TCommand *action) { Assign(action_, action); }
    [[nodiscard]] bool Enabled() const override {
        return action_ != nullptr ? action_->Enabled() && ownEnabled_ : TComponent::Enabled();
    }
    /// The component's own flag beside its command's: it is enabled only while both are (the
    /// save button follows the editor's changes, the save command stays open).
    void SetOwnEnabled(bool on) { Assign(ownEnabled_, on); }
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
            if (ownEnabled_)
                (void)action_->Execute();
            return;
        }
        if (Enabled() && OnClick && CommandAllowed(*this))
            OnClick();
    }

protected:
    TCommandLinked(std::u16string name, TComponentKind kind, TCommand *action)
        : TComponent(std::move(name), kind), action_(action) {}

private:
    TCommand *action_;
    bool ownEnabled_ = true;
};

} // namespace orvanta
