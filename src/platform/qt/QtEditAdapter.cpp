#include "platform/qt/QtEditAdapter.h"

#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orvanta {

namespace {

/// The learner's keys and clicks in the edit, handed to the model's events after Qt handled
/// them (a double click has selected a word by then, so the model's select-all wins).
class EditEvents : public QObject {
public:
    EditEvents(TEdit &edit, QLineEdit *widget) : QObject(widget), edit_(edit), widget_(widget) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::KeyRelease: {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (edit_.OnKeyUp && !k->isAutoRepeat()) {
                const int key = VirtualKeyOf(k->key());
                const int shift = ShiftFlagsOf(k->modifiers());
                Later([this, key, shift] { edit_.OnKeyUp(key, shift); });
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (edit_.OnMouseUp)
                Later([this] { edit_.OnMouseUp(); });
            break;
        case QEvent::MouseButtonDblClick:
            if (edit_.OnDblClick)
                Later([this] { edit_.OnDblClick(); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    /// Runs after the widget's own handling of the event, within the dispatch discipline.
    void Later(std::function<void()> handler) {
        QMetaObject::invokeMethod(
            this, [handler = std::move(handler)] { Dispatch(handler); }, Qt::QueuedConnection);
    }

    TEdit &edit_;
    QLineEdit *widget_;
};

} // namespace

QtControlAdapter *BindEdit(TEdit &edit, QLineEdit *widget) {
    auto *adapter = new QtControlAdapter(edit, widget, [&edit, widget] {
        const QString text = ToQString(edit.Text());
        // Rewriting the same text would move the learner's cursor to the end.
        if (widget->text() != text)
            widget->setText(text);
        widget->setReadOnly(edit.ReadOnly());
        widget->setFont(FontFromModel(edit.Font(), widget->font()));
        if (edit.SelLength() > 0)
            widget->setSelection(edit.SelStart(), edit.SelLength());
        else if (widget->hasSelectedText())
            widget->deselect();
    });
    // QLineEdit's own limit would cut a longer text the program writes: typing is held back
    // here instead, by refusing an edit that grows the text past the limit.
    QObject::connect(widget, &QLineEdit::textEdited, adapter, [&edit, widget](const QString &text) {
        const int limit = edit.MaxLength();
        const QString before = ToQString(edit.Text());
        if (limit > 0 && text.size() > limit && text.size() > before.size()) {
            const int cursor =
                widget->cursorPosition() - static_cast<int>(text.size() - before.size());
            widget->setText(before);
            widget->setCursorPosition(std::max(0, cursor));
            return;
        }
        edit.ReportText(FromQString(text));
    });
    QObject::connect(widget, &QLineEdit::selectionChanged, adapter, [&edit, widget] {
        const int start =
            widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
        edit.ReportSelection(start, static_cast<int>(widget->selectedText().size()));
    });
    new EditEvents(edit, widget);
    return adapter;
}

} // namespace orvanta
