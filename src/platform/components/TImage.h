#pragma once
// A picture on a form: one of the desktop's own pictures (the icons of a message box, the
// program's icon), fitted into the control as the design asks: shrunk or stretched to its size,
// keeping its proportions, centred.

#include "platform/components/TComponent.h"

namespace orvanta {

/// The pictures a form shows without a file of its own.
enum class TPicture { None, Information, Warning, Error, Application };

class TImage : public TComponent {
public:
    explicit TImage(std::u16string name) : TComponent(std::move(name), TComponentKind::Image) {}

    [[nodiscard]] TPicture Picture() const { return picture_; }
    void SetPicture(TPicture picture) { Assign(picture_, picture); }
    /// The picture takes the control's size (else it keeps its own, cut at the edges).
    [[nodiscard]] bool Stretch() const { return stretch_; }
    void SetStretch(bool on) { Assign(stretch_, on); }
    /// A fitted picture keeps its proportions.
    [[nodiscard]] bool Proportional() const { return proportional_; }
    void SetProportional(bool on) { Assign(proportional_, on); }
    /// The picture stands in the middle of the control (else at its top left).
    [[nodiscard]] bool Center() const { return center_; }
    void SetCenter(bool on) { Assign(center_, on); }

private:
    TPicture picture_ = TPicture::None;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
};

} // namespace orvanta
