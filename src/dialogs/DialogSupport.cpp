#include "dialogs/DialogSupport.h"

#include "ui/TMForm.h"

namespace orvanta {

void SetLabelText(TLabel &label, std::u16string_view text, int colour) {
    TFont font = label.Font();
    font.Color = colour;
    label.SetFont(font);
    label.SetCaption(std::u16string(text));
}

void ShowHintAtStatusBars(TStatusBar &own, const std::u16string &longHint) {
    if (MForm != nullptr)
        MForm->StatusBar2.SetSimpleText(longHint);
    own.SetSimpleText(longHint);
}

TModalResult ShowModalOverMainForm(TForm &form, int a, int b) {
    form.Create();
    if (MForm != nullptr) {
        TDialogPlace place{form.Width(), form.Height()};
        (void)MForm->PlaceDialog(place, a, b);
        form.Place(place.Left, place.Top);
    }
    return form.ShowModal();
}

} // namespace orvanta
