#include "dialogs/DialogSupport.h"

#include "ui/TMForm.h"

namespace orvanta {

void SetLabelText(TLabel &label, std::u16string_view text, int colour) {
    TFont font = label.Font();
    font.Color = colour;
    label.SetFont(font);
    label.SetCaption(std::u16string(text));
}

TModalResult ShowModalOverMainForm(TForm &form, int a, int b) {
    form.Create();
    if (MForm != nullptr)
        (void)MForm->PlaceDialog(form, a, b);
    return form.ShowModal();
}

TModalResult ShowModalCentredOnMainForm(TForm &form) {
    form.Create();
    return form.ShowModal();
}

} // namespace orvanta
