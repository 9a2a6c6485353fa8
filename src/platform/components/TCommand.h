#pragma once
// One command of the window: the menu items and tool buttons that carry it share its caption,
// hint, short-cut and enabled state, so a disabled command's short-cut does nothing either.

#include "platform/components/TCommandGate.h"
#include "platform/components/TComponent.h"

namespace orvanta {

class TCommand : public TComponent {
public:
    explicit TCommand(std::u16string name) : TComponent(std::move(name), TComponentKind::Command) {}

    /// The caption with "&" before the access key, as written.
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    /// "Ctrl+Shift+S" and the like; empty for none.
    [[nodiscard]] const std::u16string &ShortCut() const { return shortCut_; }
    void SetShortCut(const std::u16string &keys) { Assign(shortCut_, keys); }
    [[nodiscard]] bool Checked() const { return checked_; }
    void SetChecked(bool on) { Assign(checked_, on); }

    /// The handler the command runs; nothing happens while the command is disabled.
    std::function<void()> OnExecute;
    /// Runs the handler when enabled; false when refused.
    bool Execute() {
        if (!Enabled() || !OnExecute || !CommandAllowed(*this))
            return false;
        OnExecute();
        return true;
    }

private:
    std::u16string caption_;
    std::u16string shortCut_;
    bool checked_ = false;
};

} // namespace orvanta
