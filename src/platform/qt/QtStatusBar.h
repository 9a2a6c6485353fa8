#pragma once
// A status bar whose simple text, too long for the bar, ends in an ellipsis at the bar's edge
// instead of being cut through a character; the message itself stays whole, and the bar's tooltip
// then holds it, so the learner can still read a long hint to its end: also once the mouse has
// left the control for the bar, which empties the bar.

#include <QStatusBar>
#include <QString>

namespace orvanta {

/// A tooltip that shows `text` whole: wrapped into lines where it is wider than the screen allows
/// (Qt wraps a rich-text tooltip; a plain one stays one line, cut off at a small screen's edge).
[[nodiscard]] QString WrappedToolTip(const QString &text);

class QtStatusBar : public QStatusBar {
public:
    explicit QtStatusBar(QWidget *parent);

    /// The simple text as the bar draws it: whole when it fits, else shortened to end in "…".
    [[nodiscard]] QString ShownMessage() const;
    /// Whether the bar would shorten `text` to end in "…" (a menu entry's hint, say).
    [[nodiscard]] bool Shortens(const QString &text) const;
    /// The room the simple text is drawn in.
    [[nodiscard]] QRect MessageRoom() const;
    /// The tooltip is the whole simple text where the bar shortens it, empty where it fits; an
    /// empty bar keeps the tooltip it had.
    void KeepWholeMessageInToolTip();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString wholeTip_;
};

} // namespace orvanta
