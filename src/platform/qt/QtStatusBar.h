#pragma once
// A status bar whose simple text, too long for the bar, ends in an ellipsis at the bar's edge
// instead of being cut through a character; the message itself stays whole.

#include <QStatusBar>
#include <QString>

namespace orvanta {

class QtStatusBar : public QStatusBar {
public:
    explicit QtStatusBar(QWidget *parent);

    /// The simple text as the bar draws it: whole when it fits, else shortened to end in "…".
    [[nodiscard]] QString ShownMessage() const;
    /// The room the simple text is drawn in.
    [[nodiscard]] QRect MessageRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvanta
