// The controller's accessors: language, flags with their complements, initial-value choices,
// per-line tables, memory display style, address-to-line lookups and the view's line lists.
#include "ui/TMainForm.h"

#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/AsmState.h"
#include "foundation/TBasicData.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMFormTexts.h"

#include <cstdlib>

namespace orvanta {

namespace texts = mform_texts;

namespace {

constexpr int kProfileFolder = 40;
constexpr int kNarrowColumn = 155;
constexpr int kWideColumn = 275;
constexpr int kStyleColumn = 5;

// Lines past the table all share its last slot, so there a later write replaces an earlier one. A
// negative int passed as line turns into a huge unsigned value and lands in that slot too.
std::size_t LineSlot(unsigned line) {
    return line > TMainForm::kLineTableSize - 1 ? TMainForm::kLineTableSize - 1 : line;
}

} // namespace

// Gives null while Alive is false, so callers must test the result.
TMainForm *GetMainForm() {
    return MainForm.Alive ? &MainForm : nullptr;
}

// Any number that is not a language flag is shown in a dialog, then replaced by 0, so a language
// is set in every case.
void TMainForm::setLanguage(int lang) {
    if (lang != FlagOf(Language::Japanese) && lang != FlagOf(Language::English)) {
        Current<RunHost>().ShowPlainDialog(std::u16string(texts::kSetLanguageHead) +
                                           IntToU16(lang) +
                                           std::u16string(texts::kSetLanguageTail));
        lang = 0;
    }
    setLanguage(LanguageOf(lang));
}

// The language is handed to the host; no copy is kept here.
void TMainForm::setLanguage(Language lang) {
    Current<MainFormHost>().setLanguage(lang);
}

// An empty result means either another folder number or an unset HOME; the caller cannot tell
// which.
std::u16string TMainForm::GetSpecialFolderPath(int csidl) {
    // Only the user's profile folder has a meaning here: the home folder.
    if (csidl != kProfileFolder)
        return {};
    const char *home = std::getenv("HOME");
    return home != nullptr ? Utf8ToU16(home) : std::u16string();
}

// The second byte is the bitwise complement, not a logical not: 1 is stored as {1, 254}. The cast
// is needed because ~ works on an int, which would not narrow inside the braces.
void TMainForm::SetMoziKazuOrientedFindFlag(std::uint8_t flag) {
    MoziKazuOrientedFindFlag = {flag, static_cast<std::uint8_t>(~flag)};
}

void TMainForm::SetFlagPair1980(std::uint8_t flag) {
    FlagPair1980 = {flag, static_cast<std::uint8_t>(~flag)};
}

void TMainForm::SetLineStartIndex(int value, unsigned line) {
    LineStartIndex[LineSlot(line)] = value;
}

void TMainForm::SetLineCodeLen(int value, unsigned line) {
    LineCodeLen[LineSlot(line)] = value;
}

void TMainForm::SetLineBlankLen(int value, unsigned line) {
    LineBlankLen[LineSlot(line)] = value;
}

int TMainForm::GetLineStartIndex(unsigned line) const {
    return LineStartIndex[LineSlot(line)];
}

int TMainForm::GetLineCodeLen(unsigned line) const {
    return LineCodeLen[LineSlot(line)];
}

int TMainForm::GetLineBlankLen(unsigned line) const {
    return LineBlankLen[LineSlot(line)];
}

// Styles 1 and 2 widen the column in all three grids; any other value, such as 7, is stored as 0
// and narrows it.
void TMainForm::SetMryDspStyle(unsigned style) {
    const bool wide = style == 1 || style == 2;
    MryDspStyle = wide ? static_cast<int>(style) : 0;
    if (MForm != nullptr) {
        const int width = wide ? kWideColumn : kNarrowColumn;
        MForm->MryStrGrid.SetColWidth(kStyleColumn, width);
        MForm->RegAStrGrid.SetColWidth(kStyleColumn, width);
        MForm->StackStrGrid.SetColWidth(kStyleColumn, width);
    }
    // The corrected style is saved, not the argument, and this happens even when there is no
    // window.
    const auto ini = OpenSettings();
    ini->WriteInteger(u"MryDspStyleRadioGroup", u"ItemIndex", MryDspStyle);
    ini->UpdateFile();
}

int TMainForm::GetScodeLineOfAdr(int address) const {
    // An address beyond the memory reads the line of address 0.
    const unsigned a = static_cast<unsigned>(address);
    // The unsigned copy catches negative addresses as well: -1 becomes a huge value and reads
    // address 0, while 6800 itself still passes.
    return AsmState.GetScodeLineOfAdr(a > 6800u ? 0 : address);
}

void TMainForm::ClearStrGrid(TStringGrid &grid) {
    grid.ClearCells();
}

// The memo's line count sets the length, not tpo: rows after kMaxRow become empty strings, so the
// list keeps one entry per memo line. Each call replaces the former contents.
int TMainForm::SetStlSrcFromTPO(const TTakePrgOut &tpo) {
    if (TpoLineList == nullptr)
        TpoLineList = std::make_unique<LineList>();
    TpoLineList->clear();
    const int n = Current<MainFormHost>().GetMemoLineCount();
    for (int i = 0; i < n; ++i)
        TpoLineList->push_back(i <= TTakePrgOut::kMaxRow ? tpo.GetSrcLine(i) : std::u16string());
    return static_cast<int>(TpoLineList->size());
}

// Same scheme as SetStlSrcFromTPO, but with its own list and with MaxLine as the last row read
// from bd.
int TMainForm::SetStlSrcFromBD(const TBasicData &bd) {
    if (BdLineList == nullptr)
        BdLineList = std::make_unique<LineList>();
    BdLineList->clear();
    const int n = Current<MainFormHost>().GetMemoLineCount();
    for (int i = 0; i < n; ++i)
        BdLineList->push_back(i <= TBasicData::MaxLine ? bd.GetPSc4(i) : std::u16string());
    return static_cast<int>(BdLineList->size());
}

} // namespace orvanta
