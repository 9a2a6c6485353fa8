#pragma once
// A form's texts in both languages, one row per component by its name, and the one routine that
// writes them: the main window's captions and each dialog's captions and hints are read alike.

#include "platform/Text.h"
#include "platform/components/TForm.h"

#include <span>
#include <string_view>
#include <type_traits>

namespace orvanta {

/// Which text of its component a row writes.
enum class TextField { Caption, Hint };

/// One component's texts; a text whose data is null is not written in that language.
struct CaptionRow {
    std::u16string_view name;
    std::u16string_view en;
    std::u16string_view ja;
    TextField field = TextField::Caption;
};

/// Whether a language writes this text.
[[nodiscard]] constexpr bool Written(std::u16string_view text) {
    return text.data() != nullptr;
}

/// Reports a name that a form's table gives and the form lacks: a fault of the table.
void ReportNoComponent(std::u16string_view name);

/// The component a table names in a form, or in the main window, which finds its components
/// the same way: a form itself for its own name. A name the form lacks is reported; nullptr.
template <class Form>
[[nodiscard]] TComponent *NamedComponent(Form &form, std::u16string_view name) {
    if constexpr (std::is_base_of_v<TForm, Form>) {
        if (name == form.Name())
            return &form;
    }
    TComponent *c = form.FindComponent(name);
    if (c == nullptr)
        ReportNoComponent(name);
    return c;
}

/// Writes the row's text of `lang` into the component, as its caption or its hint.
void WriteRowText(TComponent &c, const CaptionRow &row, Language lang);

/// Every row whose text `lang` writes, in the table's order, into the component of its name.
template <class Form>
void WriteTextTable(Form &form, std::span<const CaptionRow> rows, Language lang) {
    for (const CaptionRow &row : rows) {
        if (!Written(lang == Language::English ? row.en : row.ja))
            continue;
        if (TComponent *c = NamedComponent(form, row.name))
            WriteRowText(*c, row, lang);
    }
}

} // namespace orvanta
