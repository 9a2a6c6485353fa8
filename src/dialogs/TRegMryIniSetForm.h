#pragma once
// The initial-values dialog: how the memory outside the programs (with the stack area), the DS
// areas and the general registers are filled at every assembly and run start — zero, random
// values, a pattern, a typed value ("*") or nothing. The choices live in the settings file and
// the controller; only OK changes them, and a typed value reaches the controller only through OK.
// Cancel, Esc and the close box leave the settings file and the controller as they were.

#include "dialogs/ReEditValStr.h"
#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TMemo.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TStatusBar.h"
#include "ui/NumberEntry.h"

#include <array>
#include <string>

namespace orvanta {

class TRegMryIniSetForm : public TForm {
public:
    TRegMryIniSetForm();
    ~TRegMryIniSetForm() override;
    TRegMryIniSetForm(const TRegMryIniSetForm &) = delete;
    TRegMryIniSetForm &operator=(const TRegMryIniSetForm &) = delete;

    // ---- published handlers -------------------------------------------------------------------
    /// The window's language, the iVal values 0, copies of the controller's three records and
    /// the edits' texts from them.
    void OnFormCreate();
    /// Texts of the language, the settings read into the dialog, help topic 48, the explanation
    /// at its top with the caret and the focus.
    void OnFormActivate();
    /// Writes nothing: OK has written what the learner chose, any other close declines it.
    void OnFormClose(TCloseAction & /*Action*/) {}
    void OnFormDestroy() {}
    /// The three edits read as words: the iVal values; the edits in canonical form.
    void ApplyBitBtnClick();
    /// As Apply; then each "*" group's edit checked (a corrected one asks first); then the
    /// records to the controller, the settings written, mrOk.
    void OkBitBtnClick();
    void CancelBitBtnClick();
    void HelpBitBtnClick();
    /// A group's edit is green while the group is on "*", else black.
    void OnMrySetRadioGroupClick();
    void OnDSmSetRadioGroupClick();
    void OnRegSetRadioGroupClick();
    void ApplicationEvents1Hint(const std::u16string &longHint);

    /// The section's nine keys into the groups, the edits and the iVal values; an index out of
    /// range is 0. The controller's choices wait for OK.
    void ReadIniFile();
    /// The groups' choices (also to the controller), the edits' texts and the iVal values; the
    /// file saved.
    void WriteIniFile();
    /// The edit's text checked and cleaned into its group's record (a "#" form kept as "0x");
    /// false when it was corrected or empty.
    bool ReEditValStr(TEdit &edit);

    TMemo MsgMemo{u"MsgMemo"};
    TRadioGroup MrySetRadioGroup{u"MrySetRadioGroup"};
    TRadioGroup DSmSetRadioGroup{u"DSmSetRadioGroup"};
    TRadioGroup RegSetRadioGroup{u"RegSetRadioGroup"};
    TEdit MryValEdit{u"MryValEdit"};
    TEdit DSmValEdit{u"DSmValEdit"};
    TEdit RegValEdit{u"RegValEdit"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton ApplyBitBtn{u"ApplyBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};

    /// The window's language, taken at creation.
    Language Lang = Language::Japanese;
    /// The dialog's copies of the controller's records: memory, DS areas, registers.
    EditData MryEditData, DSmEditData, RegEditData;
    /// The words last read from the three edits (the iVal keys).
    int iVal_MryValEdit = 0;
    int iVal_DSmValEdit = 0;
    int iVal_RegValEdit = 0;
    /// What the typed-value check read last.
    ReEditState ReEdit;

    static constexpr int kStarItem = 3;

private:
    /// One area: its group, edit, record, iVal value and keys, and the controller's setter.
    struct Area;
    [[nodiscard]] std::array<Area, 3> Areas();
    void ColourEdit(const TRadioGroup &group, TEdit &edit);
    void SetTexts();
};

/// The dialog while it is shown, else null.
extern TRegMryIniSetForm *RegMryIniSetForm;

/// Makes the dialog, places it over the main window, shows it modally and frees it; 0.
int ShowRegMryIniSetForm();

} // namespace orvanta
