#pragma once
// The rewrite-registers dialog, the register twin of the rewrite-memory dialog: while a stepped
// run is paused, the learner chooses one of fourteen registers and flags (GR0 to GR7, PR, SP,
// the flag register, OF, SF, ZF), overwrites it, sees it at once in the register grid, and may
// put all fourteen back as they were when the dialog opened (Restore All).

#include "dialogs/ReEditValStr.h"
#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TStatusBar.h"

#include <array>
#include <string>

namespace orvanta {

class TReWriteRegValForm : public TForm {
public:
    TReWriteRegValForm();
    ~TReWriteRegValForm() override;
    TReWriteRegValForm(const TReWriteRegValForm &) = delete;
    TReWriteRegValForm &operator=(const TReWriteRegValForm &) = delete;

    /// The radio items in their order: GR0 to GR7, then these.
    enum RegItem { kPR = 8, kSP = 9, kFlags = 10, kOVF = 11, kSF = 12, kZF = 13 };
    static constexpr int kRegItemKazu = 14;

    // Handlers
    /// Language, guide text, empty result lines, the state line.
    void FormCreate();
    /// Once per showing: hints and captions, the snapshot, the sentence, Restore All disabled.
    void OnFormActivate();
    /// The sentence names the chosen register.
    void RegRadioGroupClick();
    /// Reads the edit, cuts the value to a 16-bit range, writes the chosen register.
    void SetBitBtnClick();
    void RestoreAllRegsBitBtnClick();
    void CloseBitBtnClick();
    void ShowHintAtStatusBars(const std::u16string &longHint);

    /// The dialog's normaliser on its edit.
    bool ReEditValStr(TEdit &edit);
    /// The fourteen values of the machine into the snapshot.
    void SaveOrigRegVals();
    /// The snapshot's value `index` (0 to 13), or -999999 with a box.
    [[nodiscard]] int GetOrigRegVal(int index) const;
    /// GRn (0 to 7) back from the snapshot: the value written, or -1 with a box.
    int RestoreOneReg(int n);
    /// All fourteen back: GR0 to GR7, PR, SP, the flag register, then the three flags. 0.
    int RestoreAllRegs();

    [[nodiscard]] Language Lang() const { return lang_; }
    [[nodiscard]] const ReEditState &ValState() const { return state_; }

    static constexpr int kClientWidth = 573;
    static constexpr int kClientHeight = 427;

    TMemo Memo1{u"Memo1"};
    TRadioGroup RegRadioGroup{u"RegRadioGroup"};
    TLabel Label1{u"Label1"};
    TEdit RegValEdit{u"RegValEdit"};
    TLabel Label2{u"Label2"};
    TLabel ResultMsgLabel{u"ResultMsgLabel"};
    TLabel SafeMsgLabel{u"SafeMsgLabel"};
    TLabel ReadyLabel{u"ReadyLabel"};
    TButton SetBitBtn{u"SetBitBtn"};
    TButton RestoreAllRegsBitBtn{u"RestoreAllRegsBitBtn"};
    TButton CloseBitBtn{u"CloseBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

private:
    void DesignForm();
    /// The captions of a language (Japanese the design's).
    void SetCaptions(Language lang);
    /// The value `v` into the register of radio item `item`, its grid row shown; false for an
    /// item that names none.
    bool WriteReg(int item, int v);
    /// A value beyond a 16-bit range: cut, shown in the edit, explained in a box.
    [[nodiscard]] int CutToWord(int v);

    Language lang_ = Language::Japanese;
    ReEditState state_;
    std::array<int, kRegItemKazu> orig_{};
};

/// Makes the dialog, places it over the main window, shows it modally and frees it. 0.
int ShowReWriteRegValForm();

} // namespace orvanta
