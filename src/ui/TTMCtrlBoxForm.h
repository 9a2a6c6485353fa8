#pragma once
// The roll-back control box: Backwards undoes one clock of the paused run, Forwards makes one
// ordinary step, three labels count the presses. It lives as long as the program, is shown on
// top beside the main window without blocking it, and its status bar explains the control under
// the mouse. While it is up the main window's one-step and resume commands are closed; hiding it
// leaves the run paused with One Step open. It goes when its run ends, whichever way.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TextTable.h"

#include <span>
#include <string>

namespace orvanta {

class TTMCtrlBoxForm : public TForm {
public:
    /// The captions and hints of both languages, component by component.
    [[nodiscard]] static std::span<const CaptionRow> TextTable();

    TTMCtrlBoxForm();
    ~TTMCtrlBoxForm() override { Destroy(); }
    TTMCtrlBoxForm(const TTMCtrlBoxForm &) = delete;
    TTMCtrlBoxForm &operator=(const TTMCtrlBoxForm &) = delete;

    /// The entry's creation step: the counts and their labels cleared.
    void FormCreate() { ClearStepKazuLabels(); }
    void FormShow();
    void FormHide();
    /// Esc closes the box as it closes every other box of the window; other keys go on.
    void FormKeyDown(int &key, int shift);
    void TimeGoesBackBitBtnClick();
    void TimeGoesForwardBitBtnClick();
    /// Both counts and the difference back to 0, and their labels.
    int ClearStepKazuLabels();
    int SetTMCtrlBoxCaptions();
    /// The long hint under the mouse into the main window's second status bar and this one.
    void ShowHintAtStatusBars(const std::u16string &hint);

    static constexpr int kClientWidth = 232;
    static constexpr int kClientHeight = 151;

    Language lang = Language::English;
    int BackwardStepKazu = 0;
    int ForwardStepKazu = 0;
    int AllStepKazu = 0;

    TLabel MsgLabel{u"MsgLabel"};
    TLabel AllStepKazuLabel{u"AllStepKazuLabel"};
    TLabel ForwardStepLabel{u"ForwardStepLabel"};
    TLabel BackwardStepLabel{u"BackwardStepLabel"};
    TLabel TimeGoesLabel{u"TimeGoesLabel"};
    TButton TimeGoesForwardBitBtn{u"TimeGoesForwardBitBtn"};
    TButton TimeGoesBackBitBtn{u"TimeGoesBackBitBtn"};
    TLabel OneClockLabel{u"OneClockLabel"};
    TStatusBar StatusBar1{u"StatusBar1"};

private:
    void BuildDesign();
    void DspAllStepKazu();
};

/// The single box, alive for the whole process.
extern TTMCtrlBoxForm TMCtrlBoxForm;

} // namespace orvanta
