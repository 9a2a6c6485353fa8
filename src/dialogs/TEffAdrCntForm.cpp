/*
 * Shows in a small window the address an instruction refers to and the word stored there, each in
 * several notations. The Dsp methods and ClearEffAdrInBox write the fields and between them keep
 * filled_ and noWord_, from which ApplyLang knows what a language switch may overwrite. lang_ is
 * the wanted language and shownLang_ the one on the captions; FormPaint brings both in line with
 * the assembler's. MakeEffAdrCntForm and FreeEffAdrCntForm keep the global pointer in step with
 * the owner.
 */
#include "dialogs/TEffAdrCntForm.h"

#include "Comet2/comet2.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/TEffAdrCntFormTexts.h"
#include "foundation/AssemblerSettings.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "platform/components/FontFaces.h"
#include "ui/SettingsKeys.h"
#include "ui/StatusBarHints.h"
#include "ui/TMainForm.h"
#include "ui/WordFormats.h"

#include <memory>

namespace orvanta {

TEffAdrCntForm *EffAdrCntForm = nullptr;

namespace {

/// Made by the start, freed at the application's end.
std::unique_ptr<TEffAdrCntForm> &OwnedForm() {
    // Built on the first call, so it does not depend on the order in which source files set up
    // their globals.
    static std::unique_ptr<TEffAdrCntForm> form;
    return form;
}

// The fields that show a value are as high as a line of their font, descenders included: the
// note of an address outside the memory and a character such as 'y' reach below the baseline.
constexpr int kValueHeight = 17;

// Two lines of three fields each, "#" hex "=" unsigned "=" signed, under their headings.
constexpr TDesignPlace kPlaces[] = {
    {u"EffAdrGroupBox", u"", 4, 2, 253, 204},
    {u"HexLabel", u"EffAdrGroupBox", 20, 18, 72, 14},
    {u"DecLabel", u"EffAdrGroupBox", 102, 18, 140, 14},
    {u"UDecLabel", u"EffAdrGroupBox", 102, 34, 64, 14},
    {u"SDecLabel", u"EffAdrGroupBox", 178, 34, 64, 14},
    {u"Label1", u"EffAdrGroupBox", 8, 52, 12, 14},
    {u"HexValLabel", u"EffAdrGroupBox", 20, 52, 60, kValueHeight},
    {u"Label3", u"EffAdrGroupBox", 86, 52, 12, 14},
    {u"UDecValLabel", u"EffAdrGroupBox", 102, 52, 64, kValueHeight},
    {u"Label5", u"EffAdrGroupBox", 166, 52, 12, 14},
    {u"SDecValLabel", u"EffAdrGroupBox", 178, 52, 70, kValueHeight},
    {u"ByLabelAdrLabel", u"EffAdrGroupBox", 8, 72, 238, kValueHeight},
    {u"CntAtEffAdrGroupBox", u"EffAdrGroupBox", 4, 94, 245, 104},
    {u"Label10", u"CntAtEffAdrGroupBox", 6, 22, 12, 14},
    {u"HexValLabel2", u"CntAtEffAdrGroupBox", 18, 22, 60, kValueHeight},
    {u"Label15", u"CntAtEffAdrGroupBox", 82, 22, 12, 14},
    {u"UDecValLabel2", u"CntAtEffAdrGroupBox", 98, 22, 64, kValueHeight},
    {u"Label17", u"CntAtEffAdrGroupBox", 162, 22, 12, 14},
    {u"SDecValLabel2", u"CntAtEffAdrGroupBox", 174, 22, 66, kValueHeight},
    {u"MojiValLabel2", u"CntAtEffAdrGroupBox", 18, 46, 80, kValueHeight},
    {u"BinValLabel2", u"CntAtEffAdrGroupBox", 18, 70, 200, kValueHeight},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
};

} // namespace

TEffAdrCntForm::TEffAdrCntForm() : TForm(u"EffAdrCntForm") {
    Register({&EffAdrGroupBox,      &HexLabel,   &DecLabel,          &UDecLabel,
              &SDecLabel,           &Label1,     &HexValLabel,       &Label3,
              &UDecValLabel,        &Label5,     &SDecValLabel,      &ByLabelAdrLabel,
              &CntAtEffAdrGroupBox, &Label10,    &HexValLabel2,      &Label15,
              &UDecValLabel2,       &Label17,    &SDecValLabel2,     &MojiValLabel2,
              &BinValLabel2,        &StatusBar1, &ApplicationEvents1});
    DesignForm();
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
}

TEffAdrCntForm::~TEffAdrCntForm() {
    Destroy();
}

void TEffAdrCntForm::DesignForm() {
    TForm::Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetFont({font_face::kJapaneseFixed, -12, 0, 0, false});
    // Beside the main window while the learner types in the editor: it never takes the keys.
    SetShowWithoutActivating(true);
    EffAdrGroupBox.SetColor(kClSkyBlue);
    CntAtEffAdrGroupBox.SetColor(kClMoneyGreen);
    for (TLabel *hash : {&Label1, &Label10})
        hash->SetCaption(u"#");
    for (TLabel *equals : {&Label3, &Label5, &Label15, &Label17})
        equals->SetCaption(u"=");
}

// ---- the machine's calls -----------------------------------------------------------------------

void TEffAdrCntForm::DspEffAdrInBox(int address, const std::u16string &label) {
    if (address < 0) {
        ClearEffAdrInBox();
        return;
    }
    // From here on the placeholders must not come back, or a language switch would wipe out the
    // address.
    filled_ = true;
    HexValLabel.SetCaption(GetHexStr4(address));
    UDecValLabel.SetCaption(IntToU16(address));
    // An address of 65535 reads as 65535 in the unsigned field and as " -1" here.
    SDecValLabel.SetCaption(SignedFieldText(Signed16(address)));
    std::u16string byLabel;
    if (!label.empty()) {
        byLabel = u"Adr(" + label + u") ";
        if (const comet2 *m = MainForm.mm.get())
            byLabel += m->GetAdrEfXRegText(m->GetPR(), m->GetXReg());
    }
    // Set even when empty, so that the label of an earlier instruction does not stay.
    ByLabelAdrLabel.SetCaption(byLabel);
}

void TEffAdrCntForm::DspValAtEffAdrInBox(int value) {
    filled_ = true;
    noWord_ = false;
    // The three number fields use the low 16 bits, the character test the value as passed: 65601
    // shows as 65 but gives two blanks, since it is above 126.
    const int v = Unsigned16(value);
    HexValLabel2.SetCaption(GetHexStr4(v));
    UDecValLabel2.SetCaption(IntToU16(v));
    SDecValLabel2.SetCaption(SignedFieldText(Signed16(v)));
    BinValLabel2.SetCaption(GetBinStr16(value));
    MojiValLabel2.SetCaption(EffAdrMoziText(value));
}

void TEffAdrCntForm::DspNoWordAtEffAdrInBox() {
    filled_ = true;
    noWord_ = true;
    for (TLabel *field : {&HexValLabel2, &UDecValLabel2, &SDecValLabel2})
        field->SetCaption(u"");
    MojiValLabel2.SetCaption(u"  ");
    // The widest field of the word's group holds the note.
    BinValLabel2.SetCaption(std::u16string(eff_adr_texts::kNoWordNote.Pick(lang_)));
}

// An emptied window counts as filled too, so a language switch leaves the fields blank instead of
// bringing the placeholders back. noWord_ is reset as well, or ApplyLang would write the note
// again.
void TEffAdrCntForm::ClearEffAdrInBox() {
    filled_ = true;
    noWord_ = false;
    for (TLabel *field : {&HexValLabel, &UDecValLabel, &SDecValLabel, &ByLabelAdrLabel,
                          &HexValLabel2, &UDecValLabel2, &SDecValLabel2, &BinValLabel2})
        field->SetCaption(u"");
    MojiValLabel2.SetCaption(u"  ");
}

// ---- language, place, hints --------------------------------------------------------------------

void TEffAdrCntForm::ApplyLang() {
    shownLang_ = lang_;
    WriteTextTable(*this, eff_adr_texts::Captions(), lang_);
    // A paused machine's address and word stay in the fields across a switch.
    if (!filled_)
        WriteTextTable(*this, eff_adr_texts::Placeholders(), lang_);
    WriteTextTable(*this, eff_adr_texts::Hints(), lang_);
    // The note is machine output that depends on the language, so it is written again although the
    // fields count as filled.
    if (noWord_)
        BinValLabel2.SetCaption(std::u16string(eff_adr_texts::kNoWordNote.Pick(lang_)));
}

void TEffAdrCntForm::FormCreate() {
    lang_ = BDG.GetLang();
    ApplyLang();
    ReadIniFile();
}

void TEffAdrCntForm::FormPaint() {
    const Language assemblerLang = BDG.GetLang();
    // Both tests are needed: SetLangFlag changes lang_ without touching the captions, so lang_ can
    // match the assembler while the window still shows the other language. When both hold, a paint
    // rewrites nothing. Before the first ApplyLang shownLang_ is empty and equals no language.
    if (lang_ == assemblerLang && shownLang_ == lang_)
        return;
    lang_ = assemblerLang;
    ApplyLang();
}

void TEffAdrCntForm::ReadIniFile() {
    const auto ini = OpenSettings();
    // The values are not used as coordinates: left 0 with top 5 centres the window just as 300
    // with 200 does.
    const int left = ini->ReadInteger(settings_keys::kEffAdrLeft);
    const int top = ini->ReadInteger(settings_keys::kEffAdrTop);
    // The keys only choose between the two places; nothing writes them.
    if (left == 0 && top == 0)
        Place(kDesignLeft, kDesignTop);
    else
        SetPosition(TPosition::poMainFormCenter);
}

void TEffAdrCntForm::ShowHintAtStatusBars(const std::u16string &longHint) {
    // The namespace must be named, since the member of the same name would hide the free function.
    orvanta::ShowHintAtStatusBars(StatusBar1, longHint);
}

// ---- the form of the start ---------------------------------------------------------------------

void MakeEffAdrCntForm() {
    OwnedForm() = std::make_unique<TEffAdrCntForm>();
    // Set before Create, so that code run during creation already finds the window through the
    // global.
    EffAdrCntForm = OwnedForm().get();
    EffAdrCntForm->Create();
}

void FreeEffAdrCntForm() {
    // Cleared first, so that nothing reaches the window through the global while it is being
    // destroyed.
    EffAdrCntForm = nullptr;
    OwnedForm().reset();
}

// The minus sign is part of the number's own text; only the plus is added, and 0 gets none.
std::u16string SignedFieldText(int value) {
    return (value > 0 ? u"+ " : u" ") + IntToU16(value);
}

std::u16string EffAdrMoziText(int value) {
    // The bounds are the space and '~', the ends of printable ASCII. Other values give the same
    // two blanks that an emptied field shows.
    if (value < 32 || value > 126)
        return u"  ";
    return GetMoziStr(value);
}

} // namespace orvanta
