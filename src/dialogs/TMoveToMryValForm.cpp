/*
 * Looks for a value in column 4 of the main form's memory grid and stops at one matching row for
 * each press of the find button. NextRow, MatchNr, Counted and TotalText carry the search from one
 * press to the next. Editing the box, closing the window or running past the last row calls
 * EndSearch, after which the next press begins at row 0 again. The total and the stepping both
 * rely on MryRowHoldsValue, so they apply the same test to a row.
 */
#include "dialogs/TMoveToMryValForm.h"

#include "dialogs/GoToTexts.h"
#include "dialogs/ResidentForm.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "ui/NumberEntry.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"

#include <algorithm>
#include <memory>

namespace orvanta {

namespace texts = goto_texts;

TMoveToMryValForm *MoveToMryValForm = nullptr;

namespace {

constexpr std::u16string_view kSection = u"MoveToMryValForm";
constexpr std::u16string_view kKey = u"MryValEditText";
constexpr std::u16string_view kDefault = u"0x0064";
/// The rows kept above a match when the grid scrolls to it.
constexpr int kRowsAbove = 5;
/// Column 4 of the memory grid begins with a blank, the character field of three and ":"; the
/// word's numbers follow. A character field holding "#" or a digit must not count as a number.
constexpr std::size_t kCharFieldEnd = 5;

constexpr TDesignPlace kPlaces[] = {
    // clang-format off
    {u"MryValEdit", u"", 12, 10, 160, 26},
    {u"MsgLabel1", u"", 12, 44, 275, 18},
    {u"MsgLabel2", u"", 12, 66, 150, 62},
    {u"MsgLabel3", u"", 12, 130, 275, 43},
    {u"OkBitBtn", u"", 292, 10, 103, 26},
    {u"CloseBitBtn", u"", 292, 42, 103, 26},
    {u"HelpBitBtn", u"", 292, 74, 103, 26},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    // clang-format on
};

// One holder, built at the first call and tied to the MoveToMryValForm pointer, serves the three
// free functions at the end.
ResidentForm<TMoveToMryValForm> &Resident() {
    static ResidentForm<TMoveToMryValForm> form(MoveToMryValForm);
    return form;
}

/// A token's value: "0x" and hexadecimal digits, or decimal digits; -1 for anything else.
long long TokenValue(std::u16string_view token) {
    // The size test sends a bare "0x" on to the decimal branch, where the "x" makes it -1.
    // "0x0064" gives 100, while "0064" without the prefix is read as decimal 64.
    if (token.size() > 2 && token[0] == u'0' && (token[1] == u'x' || token[1] == u'X')) {
        const std::u16string_view digits = token.substr(2);
        if (!std::all_of(digits.begin(), digits.end(), IsAsciiHexDigit))
            return -1;
        const ParseResult r = ParseHex(digits);
        return r.value;
    }
    // The test for an empty token is needed because all_of is true for an empty range.
    if (token.empty() || !std::all_of(token.begin(), token.end(), IsAsciiDigit))
        return -1;
    return ParseDecimal(token).value;
}

void PlainBox(const std::u16string &text) {
    (void)Current<MessageBox>().Show(text, std::u16string(kAppTitle), MsgBoxKind::Plain,
                                     MsgBoxButtons::Ok);
}

} // namespace

// Tells whether one of the numbers in the row's column 4 equals the value. Whole tokens are
// compared by value, so 100 is found in "0x0064" and in "100", but not in "1000".
bool MryRowHoldsValue(const TStringGrid &grid, int row, std::int32_t value) {
    const std::u16string cell = grid.Cell(4, row);
    // A cell no longer than the character field holds no number. Leaving here also keeps substr
    // from throwing on a cell shorter than its start position.
    if (cell.size() <= kCharFieldEnd)
        return false;
    const std::u16string numbers = NormValStr(std::u16string_view(cell).substr(kCharFieldEnd));
    std::size_t i = 0;
    // The scan steps from blank to blank. In "0x0064  100" it takes 0 to 6, then an empty stretch
    // at 7, which end > i skips, then 8 to 11. With no blank left, find gives npos, and min turns
    // that into the text's length, so the last token is tested too.
    while (i < numbers.size()) {
        // NormValStr has made every other character, U+3000 included, a blank.
        const std::size_t end = std::min(numbers.find(u' ', i), numbers.size());
        if (end > i && TokenValue(std::u16string_view(numbers).substr(i, end - i)) == value)
            return true;
        i = end + 1;
    }
    return false;
}

TMoveToMryValForm::TMoveToMryValForm() : TForm(u"MoveToMryValForm") {
    Register({&MryValEdit, &MsgLabel1, &MsgLabel2, &MsgLabel3, &OkBitBtn, &CloseBitBtn, &HelpBitBtn,
              &StatusBar1, &ApplicationEvents1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    MryValEdit.SetAlignment(TAlignment::taCenter);
    MryValEdit.SetMaxLength(12);
    // The examples' lines stay whole whatever the desktop's font.
    MsgLabel2.SetShrinkToFit(true);
    MsgLabel3.SetFont({u"", 0, 0, 0x0000FF, false}); // red
    MsgLabel3.SetWordWrap(true);
    WriteTextTable(*this, texts::ValDesignTexts(), Language::Japanese);
    OkBitBtn.SetDefault(true);
    CloseBitBtn.SetCancel(true);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    // The box's text is stored when the form is destroyed, not when it is hidden.
    OnDestroy = [this] { WriteIniFile(); };
    // The title bar's close box is the Close button.
    OnClose = [this](TCloseAction &) { EndSearch(); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    OkBitBtn.OnClick = [this] { FindBitBtnClick(); };
    CloseBitBtn.OnClick = [this] { CloseBitBtnClick(); };
    MryValEdit.OnChange = [this] { MryValEditChange(); };
    MryValEdit.OnMouseDown = [this] { MryValEdit.SetFocus(); };
    MryValEdit.OnDblClick = [this] { MryValEdit.SelectAll(); };
}

TMoveToMryValForm::~TMoveToMryValForm() {
    Destroy();
}

void TMoveToMryValForm::SetTexts() {
    lang = Current<MainFormHost>().GetLang();
    WriteTextTable(*this, texts::ValTexts(), lang);
}

void TMoveToMryValForm::FormCreate() {
    // The search state is cleared before the box is filled, so the first press starts at row 0 and
    // counts afresh.
    ResetSearch();
    SetTexts();
    ReadIniFile();
}

void TMoveToMryValForm::FormShow() {
    // Only the language and texts are renewed here. The settings are not read again, so the box
    // keeps what was typed before the window was hidden.
    SetTexts();
}

void TMoveToMryValForm::ReadIniFile() {
    const auto ini = OpenSettings();
    // Loading the box can raise OnChange. Without the flag MryValEditChange would take that for
    // typing and call EndSearch, which blanks MsgLabel3.
    reading_ = true;
    MryValEdit.SetText(ini->ReadString(kSection, kKey, kDefault));
    reading_ = false;
}

void TMoveToMryValForm::WriteIniFile() {
    const auto ini = OpenSettings();
    ini->WriteString(kSection, kKey, MryValEdit.Text());
    ini->UpdateFile();
}

int TMoveToMryValForm::CountMatches(std::int32_t value) const {
    if (MForm == nullptr)
        return 0;
    const TStringGrid &grid = MForm->MryStrGrid;
    int n = 0;
    // Rows are counted, not occurrences: a row that shows the same value in two notations adds
    // one. This matches the stepping, which also stops once per row.
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (MryRowHoldsValue(grid, row, value))
            ++n;
    }
    return n;
}

void TMoveToMryValForm::FindBitBtnClick() {
    SearchedVal = EditToValWithLabel(MryValEdit, MsgLabel3);
    if (MForm == nullptr)
        return;
    // Counting goes through the whole grid, so it is done at the first press only and its text is
    // kept in TotalText for the later ones. ResetSearch clears the flag for the next search.
    if (!Counted) {
        Counted = true;
        TotalText = std::u16string(texts::kTotalBefore) + IntToU16(CountMatches(SearchedVal)) +
                    std::u16string(texts::kTotalAfter);
    }
    TStringGrid &grid = MForm->MryStrGrid;
    // With matches in rows 3 and 9, the first press stops at 3 and sets NextRow to 4, and the
    // second stops at 9 and sets it to 10. The third finds nothing more, reports 2 matches and
    // ends the search.
    for (int row = NextRow; row < grid.RowCount(); ++row) {
        if (!MryRowHoldsValue(grid, row, SearchedVal))
            continue;
        MForm->SelectMryStrGridRow(row);
        MForm->ScrollMryStrGridToRow(row - kRowsAbove);
        // A top row already in view leaves a match just under the view out of sight.
        MForm->MryStrGrid.KeepRowInView(row, kRowsAbove);
        ++MatchNr;
        MsgLabel3.SetCaption(IntToU16(MatchNr) + std::u16string(texts::kMatchNr) + TotalText);
        // Going on from the row after the match keeps the next press from finding the same row
        // again.
        NextRow = row + 1;
        return;
    }
    // Getting here means no row from NextRow on matched. MatchNr tells a search that ran out of
    // matches from one that never had any.
    if (MatchNr > 0) {
        MsgLabel3.SetCaption(std::u16string(texts::kAllBefore) + IntToU16(MatchNr) +
                             std::u16string(texts::kAllAfter));
        PlainBox(std::u16string(texts::kEndMatched) + IntToU16(MatchNr));
    } else {
        PlainBox(std::u16string(texts::kEndNoMatch));
    }
    // This must come last: it sets MatchNr to 0 and blanks the label, and both are still used for
    // the closing message.
    EndSearch();
}

void TMoveToMryValForm::CloseBitBtnClick() {
    Hide();
    // Closing drops the position, so after the window is shown again the search starts from the
    // top.
    EndSearch();
}

void TMoveToMryValForm::MryValEditChange() {
    // A changed value makes the position and the total meaningless, so the search starts over.
    if (!reading_)
        EndSearch();
}

void TMoveToMryValForm::ResetSearch() {
    // Clears only the state and leaves the label alone; EndSearch adds the blanking of MsgLabel3.
    NextRow = 0;
    MatchNr = 0;
    Counted = false;
    TotalText.clear();
}

void TMoveToMryValForm::EndSearch() {
    ResetSearch();
    MsgLabel3.SetCaption(u"");
}

void TMoveToMryValForm::ShowHintAtStatusBars(const std::u16string &hint) {
    orvanta::ShowHintAtStatusBars(StatusBar1, hint);
}

void CreateMoveToMryValForm() {
    Resident().Make();
}

void DestroyMoveToMryValForm() {
    // Freeing the form runs its destructor, which calls Destroy while the edit box still exists
    // for WriteIniFile to read.
    Resident().Free();
}

int ShowMoveToMryValForm() {
    return Resident().Show();
}

} // namespace orvanta
