#pragma once
// A status bar: its panels' texts, or one simple text across the whole bar while SimplePanel is
// on (a bar without panels always shows its simple text).

#include "platform/components/TComponent.h"

#include <vector>

namespace orvanta {

class TStatusBar : public TComponent {
public:
    explicit TStatusBar(std::u16string name)
        : TComponent(std::move(name), TComponentKind::StatusBar) {}
    /// The text of panel i; empty for a panel that does not exist.
    [[nodiscard]] std::u16string PanelText(int i) const;
    void SetPanelText(int i, const std::u16string &text);
    [[nodiscard]] int PanelCount() const { return static_cast<int>(panels_.size()); }
    void SetPanelCount(int n);
    [[nodiscard]] const std::u16string &SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::u16string &text) { Assign(simpleText_, text); }
    /// Whether the bar shows its simple text instead of its panels.
    [[nodiscard]] bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool on) { Assign(simplePanel_, on); }
    /// Whether the simple text is what the bar shows now.
    [[nodiscard]] bool ShowsSimpleText() const { return simplePanel_ || panels_.empty(); }

private:
    std::vector<std::u16string> panels_;
    std::u16string simpleText_;
    bool simplePanel_ = false;
};

} // namespace orvanta
