#include "platform/qt/QtEditAdapter.h"

#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtKindAdapters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

#include <algorithm>
#include <functional>
#include <memory>

namespace orvanta {

namespace {

/// The keys and mouse events of one box: typed non-digits refused in a box for numbers, presses
/// and double clicks reported at once, key and mouse releases after the widget handled them.
class EditEvents : public QObject {
public:
    EditEvents(TEdit &edit, QLineEdit *widget) : QObject(widget), edit_(edit), widget_(widget) {
        widget->installEventFilter(this);
        edit_.OnFocusRequest = [widget] { widget->setFocus(Qt::OtherFocusReason); };
    }
    ~EditEvents() override { edit_.OnFocusRequest = nullptr; }
    EditEvents(const EditEvents &) = delete;
    EditEvents &operator=(const EditEvents &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return edit_.NumbersOnly() && !IsDigitOrEditingKey(*static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease: {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (edit_.OnKeyUp && !k->isAutoRepeat()) {
                const int key = VirtualKeyOf(k->key());
                const int shift = ShiftFlagsOf(k->modifiers());
                Later([this, key, shift] { edit_.OnKeyUp(key, shift); });
            }
            break;
        }
        case QEvent::MouseButtonPress:
            if (edit_.OnMouseDown)
                Dispatch([this] { edit_.OnMouseDown(); });
            break;
        case QEvent::MouseButtonRelease:
            if (edit_.OnMouseUp)
                Later([this] { edit_.OnMouseUp(); });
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
        return false;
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

    /// Runs after the widget's own handling of the event, within the dispatch discipline.
    void Later(std::function<void()> handler) {
        QMetaObject::invokeMethod(
            this, [handler = std::move(handler)] { Dispatch(handler); }, Qt::QueuedConnection);
    }

    TEdit &edit_;
    QLineEdit *widget_;
};

} // namespace

QtControlAdapter *BindEdit(TEdit &edit, QtLineEdit *widget) {
    auto applied = std::make_shared<unsigned long>(0);
    auto *adapter = new QtControlAdapter(edit, widget, [&edit, widget, applied] {
        const QString text = ToQString(edit.Text());
        // The widget's own limit holds typing and pastes; it never cuts a longer text the
        // program wrote (the guard on textEdited below keeps such a text from growing).
        const int limit = edit.MaxLength() > 0 ? edit.MaxLength() : 32767;
        // Qt sets the text again on every new limit, which drops the selection: only a change.
        const int wanted = std::max(limit, static_cast<int>(text.size()));
        if (widget->maxLength() != wanted)
            widget->setMaxLength(wanted);
        // Rewriting the same text would move the learner's cursor to the end.
        if (widget->text() != text)
            widget->setText(text);
        widget->setReadOnly(edit.ReadOnly());
        MirrorFont(widget, edit.Font(), QPalette::Text);
        widget->setAlignment(HorizontalOf(edit.Alignment()) | Qt::AlignVCenter);
        if (edit.Color() != kClNone) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Base, ColorFromBgr(edit.Color()));
            widget->setPalette(palette);
        }
        // Each selection the program makes is applied once; later mirrors keep the learner's.
        if (*applied != edit.SelectionRequests()) {
            *applied = edit.SelectionRequests();
            widget->setSelection(edit.SelStart(), edit.SelLength());
        }
    });
    new EditEvents(edit, widget);
    // A text the program wrote past the limit raises the widget's limit to its length: typing
    // into it is held back here, by refusing an edit that grows the text past the model's limit.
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
        Dispatch([&edit, &text] { edit.ReportText(FromQString(text)); });
    });
    QObject::connect(widget, &QLineEdit::selectionChanged, adapter, [&edit, widget] {
        const int start =
            widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
        edit.ReportSelection(start, static_cast<int>(widget->selectedText().size()));
    });
    return adapter;
}

} // namespace orvanta
