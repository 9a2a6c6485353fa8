#include "platform/qt/QtEditAdapter.h"

#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"

#include <QEvent>
#include <QKeyEvent>

#include <memory>

namespace orvanta {

namespace {

/// The keys and mouse presses of one box: typed non-digits refused in a box for numbers, the
/// presses and double clicks reported.
class EditEvents : public QObject {
public:
    EditEvents(TEdit &edit, QLineEdit *widget) : QObject(widget), edit_(edit) {
        widget->installEventFilter(this);
        edit_.OnFocusRequest = [widget] { widget->setFocus(Qt::OtherFocusReason); };
    }
    ~EditEvents() override { edit_.OnFocusRequest = nullptr; }
    EditEvents(const EditEvents &) = delete;
    EditEvents &operator=(const EditEvents &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return edit_.NumbersOnly() && !IsDigitOrEditingKey(*static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
            if (edit_.OnMouseDown)
                Dispatch([this] { edit_.OnMouseDown(); });
            break;
        case QEvent::MouseButtonDblClick:
            if (edit_.OnDblClick) {
                Dispatch([this] { edit_.OnDblClick(); });
                return true; // the model's selection stands, not the word under the mouse
            }
            break;
        case QEvent::FocusIn:
            edit_.ReportFocus();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    /// Keys that type no character (moving, deleting, short-cuts, Enter, Esc) and digits pass.
    static bool IsDigitOrEditingKey(const QKeyEvent &key) {
        const QString text = key.text();
        if (text.isEmpty() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
            return true;
        for (const QChar c : text) {
            if (c.isPrint() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                return false;
        }
        return true;
    }

    TEdit &edit_;
};

} // namespace

QtControlAdapter *BindEdit(TEdit &edit, QLineEdit *widget) {
    auto applied = std::make_shared<unsigned long>(0);
    auto *adapter = new QtControlAdapter(edit, widget, [&edit, widget, applied] {
        const QString text = ToQString(edit.Text());
        // Rewriting the same text would move the learner's cursor to the end.
        if (widget->text() != text)
            widget->setText(text);
        widget->setFont(FontFromModel(edit.Font(), widget->font()));
        widget->setAlignment(HorizontalOf(edit.Alignment()) | Qt::AlignVCenter);
        widget->setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : 32767);
        // Each selection the program makes is applied once; later mirrors keep the learner's.
        if (*applied != edit.SelectionRequests()) {
            *applied = edit.SelectionRequests();
            widget->setSelection(edit.SelStart(), edit.SelLength());
        }
    });
    new EditEvents(edit, widget);
    QObject::connect(widget, &QLineEdit::textEdited, adapter, [&edit](const QString &text) {
        Dispatch([&edit, &text] { edit.ReportText(FromQString(text)); });
    });
    QObject::connect(widget, &QLineEdit::selectionChanged, adapter, [&edit, widget] {
        const int start = widget->hasSelectedText() ? widget->selectionStart()
                                                    : widget->cursorPosition();
        edit.ReportSelection(start, static_cast<int>(widget->selectedText().size()));
    });
    return adapter;
}

} // namespace orvanta
