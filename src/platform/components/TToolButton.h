#pragma once
// A tool button; with a command it shows the command's state and runs it. Its caption is the
// label it shows in place of an icon.

#include "platform/components/TCommandLinked.h"

namespace orvanta {

class TPopupMenu;

class TToolButton : public TCommandLinked {
public:
    explicit TToolButton(std::u16string name, TCommand *action = nullptr)
        : TCommandLinked(std::move(name), TComponentKind::ToolButton, action) {}

    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }

    /// The drop-down menu of the button, or null.
    TPopupMenu *DropdownMenu = nullptr;

private:
    std::u16string caption_;
};

} // namespace orvanta
