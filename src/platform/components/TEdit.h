#pragma once
// A one-line edit box: the text the learner types or the program writes, its font and colours,
// the text's place, how many characters typing may reach, whether typed keys must be digits, the
// selection, and the learner's events. The widget reports what the learner types and selects
// without calling the listener back; a change of the text, by either, runs OnChange.

#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"

#include <functional>
#include <string>

namespace orvanta {

class TEdit : public TComponent {
public:
    explicit TEdit(std::u16string name) : TComponent(std::move(name), TComponentKind::Edit) {}

    [[nodiscard]] const std::u16string &Text() const { return text_; }
    /// The program's text: the selection is dropped, OnChange runs when the text differs.
    void SetText(const std::u16string &text) {
        if (text_ == text)
            return;
        text_ = text;
        selStart_ = 0;
        selLength_ = 0;
        Changed();
        if (OnChange)
            OnChange();
    }
    /// The text as the learner left it, reported by the widget; OnChange runs.
    void ReportText(const std::u16string &text) {
        if (text_ == text)
            return;
        text_ = text;
        if (OnChange)
            OnChange();
    }

    /// The most characters typing may reach; 0 for no limit. A longer text the program writes
    /// stays whole: only the learner's typing is held back.
    [[nodiscard]] int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { Assign(maxLength_, length < 0 ? 0 : length); }
    /// Typed keys other than digits are refused; what the program writes (or a paste) is not
    /// filtered.
    [[nodiscard]] bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool on) { Assign(numbersOnly_, on); }
    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { Assign(readOnly_, on); }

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

    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }
    /// The text's place between the edit's edges.
    [[nodiscard]] TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Assign(alignment_, alignment); }
    /// The background (BGR); kClNone keeps the platform's.
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }

    /// The text changed, by the learner or the program.
    std::function<void()> OnChange;
    /// A key released in the edit (virtual key code, TShiftFlag bits).
    std::function<void(int, int)> OnKeyUp;
    /// A mouse button pressed on the box, released over it, and a double click.
    std::function<void()> OnMouseDown;
    std::function<void()> OnMouseUp;
    std::function<void()> OnDblClick;

private:
    std::u16string text_;
    TFont font_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    int color_ = kClNone;
    int maxLength_ = 0;
    bool numbersOnly_ = false;
    bool readOnly_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
    unsigned long selectionRequests_ = 0;
};

} // namespace orvanta
