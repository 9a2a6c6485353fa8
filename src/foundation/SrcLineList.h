#pragma once
// The assembler's own text of the lines whose operands it rewrote (the r1,r2 register forms),
// one entry per editor line. The assembly pass fills it with single blanks, the register
// handlers replace entries, and the main window lays the non-blank entries over its display
// copy of the source. The core owns it so that the handlers never reach into the window.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class TSrcLineList {
public:
    /// Empties the list, then one entry " " for each of `lineCount` editor lines.
    void FillBlanks(int lineCount);
    void Clear() { lines_.clear(); }

    [[nodiscard]] int GetCount() const { return static_cast<int>(lines_.size()); }
    [[nodiscard]] bool HasLine(int n) const { return n >= 0 && n < GetCount(); }
    /// Entry n; outside the list an internal error and an empty text.
    [[nodiscard]] const std::u16string &GetLine(int n) const;
    /// Replaces entry n; nothing when the list has no entry n (a pass without editor lines).
    void SetLine(int n, std::u16string_view text);

private:
    std::vector<std::u16string> lines_;
};

/// The single list of rewritten lines of the current assembly.
extern TSrcLineList SrcLineList;

} // namespace orvanta
