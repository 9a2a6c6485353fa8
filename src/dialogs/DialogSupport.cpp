#include "dialogs/DialogSupport.h"

#include "ui/TMForm.h"

#include <algorithm>
#include <vector>

namespace orvanta {

void SetLabelText(TLabel &label, std::u16string_view text, int colour) {
    TFont font = label.Font();
    font.Color = colour;
    label.SetFont(font);
    label.SetCaption(std::u16string(text));
}

void DesignOkCancel(TButton &ok, TButton &cancel) {
    ok.SetModalResult(TModalResult::mrOk);
    ok.SetDefault(true);
    cancel.SetModalResult(TModalResult::mrCancel);
    cancel.SetCancel(true);
}

namespace {

/// The forms whose modal showings the two ways below placed, the innermost showing last.
std::vector<const TForm *> &PlacedShowings() {
    static std::vector<const TForm *> showings;
    return showings;
}

/// The form's modal showing, noted as placed (or not) while it runs.
TModalResult ShowModalNoted(TForm &form, bool placed) {
    if (!placed)
        return form.ShowModal();
    PlacedShowings().push_back(&form);
    struct Ended {
        ~Ended() { PlacedShowings().pop_back(); }
    } ended;
    return form.ShowModal();
}

} // namespace

TModalResult ShowModalOverMainForm(TForm &form, int a, int b) {
    form.Create();
    if (MForm != nullptr)
        (void)MForm->PlaceDialog(form, a, b);
    return ShowModalNoted(form, MForm != nullptr);
}

TModalResult ShowModalCentredOnMainForm(TForm &form) {
    form.Create();
    return ShowModalNoted(form, form.Position() == TPosition::poMainFormCenter);
}

bool ShownModallyInItsPlace(const TForm &form) {
    return std::ranges::find(PlacedShowings(), &form) != PlacedShowings().end();
}

} // namespace orvanta
