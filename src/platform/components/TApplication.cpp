#include "platform/components/TApplication.h"

#include "platform/components/TForm.h"

#include <vector>

namespace orvanta {

std::u16string GetShortHint(std::u16string_view hint) {
    return std::u16string(hint.substr(0, hint.find(u'|')));
}

std::u16string GetLongHint(std::u16string_view hint) {
    const auto bar = hint.find(u'|');
    return std::u16string(bar == std::u16string_view::npos ? hint : hint.substr(bar + 1));
}

void TApplication::SetHint(const std::u16string &hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    if (OnHint)
        OnHint();
    const std::u16string longHint = GetLongHint(hint_);
    // A form may hide or show another while it copies: the copy of the list is walked.
    const std::vector<TForm *> shown = TForm::ShownForms();
    for (TForm *form : shown) {
        if (form->OnShowHint)
            form->OnShowHint(longHint);
    }
}

TApplication &Application() {
    static TApplication application;
    return application;
}

} // namespace orvanta
