#pragma once
// A one-line edit box: the text the learner types or the program writes, and its font. The widget
// reports what the learner types without calling the listener back.

#include "platform/components/TComponent.h"

#include <string>

namespace orvanta {

class TEdit : public TComponent {
public:
    explicit TEdit(std::u16string name) : TComponent(std::move(name), TComponentKind::Edit) {}

    [[nodiscard]] const std::u16string &Text() const { return text_; }
    void SetText(const std::u16string &text) { Assign(text_, text); }
    /// The text as the learner left it, reported by the widget.
    void ReportText(const std::u16string &text) { text_ = text; }

    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

private:
    std::u16string text_;
    TFont font_;
};

} // namespace orvanta
