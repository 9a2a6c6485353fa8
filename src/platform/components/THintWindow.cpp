#include "platform/components/THintWindow.h"

namespace orvanta {

namespace {

/// The room between the window's edge and its text.
constexpr int kMargin = 4;

} // namespace

THintWindow::THintWindow(std::u16string name) : TForm(std::move(name)) {
    Register({&HintLabel});
    SetBorderStyle(TBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetShowWithoutActivating(true);
    SetColor(clInfoBk);
    HintLabel.SetFont({u"", 0, 0, clInfoText, false});
    HintLabel.SetWordWrap(true);
}

void THintWindow::ActivateHint(int left, int top, int right, int bottom,
                               const std::u16string &text) {
    const int width = right - left;
    const int height = bottom - top;
    SetClientSize(width, height);
    Place(left, top);
    HintLabel.SetBounds(kMargin, kMargin / 2, width - 2 * kMargin, height - kMargin);
    HintLabel.SetCaption(text);
    Show();
    Update();
}

} // namespace orvanta
