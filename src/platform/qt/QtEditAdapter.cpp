#include "platform/qt/QtEditAdapter.h"

#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"

namespace orvanta {

QtControlAdapter *BindEdit(TEdit &edit, QLineEdit *widget) {
    auto *adapter = new QtControlAdapter(edit, widget, [&edit, widget] {
        const QString text = ToQString(edit.Text());
        // Rewriting the same text would move the learner's cursor to the end.
        if (widget->text() != text)
            widget->setText(text);
        widget->setFont(FontFromModel(edit.Font(), widget->font()));
    });
    QObject::connect(widget, &QLineEdit::textEdited, adapter,
                     [&edit](const QString &text) { edit.ReportText(FromQString(text)); });
    return adapter;
}

} // namespace orvanta
