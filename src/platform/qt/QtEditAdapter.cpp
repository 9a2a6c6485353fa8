#include "platform/qt/QtEditAdapter.h"

#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtKindAdapters.h"

namespace orvanta {

namespace {

/// QLineEdit's own "no limit".
constexpr int kNoMaxLength = 32767;

} // namespace

QtControlAdapter *BindEdit(TEdit &edit, QLineEdit *widget) {
    auto *adapter = new QtControlAdapter(edit, widget, [&edit, widget] {
        // The limit first: a text set after it is not cut by an older one.
        widget->setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : kNoMaxLength);
        const QString text = ToQString(edit.Text());
        // Rewriting the same text would move the learner's cursor to the end.
        if (widget->text() != text)
            widget->setText(text);
        MirrorFont(widget, edit.Font(), QPalette::Text);
        widget->setAlignment(HorizontalOf(edit.Alignment()) | Qt::AlignVCenter);
        if (edit.Color() != kClNone) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Base, ColorFromBgr(edit.Color()));
            widget->setPalette(palette);
        }
    });
    QObject::connect(widget, &QLineEdit::textEdited, adapter,
                     [&edit](const QString &text) { edit.ReportText(FromQString(text)); });
    return adapter;
}

} // namespace orvanta
