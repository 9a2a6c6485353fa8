#pragma once
// A picture on a form (a program icon, a box's sign): which picture, and the clicks on it.

#include "platform/components/TCommandGate.h"
#include "platform/components/TComponent.h"

#include <string>

namespace orvanta {

class TImage : public TComponent {
public:
    explicit TImage(std::u16string name) : TComponent(std::move(name), TComponentKind::Image) {}
    /// The picture's name; the widget layer draws the picture of that name at the control's
    /// size ("ProgramIcon": the program's icon). Empty: nothing is drawn.
    [[nodiscard]] const std::u16string &Picture() const { return picture_; }
    void SetPicture(const std::u16string &name) { Assign(picture_, name); }

    std::function<void()> OnDblClick;
    /// The user's double click on the picture.
    void DblClick() {
        if (Enabled() && OnDblClick && CommandAllowed(*this))
            OnDblClick();
    }

private:
    std::u16string picture_;
};

} // namespace orvanta
