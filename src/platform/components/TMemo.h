#pragma once
// The editor: its lines, the selection (character index and length over the text with one
// character between lines) and the caret at one of its ends, read-only and modified flags, font
// and margin, and the edits the user can undo. A widget applies an edit as one step of its own
// undo history; without a widget the model keeps that history itself.

#include "platform/components/TComponent.h"

#include <string>
#include <vector>

namespace orvanta {

/// One change of the editor's text: `Removed` characters from `Start` replaced by `Inserted`.
struct TMemoEdit {
    int Start = 0;
    int Removed = 0;
    std::u16string Inserted;
    friend bool operator==(const TMemoEdit &, const TMemoEdit &) = default;
};

/// A place in the editor's text: line and column, both from 0.
struct TMemoPos {
    int Line = 0;
    int Col = 0;
    friend bool operator==(const TMemoPos &, const TMemoPos &) = default;
};

class TMemo : public TComponent {
public:
    explicit TMemo(std::u16string name) : TComponent(std::move(name), TComponentKind::Memo) {}

    [[nodiscard]] const std::vector<std::u16string> &Lines() const { return lines_; }
    /// A new text (a file loaded, a template): the undo history starts afresh.
    void SetLines(std::vector<std::u16string> lines) {
        lines_ = std::move(lines);
        ++linesRevision_;
        history_.clear();
        Changed();
        EditStateChanged();
    }
    [[nodiscard]] int LineCount() const { return static_cast<int>(lines_.size()); }
    /// Counts the times the model's own lines were rewritten (not those the widget reported), so
    /// that a widget mirroring a hint or a font leaves a large text alone.
    [[nodiscard]] unsigned long LinesRevision() const { return linesRevision_; }
    /// Character index of the start of line n (from 0); -1 beyond the last line.
    [[nodiscard]] int LineStartIndex(int n) const;
    /// The whole text, one line break between two lines.
    [[nodiscard]] std::u16string Text() const;
    /// Line and column of a character index (an index past the end: the end of the last line).
    [[nodiscard]] TMemoPos PosOfIndex(int index) const;

    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelLength() const { return selLength_; }
    /// The caret stands at the selection's start (a selection made upwards), else at its end.
    [[nodiscard]] bool CaretAtStart() const { return caretAtStart_; }
    [[nodiscard]] int CaretIndex() const {
        return caretAtStart_ ? selStart_ : selStart_ + selLength_;
    }
    [[nodiscard]] TMemoPos CaretPos() const { return PosOfIndex(CaretIndex()); }
    /// A new selection, the caret at its end unless `caretAtStart`; a widget with
    /// OnSelectionChanged mirrors it alone (the executing line moves at every clock).
    void SetSelection(int start, int length, bool caretAtStart = false) {
        if (selStart_ == start && selLength_ == length && caretAtStart_ == caretAtStart)
            return;
        selStart_ = start;
        selLength_ = length;
        caretAtStart_ = caretAtStart;
        if (!OnSelectionChanged)
            Changed();
        else {
            ChangedQuietly();
            OnSelectionChanged();
        }
        EditStateChanged();
    }
    std::function<void()> OnSelectionChanged;
    /// The selection the user made, reported by the widget without calling the listener.
    void ReportSelection(int start, int length, bool caretAtStart = false) {
        selStart_ = start;
        selLength_ = length;
        caretAtStart_ = caretAtStart;
        EditStateChanged();
    }
    /// The selected text.
    [[nodiscard]] std::u16string SelText() const;
    /// Selects the whole text.
    void SelectAll() { SetSelection(0, static_cast<int>(Text().size())); }

    // ---- edits the user can undo --------------------------------------------------------------
    /// Replaces the text by `lines` as one step the user can undo; the view keeps its scroll and
    /// the selection becomes (selStart, selLength). Only the part that differs is rewritten. The
    /// text is marked modified when it changed.
    void EditLines(const std::vector<std::u16string> &lines, int selStart, int selLength);
    /// Replaces the selection by `text` (which may hold line breaks) as one undoable step; the
    /// caret follows the text.
    void ReplaceSelection(const std::u16string &text);
    [[nodiscard]] bool CanUndo() const { return OnUndo ? widgetCanUndo_ : !history_.empty(); }
    /// Takes back the last step (an edit or, in a widget, what the user typed).
    void Undo();
    /// The widget applies an edit as one step of its own undo history, keeping its scroll, and
    /// then selects (selStart, selLength).
    std::function<void(const TMemoEdit &, int selStart, int selLength)> OnEdit;
    /// The widget takes back its last step.
    std::function<void()> OnUndo;
    /// The widget's text after the user typed (its own history holds the step).
    void ReportLines(std::vector<std::u16string> lines) {
        lines_ = std::move(lines);
        ChangedQuietly();
        EditStateChanged();
    }
    /// Whether the widget has a step to take back.
    void ReportUndoAvailable(bool available) {
        widgetCanUndo_ = available;
        EditStateChanged();
    }
    /// Called after the text, the selection, the read-only flag or the undo history changed
    /// (the edit commands follow it).
    std::function<void()> OnEditStateChanged;

    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) {
        Assign(readOnly_, on);
        EditStateChanged();
    }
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
    /// A state the headless history returns to.
    struct Snapshot {
        std::vector<std::u16string> lines;
        int selStart;
        int selLength;
        bool caretAtStart;
        bool modified;
    };
    void EditStateChanged() {
        if (OnEditStateChanged)
            OnEditStateChanged();
    }

    std::vector<std::u16string> lines_;
    unsigned long linesRevision_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool caretAtStart_ = false;
    bool readOnly_ = false;
    bool modified_ = false;
    bool wordWrap_ = false;
    TFont font_;
    int color_ = 0xFFFFFF;
    int leftMargin_ = 0;
    int topLine_ = 0;
    int visibleLineCount_ = 0;
    std::vector<Snapshot> history_;
    bool widgetCanUndo_ = false;
};

/// The text's lines, split at every line break (an empty text is one empty line).
[[nodiscard]] std::vector<std::u16string> SplitMemoText(const std::u16string &text);

} // namespace orvanta
