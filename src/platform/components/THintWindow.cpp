/*
 * Shows a notice in one wrapped label: CalcHintRect measures a text and adds margins, and
 * ActivateHint takes the same margins off again, so a rectangle of the measured size fits the
 * text.
 */
#include "platform/components/THintWindow.h"

#include "platform/FormHost.h"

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

TRect THintWindow::CalcHintRect(int maxWidth, const std::u16string &text) {
    const TTextExtent room =
        Host().WrappedTextExtent(*this, HintLabel, text, maxWidth - 2 * kMargin);
    if (room.Width <= 0 || room.Height <= 0)
        return {};
    // The margins add 8 across and 4 down: a text of 100 x 16 gives 108 x 20.
    return {0, 0, room.Width + 2 * kMargin, room.Height + kMargin};
}

void THintWindow::ActivateHint(int left, int top, int right, int bottom,
                               const std::u16string &text) {
    const int width = right - left;
    const int height = bottom - top;
    SetClientSize(width, height);
    Place(left, top);
    // Laid out and captioned before Show, so the first painting already has the new text.
    HintLabel.SetBounds(kMargin, kMargin / 2, width - 2 * kMargin, height - kMargin);
    HintLabel.SetCaption(text);
    Show();
    Update();
}

} // namespace orvanta
