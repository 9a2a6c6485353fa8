#pragma once
// A group box with a caption.

#include "platform/components/TComponent.h"

namespace orvanta {

class TGroupBox : public TComponent {
public:
    explicit TGroupBox(std::u16string name)
        : TComponent(std::move(name), TComponentKind::GroupBox) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }

private:
    std::u16string caption_;
};

} // namespace orvanta
