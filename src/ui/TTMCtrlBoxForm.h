#pragma once
// The roll-back control box as a model the window draws: the press counts and their labels,
// captions and hints of the interface language, whether the Backwards button and the main
// window's step controls are enabled, and the box's place. Backwards undoes one clock,
// Forwards makes one ordinary step.

#include <string>

namespace orvanta {

class TTMCtrlBoxForm {
public:
    /// The captions and hints of one language.
    struct Texts {
        std::u16string Caption, MsgLabel, TimeGoesLabel, TimeGoesForwardBitBtn, TimeGoesBackBitBtn,
            OneClockLabel;
        std::u16string ForwardHint, BackHint, MsgHint, ForwardStepHint, BackwardStepHint,
            AllStepKazuHint;
    };
    /// Japanese (0) or English (1) texts.
    static const Texts &TextsOf(int lang);

    void FormCreate() { ClearStepKazuLabels(); }
    void FormShow();
    void FormHide();
    /// Shows the box (modeless) and runs FormShow.
    void Show();
    /// Hides the box when it is shown and runs FormHide.
    void Hide();
    void TimeGoesBackBitBtnClick();
    void TimeGoesForwardBitBtnClick();
    /// Both counts and the difference back to 0, and their labels.
    int ClearStepKazuLabels();
    int SetTMCtrlBoxCaptions();

    static constexpr int kWidth = 232;
    static constexpr int kHeight = 151;

    int lang = 1;
    int BackwardStepKazu = 0;
    int ForwardStepKazu = 0;
    int AllStepKazu = 0;
    std::u16string ForwardStepLabel = u"+0";
    std::u16string BackwardStepLabel = u"0";
    std::u16string AllStepKazuLabel = u"0";
    Texts texts = TextsOf(1);
    bool Visible = false;
    bool Topmost = false;
    bool TimeGoesBackBitBtnEnabled = true;
    int Left = 0;
    int Top = 0;
    /// The main window's controls this box switches (one step, resume, roll back).
    bool RunOneStepEnabled = true;
    bool RunAutoStepAgainEnabled = true;
    bool RollBackEnabled = true;

private:
    void DisableRunControls();
    void DspAllStepKazu();
};

/// The single box, alive for the whole process.
extern TTMCtrlBoxForm TMCtrlBoxForm;

} // namespace orvanta
