#include "platform/qt/QtMemoAdapter.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtConvert.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace orvanta {

QtMemoAdapter::QtMemoAdapter(TMemo &memo, QPlainTextEdit *widget)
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
    Mirror();
}

QtMemoAdapter::~QtMemoAdapter() {
    memo_.OnChanged = nullptr;
}

void QtMemoAdapter::Mirror() {
    if (reporting_)
        return;
    reporting_ = true;
    QStringList lines;
    for (const auto &line : memo_.Lines())
        lines << ToQString(line);
    const QString text = lines.join(QLatin1Char('\n'));
    if (widget_->toPlainText() != text)
        widget_->setPlainText(text);
    widget_->setReadOnly(memo_.ReadOnly());
    widget_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
    widget_->document()->setModified(memo_.Modified());
    widget_->setFont(FontFromModel(memo_.Font(), widget_->font()));
    if (memo_.LeftMargin() > 0)
        widget_->document()->setDocumentMargin(memo_.LeftMargin() + 2);
    widget_->setEnabled(memo_.Enabled());
    QtAlignLayout::SetPlacement(widget_, memo_);
    widget_->setVisible(memo_.Visible());

    const int length = widget_->document()->characterCount() - 1;
    const int start = std::clamp(memo_.SelStart(), 0, std::max(length, 0));
    const int end = std::clamp(start + std::max(memo_.SelLength(), 0), start, std::max(length, 0));
    QTextCursor cursor = widget_->textCursor();
    if (cursor.anchor() != start || cursor.position() != end) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        widget_->setTextCursor(cursor);
    }
    reporting_ = false;
}

void QtMemoAdapter::ReportText() {
    if (reporting_)
        return;
    reporting_ = true;
    std::vector<std::u16string> lines;
    for (QTextBlock block = widget_->document()->begin(); block.isValid(); block = block.next()) {
        lines.push_back(FromQString(block.text()));
    }
    memo_.SetLines(std::move(lines));
    memo_.SetModified(true);
    reporting_ = false;
    ReportSelection();
}

void QtMemoAdapter::ReportSelection() {
    if (reporting_)
        return;
    const QTextCursor cursor = widget_->textCursor();
    memo_.ReportSelection(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

} // namespace orvanta
