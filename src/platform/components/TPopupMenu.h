#pragma once
// A pop-up menu: its items in order (the form owns them).

#include "platform/components/TMenuItem.h"

#include <vector>

namespace orvanta {

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(std::u16string name)
        : TComponent(std::move(name), TComponentKind::PopupMenu) {}
    std::vector<TMenuItem *> Items;
};

} // namespace orvanta
