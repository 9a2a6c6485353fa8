// The texts of a form, written row by row into the components the rows name.

#include "platform/components/TextTable.h"

#include "platform/MessageBox.h"
#include "platform/components/TComponentText.h"

namespace orvanta {

void ReportNoComponent(std::u16string_view name) {
    ReportInternalError(u"Error of else!\nNo component " + std::u16string(name) +
                        u"\nlanguage setters");
}

void WriteRowText(TComponent &c, const CaptionRow &row, Language lang) {
    const std::u16string text(lang == Language::English ? row.en : row.ja);
    if (row.field == TextField::Hint)
        c.SetHint(text);
    else
        (void)SetCaptionOf(c, text);
}

} // namespace orvanta
