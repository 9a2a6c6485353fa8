#pragma once
// The application's current hint: the hint of the control or menu item under the mouse, as the
// widget layer reports it. A change runs OnHint (the main window puts the long part into its
// second status bar) and then hands the long part to every shown form (`TForm::OnShowHint`), so
// a dialog with a status bar of its own explains the control under the mouse there too.

#include <functional>
#include <string>
#include <string_view>

namespace orvanta {

/// The part of a hint before its "|" (the tooltip); the whole hint when it has no "|".
[[nodiscard]] std::u16string GetShortHint(std::u16string_view hint);
/// The part of a hint after its first "|" (the status bar's text); the whole hint when it has
/// no "|".
[[nodiscard]] std::u16string GetLongHint(std::u16string_view hint);

class TApplication {
public:
    [[nodiscard]] const std::u16string &Hint() const { return hint_; }
    /// A new current hint: when it differs from the last one, OnHint runs, then every shown
    /// form's OnShowHint with the long part.
    void SetHint(const std::u16string &hint);
    /// The main window's hint event.
    std::function<void()> OnHint;

private:
    std::u16string hint_;
};

/// The one application object.
[[nodiscard]] TApplication &Application();

} // namespace orvanta
