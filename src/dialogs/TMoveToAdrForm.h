#pragma once
// The go-to-address window: made hidden at start-up, shown beside the main window (never
// modal) until the learner closes it. Move to selects the row of the typed address in the
// memory grid and scrolls it into view; the label beside tells how the text was read. Its one
// key, [MoveToMryAdrForm] "AdrEditText", is read at every showing and written at the end.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TPanel.h"
#include "platform/components/TStatusBar.h"

#include <string>

namespace orvanta {

class TMoveToAdrForm : public TForm {
public:
    TMoveToAdrForm();
    ~TMoveToAdrForm() override;
    TMoveToAdrForm(const TMoveToAdrForm &) = delete;
    TMoveToAdrForm &operator=(const TMoveToAdrForm &) = delete;

    /// The language and its texts, "*" in MsgLabel3, the ini key.
    void FormCreate();
    /// FormCreate again, then the address box has the keyboard with its text selected.
    void FormShow();
    /// Selects and scrolls to the typed address; the window stays open.
    void OkBitBtnClick();
    /// Hides the window and empties MsgLabel3.
    void CancelBitBtnClick();
    void AdrEditChange();
    void ReadIniFile();
    void WriteIniFile();
    /// The long hint into the main window's StatusBar2 and this window's StatusBar1.
    void ShowHintAtStatusBars(const std::u16string &hint);

    static constexpr int kClientWidth = 355;
    static constexpr int kClientHeight = 191;

    TPanel Panel1{u"Panel1"};
    TLabel Label2{u"Label2"};
    TEdit AdrEdit{u"AdrEdit"};
    TLabel Label1{u"Label1"};
    TLabel MsgLabel1{u"MsgLabel1"};
    TLabel MsgLabel2{u"MsgLabel2"};
    TLabel MsgLabel3{u"MsgLabel3"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

    Language lang = Language::Japanese;

private:
    /// While the form itself writes the box, its change does not count as the learner's.
    bool reading_ = false;
};

/// The window from its creation at start-up to the program's end, else null.
extern TMoveToAdrForm *MoveToAdrForm;

/// The start-up's seventh form: made hidden, its key read; freed at the end, its key written.
void CreateMoveToAdrForm();
void DestroyMoveToAdrForm();

/// Shows the window (or brings the shown one to the front) over the main window at 1/6 of its
/// height; 0.
int ShowMoveToAdrForm();

} // namespace orvanta
