#pragma once
// A tool button; with a command it shows the command's state and runs it.

#include "platform/components/TCommandLinked.h"

namespace orvanta {

class TPopupMenu;

class TToolButton : public TCommandLinked {
public:
    explicit TToolButton(std::u16string name, TCommand *action = nullptr)
        : TCommandLinked(std::move(name), TComponentKind::ToolButton, action) {}

    /// The drop-down menu of the button, or null.
    TPopupMenu *DropdownMenu = nullptr;
};

} // namespace orvanta
