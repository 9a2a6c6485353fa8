#pragma once
// A menu entry's hint shows in a status bar while the entry is highlighted; where that bar has to
// shorten it to end in "…", the bar cannot be hovered for its tooltip while the menu is open. The
// menu then shows the whole hint as the entry's tooltip, and no tooltip where the bar shows the
// hint whole, so a menu entry's long hint can be read to its end as a control's can.

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

namespace orvanta {

class QtMenuHintTips : public QObject {
public:
    /// Watches `menu`'s tooltip requests; the bar is the QtStatusBar named `barName` in `window`,
    /// looked up at each request (the bar may be made after the menus).
    QtMenuHintTips(QMenu *menu, QWidget *window, QString barName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenu *menu_;
    QWidget *window_;
    QString barName_;
};

} // namespace orvanta
