// The hints that follow the run and the mouse: the editor's and the memory grid's hint of each
// phase, the memory grid's hint of the column under the mouse, and the main window's second
// status bar, which shows the long part of the application's current hint.

#include "platform/KeepInside.h"
#include "platform/MessageBox.h"
#include "platform/components/TApplication.h"
#include "platform/components/THintWindow.h"
#include "ui/HintTexts.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace texts = hint_texts;

namespace {

/// The notice's rectangle from the memory grid's corner on the screen, as designed.
constexpr int kNoticeLeft = 445;
constexpr int kNoticeTop = 94;
constexpr int kNoticeWidth = 222;
constexpr int kNoticeHeight = 50;

} // namespace

void TMForm::ApplicationEvents1Hint() {
    ShowHintAtStatusBar2(GetLongHint(Application().Hint()));
}

void TMForm::ShowHintAtStatusBar2(const std::u16string &longHint) {
    StatusBar2.SetSimplePanel(true);
    StatusBar2.SetSimpleText(longHint);
}

void ShowHintAtStatusBars(TStatusBar &ownBar, const std::u16string &longHint) {
    if (MForm != nullptr)
        MForm->ShowHintAtStatusBar2(longHint);
    ownBar.SetSimpleText(longHint);
}

void TMainForm::HintMemoMF(char mode) {
    if (MForm == nullptr)
        return;
    const JaEn *hint = nullptr;
    switch (mode) {
    case '0':
        hint = &texts::kMemo0;
        break;
    case '1':
        hint = &texts::kMemo1;
        break;
    case '2':
        hint = &texts::kMemo2;
        break;
    default:
        return;
    }
    MForm->Memo.SetHint(std::u16string(hint->Pick(getLanguage())));
}

void TMainForm::HintMryBBMF(char mode) {
    if (MForm == nullptr)
        return;
    std::u16string_view hint;
    switch (mode) {
    case '1':
        hint = texts::kMry1;
        break;
    case '2':
        hint = texts::kMry2;
        break;
    case '3':
        hint = texts::kMry3;
        break;
    default:
        ReportInternalError(std::u16string(texts::kHintMryBBMFError));
        return;
    }
    MForm->MryStrGrid.SetHint(std::u16string(hint));
}

void TMainForm::MryStrGridMouseMove(int col) {
    if (MForm == nullptr)
        return;
    const bool inTable = col >= 0 && col < static_cast<int>(texts::kMryColumnHintCount);
    const JaEn &hint =
        inTable ? texts::kMryColumn.at(static_cast<std::size_t>(col)) : texts::kMryOtherColumn;
    // The same text again changes nothing: a move within a column costs no redraw.
    MForm->MryStrGrid.SetHint(std::u16string(hint.Pick(getLanguage())));
}

void TMainForm::DspRunFastHintWindow(int kind, THintWindow &hintWindow) {
    if (MForm == nullptr)
        return;
    const std::u16string text{
        (kind == 1 ? texts::kRunFastNotice : texts::kRunFastestNotice).Pick(getLanguage())};
    // The notice keeps its size where its text fits and grows where a language's text needs
    // more room in the screen's font: taller first, wider only for a word that cannot wrap.
    const TRect needs = hintWindow.CalcHintRect(kNoticeWidth, text);
    const int width = std::max(kNoticeWidth, needs.Right - needs.Left);
    const int height = std::max(kNoticeHeight, needs.Bottom - needs.Top);
    // The grid's corner where the screen has it, wherever the window and its panels stand.
    const TScreenRect grid = MForm->ScreenPlaceOf(MForm->MryStrGrid);
    // Where the window ends before the notice's place (a small window puts the grid near its
    // right edge), the notice moves left or up to stay inside the window; and inside the
    // screen's free area, which wins where the window itself reaches past the screen's edge.
    const TScreenRect &frame = MForm->Bounds;
    const TScreenRect &screen = MForm->ScreenBounds;
    const int left = KeepInside(KeepInside(grid.Left + kNoticeLeft, width, frame.Left, frame.Width),
                                width, screen.Left, screen.Width);
    const int top = KeepInside(KeepInside(grid.Top + kNoticeTop, height, frame.Top, frame.Height),
                               height, screen.Top, screen.Height);
    hintWindow.ActivateHint(left, top, left + width, top + height, text);
}

} // namespace orvanta
