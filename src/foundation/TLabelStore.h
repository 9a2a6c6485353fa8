#pragma once
// The label store: every label of the programs taking part in an assembly with its name, line and
// absolute address, and for every source line the label defined on it with its reference count
// and its relative and absolute address. One object, LS, filled once labels and addresses are
// known and emptied at the start and end of every action.

#include "foundation/CheckedTable.h"
#include "foundation/Tool.h"

#include <string>
#include <string_view>

namespace orvanta {

class TLabelStore : public Tool {
public:
    static constexpr int kRows = 355;
    static constexpr int kClearedRows = 350;
    static constexpr int kNameChars = 19;
    static constexpr int kPrgEntries = 10;
    static constexpr int kTotalEntry = 9;

    TLabelStore() = default;

    /// Language from the settings, prepared-list count from the main window, both lists emptied;
    /// the four counters stay (the report gathering zeroes them).
    void ResetMsgAndLang();
    /// ResetMsgAndLang and every table cleared.
    void Reset();
    void ResetAfterAssemble() { Reset(); }

    [[nodiscard]] Language GetLang() const { return LsEngFlag; }
    void SetLang(Language language) { LsEngFlag = language; }
    [[nodiscard]] int GetLineKazu() const { return LineKazu; }

    [[nodiscard]] int GetLabelKazu() const { return LabelKazu.Get(kTotalEntry); }
    int SetLabelKazu(int n);
    [[nodiscard]] int GetLabelKazuOfPrg(int i) const { return LabelKazu.Get(i); }
    [[nodiscard]] const std::u16string &GetLabelName(int i) const { return LabelName.Get(i); }
    [[nodiscard]] int GetLabelAdr(int i) const { return LabelAdr.Get(i); }
    /// The line of label i; entry 0's for an index outside 0 to the total - 1.
    [[nodiscard]] int GetLabelLine(int i) const;
    [[nodiscard]] const std::u16string &GetLineLabel(int line) const { return LineLabel.Get(line); }
    [[nodiscard]] char16_t GetLineLabelMozi(int line, int k) const {
        return LineLabel.Mozi(line, k);
    }
    /// Character k of the line's label := c (a 0 ends the label there).
    void SetLineLabelMozi(int line, int k, char16_t c);
    void SetLabelRefKazu(int line, int n) { LineRefKazu.Set(line, n); }
    [[nodiscard]] int GetLabelRefKazu(int line) const { return LineRefKazu.Get(line); }
    [[nodiscard]] int GetLineRelAdr(int line) const { return LineRelAdr.Get(line); }
    void SetLineRelAdr(int line, int adr) { LineRelAdr.Set(line, adr); }
    /// LineAbAdr of the line := adr; returns adr.
    int SetLabelAbAdr(int line, int adr);
    [[nodiscard]] int GetLineAbAdr(int line) const { return LineAbAdr.Get(line); }

    /// The all-labels list from CS for the programs in use; returns the total.
    int SetAllLabels();
    /// The all-labels list from the store's own per-line labels; the text is not used.
    int SetLabelsFromLines(const std::u16string &unused = u"");
    /// Per-line labels of program i from CS; its label count (0 when not in use).
    int SetLineLabelsOfPrg(int i);
    /// Reference counts and addresses of every labelled line of the programs in use.
    int SetLineValuesOfPrgs();

    // Unreferenced labels and the per-line names (TLabelStore_Unref.cpp)
    /// One warning in the secondary list (WarnKazu + 1) for every line of program i (CS's
    /// START line up to its END line) whose per-line label is referenced nowhere. Returns 0.
    int DspUnrefLabel(int i);
    /// DspUnrefLabel for every program of the file. Returns 0.
    int DspUnrefLabelAllPrg();
    /// The per-line label of the line := name (cut to the row's width).
    void SetLineLabelName(int line, std::u16string_view name) { LineLabel.Set(line, name); }

private:
    [[nodiscard]] static bool IsLabelHead(char16_t c) { return IsAsciiUpper(c); }
    /// Whether the assembler holds a label on the line.
    [[nodiscard]] static bool CsHasLabel(int line);

    int LineKazu = 0;
    Language LsEngFlag = Language::Japanese;
    CheckedTable<int> LabelKazu{u"LabelKazu", kPrgEntries};
    TextRows LabelName{u"LabelName", kRows, kNameChars};
    CheckedTable<int> LabelLine{u"LabelLine", kRows};
    CheckedTable<int> LabelAdr{u"LabelAdr", kRows};
    TextRows LineLabel{u"LineLabel", kRows, kNameChars};
    CheckedTable<int> LineRefKazu{u"LineRefKazu", kRows};
    CheckedTable<int> LineRelAdr{u"LineRelAdr", kRows};
    CheckedTable<int> LineAbAdr{u"LineAbAdr", kRows};
};

/// The single label store.
extern TLabelStore LS;

} // namespace orvanta
