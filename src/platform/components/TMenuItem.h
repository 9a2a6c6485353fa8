#pragma once
// A menu item (or a separator, caption "-"); it may carry a command, whose caption, hint,
// short-cut and enabled state then are its own unless a setter gives it other texts.

#include "platform/components/TCommandLinked.h"

#include <vector>

namespace orvanta {

class TMenuItem : public TCommandLinked {
public:
    explicit TMenuItem(std::u16string name, TCommand *action = nullptr)
        : TCommandLinked(std::move(name), TComponentKind::MenuItem, action) {}

    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    /// An item that carries a command shows the command's short-cut and gives it its keys, so
    /// that one key runs one command.
    [[nodiscard]] const std::u16string &ShortCut() const {
        return Action() != nullptr ? Action()->ShortCut() : shortCut_;
    }
    void SetShortCut(const std::u16string &keys) {
        if (Action() != nullptr)
            Action()->SetShortCut(keys);
        else
            Assign(shortCut_, keys);
    }
    [[nodiscard]] bool Checked() const { return checked_; }
    void SetChecked(bool on) { Assign(checked_, on); }
    [[nodiscard]] bool IsSeparator() const { return caption_ == u"-"; }

    /// The sub-items, in menu order (the form owns them).
    std::vector<TMenuItem *> Items;

private:
    std::u16string caption_;
    std::u16string shortCut_;
    bool checked_ = false;
};

} // namespace orvanta
