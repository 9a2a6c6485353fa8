// The display copies of the source lines that a pass without errors leaves: the frame checker's
// lines cut to what the assembler kept, the assembler's lines without blanks before commas and
// with its rewritten operands, those laid over the editor's own characters, and the tables that
// say where each line's code starts in the editor text.

#include "foundation/SrcLineList.h"
#include "foundation/StrTool.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace {

/// The lines of the frame checker and of the assembler are compared on their first characters.
constexpr std::size_t kCompareWidth = 105;
/// The merge reads at most the first 101 characters of an editor line.
constexpr std::size_t kMergeEditorLast = 101;
constexpr std::size_t kMergeCodeLast = 100;

/// B cut where A's characters, in order, end in it (blanks and tabs of B skipped between them);
/// B whole when a character of A is missing.
std::u16string AlignLine(std::u16string_view a, std::u16string_view b) {
    a = a.substr(0, std::min(a.size(), kCompareWidth));
    b = b.substr(0, std::min(b.size(), kCompareWidth));
    std::size_t j = 0;
    std::size_t k = 0;
    while (j < a.size() && k < b.size()) {
        if (a[j] == b[k]) {
            ++j;
            ++k;
        } else if (IsBlankOrTab(b[k])) {
            ++k;
        } else {
            break;
        }
    }
    if (j == a.size())
        b = b.substr(0, k);
    return TrimRightBlanks(b);
}

std::u16string DropBlanksBeforeCommas(const std::u16string &line) {
    std::u16string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const char16_t c = line[i];
        if (c == u'\'') {
            // A character constant goes over unchanged, its closing apostrophe included.
            TStrTool scan;
            scan.MoziConstStart = static_cast<int>(i);
            const auto end = std::min(
                line.size(), static_cast<std::size_t>(std::max(scan.ScanMoziConst(line), 0)));
            out.append(line, i, std::max(end, i + 1) - i);
            i = std::max(end, i + 1);
            continue;
        }
        if (!(c == u' ' && i + 1 < line.size() && line[i + 1] == u',')) {
            out.push_back(c);
        }
        ++i;
    }
    return TrimRightBlanks(out);
}

/// The editor line's characters along the code line: tabs shown as blanks, line ends skipped,
/// characters the code line lacks (a comment's) taken from the editor line in between.
std::u16string MergeLine(std::u16string_view s, std::u16string_view t) {
    std::u16string o;
    std::size_t k = 0;
    std::size_t l = 0;
    while (l < t.size() && l <= kMergeCodeLast && k < kMergeEditorLast) {
        if (k < s.size() && s[k] == t[l]) {
            o.push_back(s[k]);
            ++k;
            ++l;
        } else if (t[l] == u' ' && k < s.size() && s[k] == u'\t') {
            o.push_back(u' ');
            ++k;
            ++l;
        } else if (t[l] == u'\r' || t[l] == u'\n') {
            ++l;
        } else if (k < s.size()) {
            o.push_back(s[k]);
            ++k;
        } else {
            break; // the editor line ended first
        }
    }
    return TrimRightBlanks(o);
}

} // namespace

void TMainForm::EnsureLineLists() {
    for (std::unique_ptr<LineList> *list :
         {&TpoLineList, &BdLineList, &DspLineList, &MergedLineList}) {
        if (!*list)
            *list = std::make_unique<LineList>();
    }
}

int TMainForm::AlignStlSrcForDsp() {
    if (!BdLineList || !TpoLineList)
        return 0;
    const std::size_t n = std::min(BdLineList->size(), TpoLineList->size());
    for (std::size_t i = 0; i < n; ++i)
        (*TpoLineList)[i] = AlignLine((*BdLineList)[i], (*TpoLineList)[i]);
    return 0;
}

int TMainForm::RemoveBlankBeforeCommaStl(const LineList &source, LineList &destination) {
    destination.clear();
    for (const std::u16string &line : source)
        destination.push_back(DropBlanksBeforeCommas(line));
    return 0;
}

void TMainForm::CopyTrimmedLines() {
    if (!DspLineList)
        return;
    const int n = std::min(SrcLineList.GetCount(), static_cast<int>(DspLineList->size()));
    for (int i = 0; i < n; ++i) {
        std::u16string line = TrimRightBlanks(SrcLineList.GetLine(i));
        if (!line.empty())
            (*DspLineList)[static_cast<std::size_t>(i)] = std::move(line);
    }
}

int TMainForm::MergeLinesForDsp(const LineList &editorLines, const LineList &codeLines,
                                LineList &destination) {
    destination.clear();
    const std::size_t n = std::min(editorLines.size(), codeLines.size());
    for (std::size_t i = 0; i < n; ++i)
        destination.push_back(MergeLine(editorLines[i], codeLines[i]));
    return 0;
}

int TMainForm::SetLineIndexTables() {
    if (!MergedLineList)
        return 0;
    const std::vector<std::u16string> &editor = Current<MainFormHost>().GetMemoLines();
    mergedFrom_ = editor;
    if (MForm != nullptr && !MergedLineList->empty())
        MForm->Memo.SetFocus();
    int start = 0; // the editor's index of line i, a line end counting one
    for (std::size_t i = 0; i < MergedLineList->size(); ++i) {
        const std::u16string &line = (*MergedLineList)[i];
        const int lineStart = i < editor.size() ? start : -1;
        if (i < editor.size())
            start += static_cast<int>(editor[i].size()) + 1;
        const auto slot = static_cast<unsigned>(i);
        if (line.empty()) {
            SetLineStartIndex(0, slot);
            SetLineCodeLen(0, slot);
            SetLineBlankLen(0, slot);
            continue;
        }
        const auto code = line.find_first_not_of(u' ');
        const int blanks = static_cast<int>(code == std::u16string::npos ? line.size() : code);
        SetLineStartIndex(lineStart + blanks, slot);
        SetLineCodeLen(static_cast<int>(line.size()) - blanks, slot);
        SetLineBlankLen(blanks, slot);
    }
    return static_cast<int>(MergedLineList->size());
}

void TMainForm::CountAsmPass() {
    if (MForm != nullptr)
        ++MForm->AsmPassCount;
}

} // namespace orvanta
