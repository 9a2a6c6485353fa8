#include "platform/qt/QtMemoAdapter.h"

#include "platform/components/TKeys.h"
#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtHintRoute.h"
#include "platform/qt/QtTextUndoStep.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace orvanta {

QtMemoAdapter::QtMemoAdapter(TMemo &memo, QtMemo *widget)
    : QObject(widget), memo_(memo), widget_(widget) {
    widget_->setObjectName(ToQString(memo.Name()));
    // The executing line is shown as the selection: it must stay visible without the focus.
    QPalette palette = widget_->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    widget_->setPalette(palette);
    QObject::connect(widget_, &QPlainTextEdit::textChanged, this, [this] { ReportText(); });
    QObject::connect(widget_, &QPlainTextEdit::selectionChanged, this,
                     [this] { ReportSelection(); });
    QObject::connect(widget_, &QPlainTextEdit::cursorPositionChanged, this,
                     [this] { ReportSelection(); });
    memo_.OnChanged = [this](TComponent &) { Mirror(); };
    memo_.OnSelectionChanged = [this] { MirrorSelection(); };
    memo_.OnFocusRequest = [this] { widget_->setFocus(Qt::OtherFocusReason); };
    memo_.OnEdit = [this](const TMemoEdit &edit, int selStart, int selLength) {
        ApplyEdit(edit, selStart, selLength);
    };
    memo_.OnUndo = [this] { widget_->undo(); };
    QObject::connect(widget_, &QPlainTextEdit::undoAvailable, this,
                     [this](bool available) { memo_.ReportUndoAvailable(available); });
    QObject::connect(widget_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { ReportView(); });
    widget_->installEventFilter(this);
    viewport_ = widget_->viewport();
    viewport_->installEventFilter(this);
    Mirror();
}

QtMemoAdapter::~QtMemoAdapter() {
    memo_.OnChanged = nullptr;
    memo_.OnSelectionChanged = nullptr;
    memo_.OnFocusRequest = nullptr;
    memo_.OnEdit = nullptr;
    memo_.OnUndo = nullptr;
}

bool QtMemoAdapter::eventFilter(QObject *watched, QEvent *event) {
    // Compared by pointer only: while the editor is being destroyed it must not be asked.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress && !pressing_) {
        // The editor moves its caret first, so that the handlers see where the click put it.
        const bool activates = !widget_->window()->isActiveWindow();
        pressing_ = true;
        QCoreApplication::sendEvent(viewport_, event);
        pressing_ = false;
        if (activates && memo_.OnMouseActivate)
            Dispatch(memo_.OnMouseActivate);
        if (memo_.OnMouseDown)
            Dispatch(memo_.OnMouseDown);
        return true;
    }
    if (watched == widget_ || watched == viewport_)
        ReportEvent(watched, event);
    // Ctrl with the comment toggle's key is the toggle's alone: the editor would zoom at Ctrl+=
    // and Ctrl++ and type nothing useful at Ctrl+;.
    if (watched == widget_ && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const int shift = ShiftFlagsOf(k->modifiers());
        if (VirtualKeyOf(k->key()) == vkOemPlus && (shift & ssCtrl) != 0 && (shift & ssAlt) == 0)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void QtMemoAdapter::ReportEvent(QObject *watched, QEvent *event) {
    const auto key = [event](const std::function<void(int, int)> &handler) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (handler)
            Dispatch([&] { handler(VirtualKeyOf(k->key()), ShiftFlagsOf(k->modifiers())); });
    };
    const auto plain = [](const std::function<void()> &handler) {
        if (handler)
            Dispatch(handler);
    };
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == widget_)
            key(memo_.OnKeyDown);
        break;
    case QEvent::KeyRelease:
        if (watched == widget_ && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            key(memo_.OnKeyUp);
        break;
    case QEvent::FocusIn:
        if (watched == widget_)
            memo_.ReportFocus();
        break;
    case QEvent::FocusOut:
        // A menu opened over the editor (also from the keyboard, through the menu bar) or another
        // window taken to the front leave the focus where it is, as far as the window's commands
        // are concerned.
        if (watched == widget_) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::MenuBarFocusReason)
                memo_.ReportFocusLost();
        }
        break;
    case QEvent::MouseButtonDblClick:
        plain(memo_.OnDblClick);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            plain(memo_.OnClick);
        break;
    case QEvent::Enter:
        if (watched == viewport_)
            plain(memo_.OnMouseEnter);
        break;
    case QEvent::Resize:
        if (watched == viewport_)
            ReportView();
        break;
    default:
        break;
    }
}

void QtMemoAdapter::ReportView() {
    const int lineHeight = std::max(widget_->fontMetrics().lineSpacing(), 1);
    const int first = widget_->cursorForPosition(QPoint(0, 0)).blockNumber();
    memo_.ReportView(first, widget_->viewport()->height() / lineHeight);
}

