/*
 * Selects and scrolls to the row of a typed address in the main form's memory grid. A single
 * instance, held by Resident() and published through MoveToAdrForm, is made, shown and freed by
 * the three free functions at the end. FormShow reloads the language and the stored address each
 * time, and OK turns the text into a row number. The reading_ flag is shared by ReadIniFile and
 * AdrEditChange, so that loading the box does not count as typing.
 */
#include "dialogs/TMoveToAdrForm.h"

#include "dialogs/GoToTexts.h"
#include "dialogs/ResidentForm.h"
#include "foundation/CToolVcl.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "ui/NumberEntry.h"
#include "ui/TMForm.h"

#include <algorithm>
#include <memory>

namespace orvanta {

namespace texts = goto_texts;

TMoveToAdrForm *MoveToAdrForm = nullptr;

namespace {

constexpr std::u16string_view kSection = u"MoveToMryAdrForm";
constexpr std::u16string_view kKey = u"AdrEditText";
constexpr std::u16string_view kDefault = u"0x0005";
/// The rows kept above the address when the grid scrolls to it.
constexpr int kRowsAbove = 5;

constexpr TDesignPlace kPlaces[] = {
    {u"Panel1", u"", 8, 8, 339, 42},
    {u"Label2", u"Panel1", 4, 12, 92, 18},
    {u"AdrEdit", u"Panel1", 100, 8, 110, 26},
    {u"Label1", u"Panel1", 216, 12, 118, 18},
    {u"MsgLabel1", u"", 12, 58, 335, 18},
    {u"MsgLabel2", u"", 12, 80, 200, 62},
    {u"MsgLabel3", u"", 12, 144, 212, 26},
    {u"OkBitBtn", u"", 232, 80, 112, 26},
    {u"CancelBitBtn", u"", 232, 110, 112, 26},
    {u"HelpBitBtn", u"", 232, 140, 112, 26},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
};

// The holder is built at the first call and tied to the MoveToAdrForm pointer. Going through this
// function keeps one holder for making, showing and freeing.
ResidentForm<TMoveToAdrForm> &Resident() {
    static ResidentForm<TMoveToAdrForm> form(MoveToAdrForm);
    return form;
}

} // namespace

TMoveToAdrForm::TMoveToAdrForm() : TForm(u"MoveToAdrForm") {
    Register({&Panel1, &Label2, &AdrEdit, &Label1, &MsgLabel1, &MsgLabel2, &MsgLabel3, &OkBitBtn,
              &CancelBitBtn, &HelpBitBtn, &StatusBar1, &ApplicationEvents1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    Label2.SetAlignment(TAlignment::taRightJustify);
    AdrEdit.SetAlignment(TAlignment::taCenter);
    AdrEdit.SetMaxLength(9);
    MsgLabel2.SetFont({u"", 0, 0, 0x000000, false});
    // The examples' lines stay whole whatever the desktop's font.
    MsgLabel2.SetShrinkToFit(true);
    MsgLabel3.SetFont({u"", 0, 0, 0x0000FF, false}); // red
    MsgLabel3.SetWordWrap(true);
    WriteTextTable(*this, texts::AdrDesignTexts(), Language::Japanese);
    OkBitBtn.SetDefault(true);
    CancelBitBtn.SetCancel(true);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnDestroy = [this] { WriteIniFile(); };
    // The title bar's close box is the Close button.
    OnClose = [this](TCloseAction &) { MsgLabel3.SetCaption(u""); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    AdrEdit.OnChange = [this] { AdrEditChange(); };
    AdrEdit.OnMouseDown = [this] { AdrEdit.SetFocus(); };
    AdrEdit.OnDblClick = [this] { AdrEdit.SelectAll(); };
}

TMoveToAdrForm::~TMoveToAdrForm() {
    Destroy();
}

void TMoveToAdrForm::FormCreate() {
    lang = Current<MainFormHost>().GetLang();
    WriteTextTable(*this, texts::AdrTexts(), lang);
    ReadIniFile();
}

void TMoveToAdrForm::FormShow() {
    // Running FormCreate again picks up a language changed since the last showing. It also
    // replaces the box's text with the stored one, so the focus and the selection are set only
    // afterwards.
    FormCreate();
    AdrEdit.SetFocus();
    AdrEdit.SelectAll();
}

void TMoveToAdrForm::ReadIniFile() {
    const auto ini = OpenSettings();
    // Setting the text can raise OnChange, and AdrEditChange would then blank the MsgLabel3 that
    // FormCreate has just written. The flag must enclose the SetText call.
    reading_ = true;
    AdrEdit.SetText(ini->ReadString(kSection, kKey, kDefault));
    reading_ = false;
}

void TMoveToAdrForm::WriteIniFile() {
    const auto ini = OpenSettings();
    ini->WriteString(kSection, kKey, AdrEdit.Text());
    ini->UpdateFile();
}

void TMoveToAdrForm::OkBitBtnClick() {
    const std::u16string text = Trim(AdrEdit.Text());
    // The trimmed text goes back before the value is read. The change may clear MsgLabel3, so in
    // the opposite order it could wipe what StrToValWithLabel reports there.
    AdrEdit.SetText(text);
    const std::int32_t v = StrToValWithLabel(text, MsgLabel3);
    if (MForm == nullptr)
        return;
    // The address serves directly as the row number, capped at the last row: in a grid of 100
    // rows, address 150 becomes row 99.
    TStringGrid &grid = MForm->MryStrGrid;
    // An address past the grid's rows goes to its last row.
    const int row = std::min<std::int32_t>(v, grid.RowCount() - 1);
    // The row is selected first, then the grid is scrolled with up to five rows left above it. Row
    // 12 asks for row 7, while row 3 asks for row 0, since 3 - 5 would be negative.
    ToolVcl.SelectStrGridRow(grid, row);
    (void)ToolVcl.ScrollStrGridToRow(grid, row < kRowsAbove ? 0 : row - kRowsAbove);
    // A top row already in view leaves an address just under the view out of sight.
    grid.KeepRowInView(row, kRowsAbove);
}

void TMoveToAdrForm::CancelBitBtnClick() {
    // The window is only hidden; the instance stays for the next showing until
    // DestroyMoveToAdrForm.
    Hide();
    MsgLabel3.SetCaption(u"");
}

void TMoveToAdrForm::AdrEditChange() {
    // A message about the earlier text no longer fits once the learner edits it.
    if (!reading_)
        MsgLabel3.SetCaption(u"");
}

void TMoveToAdrForm::ShowHintAtStatusBars(const std::u16string &hint) {
    orvanta::ShowHintAtStatusBars(StatusBar1, hint);
}

void CreateMoveToAdrForm() {
    Resident().Make();
}

void DestroyMoveToAdrForm() {
    Resident().Free();
}

int ShowMoveToAdrForm() {
    return Resident().Show();
}

} // namespace orvanta
