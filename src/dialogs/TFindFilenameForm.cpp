// The find-in-files dialog: its design, texts and ini keys, the choice of the folder, and its
// showing from the main window.
#include "dialogs/TFindFilenameForm.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/FindFilenameFormTexts.h"
#include "platform/FileDialogs.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "seams/MainFormHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = find_texts;

// Borrowed pointer to the local form in ShowFindFilenameForm. It owns nothing, so no reader may
// delete it or keep a copy past the modal run.
TFindFilenameForm *FindFilenameForm = nullptr;

namespace {

constexpr std::u16string_view kSection = u"FindInFiles";
constexpr int kProfileFolder = 40;

// Each row gives a control, its parent (empty for the form), then left, top, width and height
// counted from that parent. SrcDirRadioButton at top 24 inside a box at top 182 thus lies 206
// below the form's client top. The status bar needs only its height, because it is aligned to the
// bottom.
constexpr TDesignPlace kPlaces[] = {
    {u"FindFileGroupBox", u"", 8, 6, 319, 170},
    {u"FNameRadioButton", u"FindFileGroupBox", 12, 22, 300, 20},
    {u"FractionFilenameLabel", u"FindFileGroupBox", 30, 44, 280, 18},
    {u"FractionFilenameEdit", u"FindFileGroupBox", 30, 62, 276, 24},
    {u"StrRadioButton", u"FindFileGroupBox", 12, 94, 300, 20},
    {u"InputLabel", u"FindFileGroupBox", 30, 116, 280, 18},
    {u"InputEdit", u"FindFileGroupBox", 30, 134, 276, 24},
    {u"DirSetGroupBox", u"", 8, 182, 319, 82},
    {u"SrcDirRadioButton", u"DirSetGroupBox", 12, 24, 300, 22},
    {u"ProfileRadioButton", u"DirSetGroupBox", 12, 50, 300, 22},
    {u"OkBitBtn", u"", 22, 274, 90, 28},
    {u"CancelBitBtn", u"", 122, 274, 90, 28},
    {u"HelpBitBtn", u"", 222, 274, 90, 28},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
};

} // namespace

