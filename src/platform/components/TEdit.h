#pragma once
// A one-line edit box: the text the learner types or the program writes, its selection, its font,
// how many characters typing may reach, and the learner's events. The widget reports what the
// learner types without calling the listener back.

#include "platform/components/TComponent.h"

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
    void SetMaxLength(int length) { Assign(maxLength_, length); }

    /// The selection: character index and length.
    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelLength() const { return selLength_; }
    void SetSelection(int start, int length) {
        if (selStart_ == start && selLength_ == length)
            return;
        selStart_ = start;
        selLength_ = length;
        Changed();
    }
    void SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }
    /// The selection the learner made, reported by the widget without calling the listener.
    void ReportSelection(int start, int length) {
        selStart_ = start;
        selLength_ = length;
    }

    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { Assign(readOnly_, on); }

    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

    /// The text changed, by the learner or the program.
    std::function<void()> OnChange;
    /// A key released in the edit (virtual key code, TShiftFlag bits).
    std::function<void(int, int)> OnKeyUp;
    /// A mouse button released over the edit.
    std::function<void()> OnMouseUp;
    std::function<void()> OnDblClick;

private:
    std::u16string text_;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool readOnly_ = false;
    TFont font_;
};

} // namespace orvanta