void QtMemoAdapter::Mirror() {
    if (reporting_)
        return;
    reporting_ = true;
    // The text only when the model rewrote it: a hint or a font must not copy 25,000 lines.
    if (memo_.LinesRevision() != mirroredLines_) {
        QStringList lines;
        for (const auto &line : memo_.Lines())
            lines << ToQString(line);
        const QString text = lines.join(QLatin1Char('\n'));
        // A text the model sets is a new text (a file loaded, a new one, the template): it
        // starts with no step to take back, also when it is the text shown (the file shown,
        // reopened after a save), whose steps would take the loaded text away.
        if (widget_->toPlainText() != text)
            widget_->setPlainText(text); // which forgets the steps
        else
            widget_->document()->clearUndoRedoStacks();
        mirroredLines_ = memo_.LinesRevision();
    }
    widget_->setReadOnly(memo_.ReadOnly());
    widget_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
    widget_->document()->setModified(memo_.Modified());
    widget_->setFont(WidgetFontOf(memo_.Font()));
    const QColor base = ColorFromBgr(memo_.Color());
    if (widget_->palette().color(QPalette::Base) != base) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Base, base);
        widget_->setPalette(palette);
    }
    MirrorHint(widget_, memo_.Hint());
    if (memo_.LeftMargin() > 0)
        widget_->document()->setDocumentMargin(memo_.LeftMargin() + 2);
    widget_->setEnabled(memo_.Enabled());
    QtAlignLayout::SetPlacement(widget_, memo_);
    widget_->setVisible(memo_.Visible());

    MirrorSelection();
    reporting_ = false;
}

void QtMemoAdapter::MirrorSelection() {
    const bool was = reporting_;
    reporting_ = true;
    const int length = widget_->document()->characterCount() - 1;
    const int start = std::clamp(memo_.SelStart(), 0, std::max(length, 0));
    const int end = std::clamp(start + std::max(memo_.SelLength(), 0), start, std::max(length, 0));
    // The caret stands at the end the model names.
    const int anchor = memo_.CaretAtStart() ? end : start;
    const int position = memo_.CaretAtStart() ? start : end;
    QTextCursor cursor = widget_->textCursor();
    if (cursor.anchor() != anchor || cursor.position() != position) {
        KeepShaped(anchor);
        KeepShaped(position);
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        widget_->setTextCursor(cursor);
    }
    reporting_ = was;
}

void QtMemoAdapter::KeepShaped(int position) {
    // A line the program selects (a run's executing line, every clock) is measured for the
    // caret and the selection and drawn again at once: its shaped glyphs are kept with it until
    // its text changes, instead of being shaped anew for each of those.
    const QTextBlock block = widget_->document()->findBlock(position);
    if (block.isValid() && block.layout() != nullptr && !block.layout()->cacheEnabled())
        block.layout()->setCacheEnabled(true);
}

void QtMemoAdapter::ReportText() {
    if (reporting_)
        return;
    reporting_ = true;
    std::vector<std::u16string> lines;
    for (QTextBlock block = widget_->document()->begin(); block.isValid(); block = block.next()) {
        lines.push_back(FromQString(block.text()));
    }
    memo_.ReportLines(std::move(lines));
    memo_.SetModified(true);
    reporting_ = false;
    ReportSelection();
    ReportView();
}

void QtMemoAdapter::ReportSelection() {
    if (reporting_)
        return;
    const QTextCursor cursor = widget_->textCursor();
    memo_.ReportSelection(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                          cursor.position() < cursor.anchor());
}

void QtMemoAdapter::ApplyEdit(const TMemoEdit &edit, int selStart, int selLength) {
    const bool was = reporting_;
    reporting_ = true;
    QScrollBar *vertical = widget_->verticalScrollBar();
    QScrollBar *horizontal = widget_->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();
    QTextCursor cursor(widget_->document());
    cursor.beginEditBlock();
    cursor.setPosition(edit.Start);
    cursor.setPosition(edit.Start + edit.Removed, QTextCursor::KeepAnchor);
    cursor.insertText(ToQString(edit.Inserted));
    // The typing that follows is a step of its own.
    if (!edit.Inserted.empty())
        EndUndoStep(*widget_->document());
    cursor.endEditBlock();
    mirroredLines_ = memo_.LinesRevision();
    const int length = widget_->document()->characterCount() - 1;
    const int start = std::clamp(selStart, 0, std::max(length, 0));
    QTextCursor selection = widget_->textCursor();
    selection.setPosition(start);
    selection.setPosition(std::clamp(start + std::max(selLength, 0), start, std::max(length, 0)),
                          QTextCursor::KeepAnchor);
    widget_->setTextCursor(selection);
    vertical->setValue(top);
    horizontal->setValue(left);
    reporting_ = was;
    ReportView();
}

} // namespace orvanta
