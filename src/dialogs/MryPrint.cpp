// The three memory printouts of the main window: the whole program area, the rows selected in
// the memory grid and a range of addresses. They print what the grids show (the register,
// memory and stack grids' cell texts), so the paper follows the display style in use.

#include "Comet2/comet2.h"
#include "dialogs/MryPrintTexts.h"
#include "dialogs/PrintFrame.h"
#include "foundation/LangTool.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>
#include <vector>

namespace orvanta {

namespace texts = print_texts;

namespace {

enum class MryPrintKind { AllCells, SelectedCells, AdrRange };

constexpr int kMryX = 380;
constexpr int kRegRowKazu = 11;
/// The last address the stack grid shows (its row 0 is comet2::kStackGridFirstAdr).
constexpr int kStackLastAdr = comet2::kStackTop;
/// The stack part starts six words below the lowest SP reached, and not at all when that lies
/// above this address (no machine ever starts there).
constexpr int kStackRowsBelowSP = 6;
constexpr int kNoStackAbove = 65541;
/// The question counts on 70 rows a page.
constexpr int kRowsPerPage = 70;
constexpr int kAskAllAbove = 414;
constexpr int kAskSelectionAbove = 419;
/// The words after the end E of the program area: a range ends at E + 5 at most, the whole
/// area at E + 4, and the question counts E + 5 rows.
constexpr int kAreaMargin = 5;

std::u16string RegRow(const TStringGrid &grid, int row, bool blankAfter) {
    std::u16string text(10, u' ');
    for (int col = 2; col <= 7; ++col)
        text += blankAfter ? grid.Cell(col, row) + u" " : u" " + grid.Cell(col, row);
    return text;
}

std::u16string MryRow(const TStringGrid &grid, int row) {
    std::u16string text = grid.Cell(1, row) + u" ";
    for (int col = 2; col <= 7; ++col)
        text += grid.Cell(col, row);
    return text;
}

std::u16string StackRow(const TStringGrid &grid, int address) {
    const int row = address - comet2::kStackGridFirstAdr;
    std::u16string text = grid.Cell(1, row) + u" " + grid.Cell(2, row) + grid.Cell(3, row);
    text.append(6, u' ');
    for (int col = 4; col <= 7; ++col)
        text += grid.Cell(col, row);
    return text;
}

/// The question before a printout of many rows; `withMaxLine` puts the count itself first.
bool AskManyPages(Language language, int rowKazu, bool withMaxLine) {
    std::u16string text;
    if (withMaxLine)
        text = IntToU16(rowKazu) + std::u16string(texts::kAskMaxLine);
    text += std::u16string(texts::kAskPagesBefore.Pick(language)) +
            IntToU16(rowKazu / kRowsPerPage + 1) +
            std::u16string(texts::kAskPagesAfter.Pick(language));
    return Current<MessageBox>().Show(text, std::u16string(texts::kAskCaption.Pick(language)),
                                      MsgBoxKind::Plain, MsgBoxButtons::YesNo) == MsgBoxAnswer::Yes;
}

/// The memory rows a printout covers.
struct MryRows {
    int first = 0;
    int last = -1;
};

/// The memory rows a printout of `kind` covers.
MryRows RowsOf(const TMForm &form, MryPrintKind kind, int from, int to) {
    const int e = MainForm.GetMaxDefinedMemory();
    switch (kind) {
    case MryPrintKind::AllCells:
        return {0, e + kAreaMargin - 1};
    case MryPrintKind::SelectedCells:
        return {form.MryStrGrid.Selection().Top, form.MryStrGrid.Selection().Bottom};
    case MryPrintKind::AdrRange:
        return {std::max(from, 0), std::min(to, e + kAreaMargin)};
    }
    return {};
}

/// False when the printout must be abandoned: an empty range, a No to the question.
bool GoOnWithRows(const TMForm &form, MryPrintKind kind, const MryRows &rows) {
    const int e = MainForm.GetMaxDefinedMemory();
    switch (kind) {
    case MryPrintKind::AllCells:
        return e <= kAskAllAbove || AskManyPages(form.GetLang(), e + kAreaMargin, true);
    case MryPrintKind::SelectedCells: {
        const int r = rows.last - rows.first + 5;
        return r <= kAskSelectionAbove || AskManyPages(form.GetLang(), r, false);
    }
    case MryPrintKind::AdrRange:
        return rows.first <= rows.last;
    }
    return false;
}

/// The first stack address the printout shows, or none (above the last address).
int FirstStackAdr() {
    const int lowestSP = MainForm.GetMinStackPointer();
    if (lowestSP > kNoStackAbove)
        return kStackLastAdr + 1;
    // An SP set by hand below the stack area has no grid rows under it: the part starts at the
    // grid's first address.
    return std::max(lowestSP - kStackRowsBelowSP, comet2::kStackGridFirstAdr);
}

/// Every text the printout may draw, to fit them all to the page's width alike.
std::vector<std::u16string> TextsOf(const TMForm &form, const std::u16string &header,
                                    const texts::MryVariant &t, const MryRows &rows,
                                    bool blankAfter) {
    std::vector<std::u16string> all{header,
                                    std::u16string(t.filePrefix) + form.GetFileDir(),
                                    std::u16string(t.filePrefix) + form.GetFileName(),
                                    form.GetFullPathName(),
                                    std::u16string(t.regHeading),
                                    std::u16string(t.mryHeading),
                                    std::u16string(t.stackHeading)};
    for (int row = 0; row < kRegRowKazu; ++row)
        all.push_back(RegRow(form.RegAStrGrid, row, blankAfter));
    for (int row = rows.first; row <= rows.last; ++row)
        all.push_back(MryRow(form.MryStrGrid, row));
    for (int address = FirstStackAdr(); address <= kStackLastAdr; ++address)
        all.push_back(StackRow(form.StackStrGrid, address));
    return all;
}

void PrintMry(TMForm &form, MryPrintKind kind, int from, int to) {
    const bool range = kind == MryPrintKind::AdrRange;
    const texts::MryVariant &t = range ? texts::kMryRange : texts::kMryAll.Pick(form.GetLang());
    PrinterJob &job = Current<PrinterJob>();
    form.Printer = &job;
    TPrintFrame frame(job, kMryX);
    if (!frame.Begin(form.GetFileName() + std::u16string(t.jobTitle), form.GetFullPathName(),
                     form.MryStrGrid.Cell(1, 0)))
        return;
    const std::u16string header = std::u16string(15, u' ') + std::u16string(t.heading) +
                                  LangTool.GetDateTimeStr(t.dateSuffix) +
                                  std::u16string(texts::kMryFontSize) + IntToU16(frame.FontSize());
    const bool blankAfter = kind == MryPrintKind::AllCells;
    const MryRows rows = RowsOf(form, kind, from, to);
    frame.FitToPageWidth(TextsOf(form, header, t, rows, blankAfter));
    frame.PrintAt(0, header);
    const int regHeadingLine = frame.PrintFileLines(t.filePrefix, form.GetFileDir(),
                                                    form.GetFileName(), form.GetFullPathName());
    frame.PrintAt(regHeadingLine, std::u16string(t.regHeading));
    frame.SetLine(regHeadingLine + 1);
    if (!frame.PrintRows(0, kRegRowKazu - 1, [&form, blankAfter](int row) {
            return RegRow(form.RegAStrGrid, row, blankAfter);
        }))
        return;
    const int lastRegLine = frame.Line() - 1;

    if (!GoOnWithRows(form, kind, rows)) {
        frame.Abandon();
        return;
    }
    frame.PrintAt(lastRegLine + 3, std::u16string(t.mryHeading));
    frame.SetLine(lastRegLine + 3 + (range ? 1 : 2));
    if (!frame.PrintRows(rows.first, rows.last,
                         [&form](int row) { return MryRow(form.MryStrGrid, row); }))
        return;

    frame.PrintAt(frame.Line() + 2, std::u16string(t.stackHeading));
    const int firstStackAdr = FirstStackAdr();
    if (firstStackAdr <= kStackLastAdr) {
        frame.SetLine(frame.Line() + 4);
        if (!frame.PrintRows(firstStackAdr, kStackLastAdr,
                             [&form](int address) { return StackRow(form.StackStrGrid, address); }))
            return;
    }
    frame.End();
}

} // namespace

void TMForm::PrintMryAllCells() {
    PrintMry(*this, MryPrintKind::AllCells, 0, 0);
}

void TMForm::PrintMrySelectedCells() {
    PrintMry(*this, MryPrintKind::SelectedCells, 0, 0);
}

void TMForm::PrintMryAdrRange(int From, int To) {
    PrintMry(*this, MryPrintKind::AdrRange, From, To);
}

} // namespace orvanta
