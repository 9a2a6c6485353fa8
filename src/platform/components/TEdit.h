#pragma once
// A one-line edit box: the text the learner types or the program writes, its font (colour and
// boldness), the most characters it takes, its alignment and background. The widget reports
// what the learner types without calling the listener back.

#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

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
    /// How many characters the learner may type (the program's own texts are not cut); 0 for
    /// no limit.
    [[nodiscard]] int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { Assign(maxLength_, length < 0 ? 0 : length); }
    /// The text's place between the edit's edges.
    [[nodiscard]] TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Assign(alignment_, alignment); }
    /// The background (BGR); kClNone keeps the platform's.
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }

private:
    std::u16string text_;
    TFont font_;
    int maxLength_ = 0;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    int color_ = kClNone;
};

} // namespace orvanta
