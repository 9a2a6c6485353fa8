#include "platform/qt/QtStatusBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace orvanta {

namespace {
/// The margins a status bar keeps on either side of its message.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;
} // namespace

QString WrappedToolTip(const QString &text) {
    return text.isEmpty() ? text
                          : QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QtStatusBar::QtStatusBar(QWidget *parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this] { KeepWholeMessageInToolTip(); });
}

void QtStatusBar::KeepWholeMessageInToolTip() {
    const QString whole = currentMessage();
    // The mouse that leaves a control for the bar empties the bar on its way: the hint it showed
    // last stays in the tooltip, to be read there.
    if (!whole.isEmpty())
        wholeTip_ = ShownMessage() == whole ? QString() : WrappedToolTip(whole);
    // Set again each time: the adapter's mirror of the bar's own (empty) hint clears it.
    if (toolTip() != wholeTip_)
        setToolTip(wholeTip_);
}

void QtStatusBar::resizeEvent(QResizeEvent *event) {
    QStatusBar::resizeEvent(event);
    KeepWholeMessageInToolTip();
}

QRect QtStatusBar::MessageRoom() const {
    return {kLeftMargin, 0, std::max(width() - kLeftMargin - kRightMargin, 0), height()};
}

QString QtStatusBar::ShownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageRoom().width());
}

bool QtStatusBar::Shortens(const QString &text) const {
    return fontMetrics().elidedText(text, Qt::ElideRight, MessageRoom().width()) != text;
}

void QtStatusBar::paintEvent(QPaintEvent *event) {
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The bar's panels are hidden while a message shows: only the background and the text.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageRoom(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     ShownMessage());
}

} // namespace orvanta
