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
    /// Off: the items' captions show as they stand, an "&" marking no hot key (file paths).
    bool AutoHotkeys = true;
};

} // namespace orvanta
