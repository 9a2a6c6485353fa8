#pragma once
// The process-wide editor and grid tool: the user interface's language that other objects read,
// the recent files' text slots, the copy of a grid's selected cells to the clipboard, the
// caret's place in a status bar, and the scrolling to and selecting of a grid row.

#include "platform/Text.h"

#include <array>
#include <string>

namespace orvanta {

class TMemo;
class TStatusBar;
class TStringGrid;

class CToolVcl {
public:
    static constexpr int kSlotKazu = 20;

    [[nodiscard]] Language GetLang() const { return lang_; }
    /// Called by the language switch.
    void SetLang(Language language) { lang_ = language; }
    /// The flag as a number: any non-zero value is English.
    void SetLang(int lang) { lang_ = LanguageOfEngFlag(lang); }

    /// Text slot i (0 to 19): the recent-file menu keeps the full path of its item i there.
    /// Empty outside the slots.
    [[nodiscard]] const std::u16string &GetSlot(int i) const;
    /// Writes slot i; a number outside the slots writes nothing.
    void SetSlot(int i, const std::u16string &text);

    /// Copies the grid's selected cells to the clipboard (a tab between two cells of a row, CR LF
    /// after every row) and returns that text; an empty selection or a refused clipboard shows
    /// its box and returns an empty text.
    std::u16string ToClipboard(const TStringGrid &strGrid);
    /// The editor's caret (line and column from 1) into panel 1 of the status bar.
    void DspCaretPos(const TMemo &memo, TStatusBar &statusBar) const;
    /// A row out of view becomes the top row; -1 for a negative row (nothing moves), else 0.
    int ScrollStrGridToRow(TStringGrid &strGrid, int row);
    /// Columns 1 to 6 of the row become the grid's selection.
    void SelectStrGridRow(TStringGrid &strGrid, int row);

private:
    Language lang_ = Language::Japanese;
    std::array<std::u16string, kSlotKazu> slots_;
};

/// The single editor and grid tool.
extern CToolVcl ToolVcl;

} // namespace orvanta
