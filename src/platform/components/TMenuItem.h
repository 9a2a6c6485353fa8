#pragma once
// A menu item (or a separator, caption "-"); it may carry a command, whose caption, hint,
// short-cut and enabled state then are its own unless a setter gives it other texts.

#include "platform/components/TCommand.h"

#include <vector>

namespace orvanta {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(std::u16string name, TCommand *action = nullptr)
        : TComponent(std::move(name), TComponentKind::MenuItem), action_(action) {}

    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] const std::u16string &ShortCut() const { return shortCut_; }
    void SetShortCut(const std::u16string &keys) { Assign(shortCut_, keys); }
    [[nodiscard]] bool Checked() const { return checked_; }
    void SetChecked(bool on) { Assign(checked_, on); }
    [[nodiscard]] bool IsSeparator() const { return caption_ == u"-"; }

    /// The command the item carries, or null.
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
    /// The sub-items, in menu order (the form owns them).
    std::vector<TMenuItem *> Items;

    /// The click handler of an item without a command.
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

private:
    TCommand *action_;
    std::u16string caption_;
    std::u16string shortCut_;
    bool checked_ = false;
};

} // namespace orvanta
