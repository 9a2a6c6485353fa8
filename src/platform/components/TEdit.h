#pragma once
// A one-line edit box: the text the learner types or the program writes, its font, the text's
// place, the most characters it takes, whether typed keys must be digits, and the selected part.
// The widget reports what the learner types and selects without calling the listener back; a
// change of the text, by either, runs OnChange.

#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

#include <string>

namespace orvanta {

class TEdit : public TComponent {
public:
    explicit TEdit(std::u16string name) : TComponent(std::move(name), TComponentKind::Edit) {}

    [[nodiscard]] const std::u16string &Text() const { return text_; }
    void SetText(const std::u16string &text) {
        if (text_ == text)
            return;
        text_ = text;
        Changed();
        if (OnChange)
            OnChange();
    }
    /// The text as the learner left it, reported by the widget.
    void ReportText(const std::u16string &text) {
        if (text_ == text)
            return;
        text_ = text;
        if (OnChange)
            OnChange();
    }
    /// The text changed, typed or written by the program.
    std::function<void()> OnChange;

    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }
    [[nodiscard]] TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Assign(alignment_, alignment); }
    /// The most characters the learner may type; 0 for no limit.
    [[nodiscard]] int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { Assign(maxLength_, length); }
    /// Typed keys other than digits are refused; what the program writes (or a paste) is not
    /// filtered.
    [[nodiscard]] bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool on) { Assign(numbersOnly_, on); }

    /// The selected characters, from SelStart.
    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelLength() const { return selLength_; }
    void SetSelection(int start, int length) {
        selStart_ = start;
        selLength_ = length;
        ++selectionRequests_;
        Changed();
    }
    void SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }
    /// The selection the learner made, reported by the widget.
    void ReportSelection(int start, int length) {
        selStart_ = start;
        selLength_ = length;
    }
    /// Counts the program's selections, so that a widget applies each once.
    [[nodiscard]] unsigned long SelectionRequests() const { return selectionRequests_; }

    /// A mouse button pressed on the box, and a double click.
    std::function<void()> OnMouseDown;
    std::function<void()> OnDblClick;

private:
    std::u16string text_;
    TFont font_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    int maxLength_ = 0;
    bool numbersOnly_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
    unsigned long selectionRequests_ = 0;
};

} // namespace orvanta
