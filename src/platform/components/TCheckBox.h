/*
 * Holds a check box's state for a widget to mirror; each setter goes through Assign, so a new
 * value raises Revision and runs OnChanged.
 */
#pragma once
// A check box: caption, tick and font.

#include "platform/components/TComponent.h"

namespace orvanta {

class TCheckBox : public TComponent {
public:
    explicit TCheckBox(std::u16string name)
        : TComponent(std::move(name), TComponentKind::CheckBox) {}
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] bool Checked() const { return checked_; }
    // Setting the present tick again stops in Assign, so OnChanged does not run.
    void SetChecked(bool on) { Assign(checked_, on); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

private:
    std::u16string caption_;
    bool checked_ = false;
    TFont font_;
};

} // namespace orvanta