TFindFilenameForm::TFindFilenameForm() : TForm(u"FindFilenameForm") {
    Register({&FindFileGroupBox, &FNameRadioButton, &FractionFilenameLabel, &FractionFilenameEdit,
              &StrRadioButton, &InputLabel, &InputEdit, &DirSetGroupBox, &SrcDirRadioButton,
              &ProfileRadioButton, &OkBitBtn, &CancelBitBtn, &HelpBitBtn, &StatusBar1,
              &ApplicationEvents1});
    // The design comes before the handlers are hooked, so nothing set in it can run one of them.
    // The language, the texts and the buttons chosen there are replaced later by FormCreate.
    DesignControls();
    OnCreate = [this] { FormCreate(); };
    OnDestroy = [this] { FormDestroy(); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    HelpBitBtn.OnClick = [this] { HelpBitBtnClick(); };
    // The lambdas copy the pointer, not the loop variable, which is gone after the loop. The edits
    // are members, so the pointers stay good as long as the form does.
    for (TEdit *edit : {&FractionFilenameEdit, &InputEdit}) {
        edit->OnMouseDown = [edit] { edit->SetFocus(); };
        edit->OnDblClick = [edit] { edit->SelectAll(); };
    }
}

TFindFilenameForm::~TFindFilenameForm() {
    // FormDestroy reads the edits and radio buttons, so this call belongs here, while the members
    // still exist; in the base destructor they would be gone. ShowFindFilenameForm has already
    // called Destroy by then, so Destroy has to stand a second call.
    Destroy();
}

void TFindFilenameForm::DesignControls() {
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetHelpContext(kHelpContext);
    // The design: Japanese captions, a string search in the SRC folder.
    lang = Language::Japanese;
    SetTexts();
    StrRadioButton.SetChecked(true);
    SrcDirRadioButton.SetChecked(true);
    DesignOkCancel(OkBitBtn, CancelBitBtn);
}

void TFindFilenameForm::SetTexts() {
    WriteTextTable(*this, texts::FormTexts(), lang);
}

void TFindFilenameForm::FormCreate() {
    // The language must be fetched before SetTexts, which writes the captions in whatever lang
    // holds.
    lang = Current<MainFormHost>().GetLang();
    SetTexts();
    ReadIniFile();
}

void TFindFilenameForm::ReadIniFile() {
    const auto ini = OpenSettings();
    FractionFilenameEdit.SetText(
        ini->ReadString(kSection, u"FractionFilenameEditText", u"Exam2018"));
    InputEdit.SetText(ini->ReadString(kSection, u"InputEditText", u"図形"));
    FNameRadioButton.SetChecked(ini->ReadBool(kSection, u"FNameRadioButtonChecked", true));
    StrRadioButton.SetChecked(ini->ReadBool(kSection, u"StrRadioButtonChecked", false));
    SrcDirRadioButton.SetChecked(ini->ReadBool(kSection, u"SrcDirRadioButtonChecked", true));
    ProfileRadioButton.SetChecked(ini->ReadBool(kSection, u"ProfileRadioButtonChecked", false));
    // ChooseSearchDir asks only about ProfileRadioButton, so with both folder keys false it would
    // use SRC anyway. Checking the SRC button makes the dialog show the folder that is really
    // searched.
    if (!SrcDirRadioButton.Checked() && !ProfileRadioButton.Checked())
        SrcDirRadioButton.SetChecked(true);
    // Both search kinds off (only a hand-edited file does that): the design's own default.
    if (!FNameRadioButton.Checked() && !StrRadioButton.Checked())
        FNameRadioButton.SetChecked(true);
}

// The modal result is not asked for, so texts and choices changed before a Cancel are stored as
// well.
void TFindFilenameForm::FormDestroy() {
    const auto ini = OpenSettings();
    ini->WriteString(kSection, u"FractionFilenameEditText", FractionFilenameEdit.Text());
    ini->WriteString(kSection, u"InputEditText", InputEdit.Text());
    ini->WriteBool(kSection, u"FNameRadioButtonChecked", FNameRadioButton.Checked());
    ini->WriteBool(kSection, u"StrRadioButtonChecked", StrRadioButton.Checked());
    ini->WriteBool(kSection, u"SrcDirRadioButtonChecked", SrcDirRadioButton.Checked());
    ini->WriteBool(kSection, u"ProfileRadioButtonChecked", ProfileRadioButton.Checked());
    ini->UpdateFile();
}

// Both searches show their own result window or message, so their return codes are dropped here.
void TFindFilenameForm::OkBitBtnClick() {
    if (FNameRadioButton.Checked()) {
        (void)FindByFractionFilename();
    } else if (StrRadioButton.Checked()) {
        (void)FindByString();
    } else {
        // Reached only with neither search button on, a state ReadIniFile already mends when the
        // dialog is created.
        ReportInternalError(std::u16string(texts::kNoSearchKind));
    }
}

void TFindFilenameForm::HelpBitBtnClick() {
    Current<HelpService>().ShowContext(kHelpContext);
}

void TFindFilenameForm::ShowHintAtStatusBars(const std::u16string &hint) {
    orvanta::ShowHintAtStatusBars(StatusBar1, hint);
}

// The kind of search matters only with ProfileRadioButton on: a string search then opens the
// folder chooser, while a name search takes the profile folder without asking. With the SRC button
// on both kinds get the same path.
std::u16string TFindFilenameForm::ChooseSearchDir(bool byString) {
    if (ProfileRadioButton.Checked())
        return byString ? SelectDir() : TMainForm::GetSpecialFolderPath(kProfileFolder);
    // On Linux "src" and "SRC" are two names; the samples live in "SRC".
    return TMForm::UserDir() + u"/SRC";
}

std::u16string TFindFilenameForm::SelectDir() {
    const std::u16string src = TMForm::UserDir() + u"/SRC";
    FolderDialogRequest request;
    request.title = std::u16string(texts::kSelectDirTitle.Pick(lang));
    request.folder = src;
    // An empty optional means that no folder was chosen. The search is not given up then: after
    // the notice it goes on in SRC, the folder the chooser started from.
    if (std::optional<std::u16string> chosen = Current<FileDialogs>().GetExistingFolder(request))
        return *chosen;
    (void)Current<MessageBox>().Show(std::u16string(texts::kNoDirChosen),
                                     std::u16string(texts::kNoDirChosenCaption), MsgBoxKind::Info,
                                     MsgBoxButtons::Ok);
    return src;
}

void ShowFindFilenameForm() {
    TFindFilenameForm form;
    FindFilenameForm = &form;
    (void)ShowModalCentredOnMainForm(form);
    // Destroying the form by hand runs its closing work while FindFilenameForm still points to it.
    // The pointer is cleared next, before the local form goes out of scope, so it never dangles.
    form.Destroy();
    FindFilenameForm = nullptr;
}

} // namespace orvanta
