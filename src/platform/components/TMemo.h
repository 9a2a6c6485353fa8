#pragma once
// The editor: its lines, the selection (character index and length over the text with one
// character between lines), read-only and modified flags, font and margin.

#include "platform/components/TComponent.h"

#include <string>
#include <vector>

namespace orvanta {

class TMemo : public TComponent {
public:
    explicit TMemo(std::u16string name) : TComponent(std::move(name), TComponentKind::Memo) {}

    [[nodiscard]] const std::vector<std::u16string> &Lines() const { return lines_; }
    void SetLines(std::vector<std::u16string> lines) {
        lines_ = std::move(lines);
        Changed();
    }
    [[nodiscard]] int LineCount() const { return static_cast<int>(lines_.size()); }
    /// Character index of the start of line n (from 0); -1 beyond the last line.
    [[nodiscard]] int LineStartIndex(int n) const;

    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelLength() const { return selLength_; }
    /// A new selection; a widget with OnSelectionChanged mirrors it alone (the executing line
    /// moves at every clock).
    void SetSelection(int start, int length) {
        if (selStart_ == start && selLength_ == length)
            return;
        selStart_ = start;
        selLength_ = length;
        if (!OnSelectionChanged) {
            Changed();
            return;
        }
        ChangedQuietly();
        OnSelectionChanged();
    }
    std::function<void()> OnSelectionChanged;
    /// The selection the user made, reported by the widget without calling the listener.
    void ReportSelection(int start, int length) {
        selStart_ = start;
        selLength_ = length;
    }

    /// Replaces the text by `lines` as one step the user can undo; the view keeps its scroll and
    /// the selection becomes (selStart, selLength). The text is marked modified when it changed.
    void EditLines(const std::vector<std::u16string> &lines, int selStart, int selLength);

    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { Assign(readOnly_, on); }
    [[nodiscard]] bool Modified() const { return modified_; }
    void SetModified(bool on) { Assign(modified_, on); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }
    /// Long lines continue on the next screen line (a dialog's guide text); the editor keeps
    /// each line on one.
    [[nodiscard]] bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on) { Assign(wordWrap_, on); }
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }
    [[nodiscard]] int LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(int pixels) { Assign(leftMargin_, pixels); }

    /// The first line the widget shows (from 0) and how many lines it shows, reported after
    /// every scroll and resize.
    [[nodiscard]] int TopLine() const { return topLine_; }
    [[nodiscard]] int VisibleLineCount() const { return visibleLineCount_; }
    void ReportView(int topLine, int lineCount) {
        topLine_ = topLine;
        visibleLineCount_ = lineCount;
    }

    /// The user's events, as the widget reports them: keys (virtual key code, TShiftFlag bits),
    /// a double click, a press of a mouse button, a click, the mouse entering, the window
    /// activated by a click into the editor.
    std::function<void(int, int)> OnKeyDown;
    std::function<void(int, int)> OnKeyUp;
    std::function<void()> OnDblClick;
    std::function<void()> OnMouseDown;
    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseActivate;

private:
    std::vector<std::u16string> lines_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool readOnly_ = false;
    bool modified_ = false;
    bool wordWrap_ = false;
    TFont font_;
    int color_ = 0xFFFFFF;
    int leftMargin_ = 0;
    int topLine_ = 0;
    int visibleLineCount_ = 0;
};

} // namespace orvanta
