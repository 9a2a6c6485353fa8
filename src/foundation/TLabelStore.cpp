/*
 * Fills and clears labels kept in two shapes: a dense list numbered across programs, and rows
 * indexed by source line. The fills over several programs go through ForEachPrgInUse and
 * VisitLabelLines, so programs out of use and lines without a label add nothing. CS supplies the
 * texts, relative addresses and reference counts, BD the line ranges. Rows that a fill skips keep
 * what they held, so an assembly should start from Reset.
 */
#include "foundation/TLabelStore.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <algorithm>

namespace orvanta {

TLabelStore LS;

namespace {

/// The line range of program i as the source store holds it, kept within the tables.
struct LineRange {
    int first;
    int end;
};

LineRange LinesOfPrg(int i) {
    return {std::max(BD.GetStartLine(i), 0), std::min(BD.GetEndLine(i), TLabelStore::kClearedRows)};
}

/// The programs of the file, as many as the store's tables can name.
int PrgCount() {
    // Entry 9 of LabelKazu holds the total, so only programs 0 to 8 can have a count of their own;
    // a tenth would write over the total.
    return std::min(BD.GetPrgKazuInFile(), TLabelStore::kTotalEntry);
}

/// Calls each(prg) for every program of the file that takes part in the assembly.
template <class Each> void ForEachPrgInUse(Each each) {
    for (int prg = 0; prg < PrgCount(); ++prg) {
        if (BDG.GetPrgInUse(prg))
            each(prg);
    }
}

/// Calls visit(line) for the lines of program prg that hasLabel(line) accepts, at most `room`
/// of them; returns how many it visited.
template <class HasLabel, class Visit>
int VisitLabelLines(int prg, int room, HasLabel hasLabel, Visit visit) {
    int count = 0;
    const LineRange r = LinesOfPrg(prg);
    // Only accepted lines use up room, and a room of 0 ends the walk before the first line.
    for (int line = r.first; line < r.end && count < room; ++line) {
        if (!hasLabel(line))
            continue;
        visit(line);
        ++count;
    }
    return count;
}

} // namespace

void TLabelStore::ResetMsgAndLang() {
    LsEngFlag = BDG.GetLang();
    LineKazu = Current<MainFormHost>().GetPreparedLineCount();
    MainMsgList.clear();
    SubMsgList.clear();
}

void TLabelStore::Reset() {
    ResetMsgAndLang();
    LabelName.Fill(u"", kClearedRows);
    LineLabel.Fill(u"", kClearedRows);
    for (auto *table : {&LabelLine, &LabelAdr, &LineRefKazu, &LineRelAdr, &LineAbAdr}) {
        table->Reset(kClearedRows);
    }
    LabelKazu.Reset(6);
    // With the total at 0, GetLabelLine answers with entry 0 for every index until the next fill.
    LabelKazu.Set(kTotalEntry, 0);
}

int TLabelStore::SetLabelKazu(int n) {
    LabelKazu.Set(kTotalEntry, n);
    return n;
}

int TLabelStore::GetLabelLine(int i) const {
    return LabelLine.Get(i >= 0 && i < GetLabelKazu() ? i : 0);
}

void TLabelStore::SetLineLabelMozi(int line, int k, char16_t c) {
    // Position 19 is let through so that a closing 0 may follow a label of full width.
    if (k < 0 || k > kNameChars || !LineLabel.Has(line)) {
        ReportInternalError(u"Prg Error: LS::SetLineLabelMozi(" + IntToU16(line) + u", " +
                            IntToU16(k) + u")");
        return;
    }
    std::u16string label = LineLabel.Get(line);
    const auto at = static_cast<std::size_t>(k);
    // With "ABC", a 0 at position 1 leaves "A" and a D at 3 gives "ABCD"; a character at 5 changes
    // nothing, since no gap is filled.
    if (at < label.size()) {
        if (c == u'\0') {
            label.resize(at);
        } else {
            label[at] = c;
        }
    } else if (at == label.size() && c != u'\0') {
        label.push_back(c);
    }
    LineLabel.Set(line, label);
}

int TLabelStore::SetLabelAbAdr(int line, int adr) {
    LineAbAdr.Set(line, adr);
    return adr;
}

bool TLabelStore::CsHasLabel(int line) {
    return IsLabelHead(CS.GetLabelMozi(line, 0));
}

int TLabelStore::SetAllLabels() {
    int total = 0;
    ForEachPrgInUse([&](int prg) {
        // Numbering runs on across programs: 3 labels in program 0 and 2 in program 2 take entries
        // 0 to 2 and 3 to 4. The room is worked out before the walk, so raising total inside it
        // does not shrink the room a second time.
        LabelKazu.Set(prg, VisitLabelLines(prg, kRows - total, CsHasLabel, [&](int k) {
                          LabelName.Set(total, CS.GetLabelStr(k));
                          LineLabel.Set(k, CS.GetLabelStr(k));
                          LabelLine.Set(total, k);
                          LabelAdr.Set(total, CS.GetLabelAbAdr(k));
                          LineRelAdr.Set(k, CS.GetLabelRelAdr(k));
                          LineRefKazu.Set(k, CS.GetRefKazuAtLine(k));
                          ++total;
                      }));
    });
    LabelKazu.Set(kTotalEntry, total);
    return total;
}

// Needs the per-line labels to be in place already. It renews names, lines and counts, but leaves
// LabelAdr and the per-line values alone.
int TLabelStore::SetLabelsFromLines(const std::u16string & /*unused*/) {
    int total = 0;
    const auto hasLabel = [this](int line) { return IsLabelHead(LineLabel.Mozi(line, 0)); };
    ForEachPrgInUse([&](int prg) {
        LabelKazu.Set(prg, VisitLabelLines(prg, kRows - total, hasLabel, [&](int k) {
                          LabelName.Set(total, LineLabel.Get(k));
                          LabelLine.Set(total, k);
                          ++total;
                      }));
    });
    LabelKazu.Set(kTotalEntry, total);
    return total;
}

// A program out of use gets a stored count of 0, but its rows are not emptied. The total entry is
// not touched.
int TLabelStore::SetLineLabelsOfPrg(int i) {
    int count = 0;
    if (BDG.GetPrgInUse(i)) {
        count = VisitLabelLines(i, kRows, CsHasLabel, [&](int line) {
            LineLabel.Set(line, CS.GetLabelStr(line));
            LineRelAdr.Set(line, CS.GetLabelRelAdr(line));
            LineRefKazu.Set(line, CS.GetRefKazuAtLine(line));
        });
    }
    LabelKazu.Set(i, count);
    return count;
}

int TLabelStore::SetLineValuesOfPrgs() {
    int count = 0;
    ForEachPrgInUse([&](int prg) {
        count += VisitLabelLines(prg, kRows, CsHasLabel, [&](int line) {
            LineRefKazu.Set(line, CS.GetRefKazuAtLine(line));
            // Absolute addresses come from BD here, so they must be set there before this runs.
            LineAbAdr.Set(line, BD.GetAbAdrAtLine(line));
            LineRelAdr.Set(line, CS.GetLabelRelAdr(line));
        });
    });
    return count;
}

} // namespace orvanta
