#pragma once
// The hints on Qt. A control's hint "tooltip|long hint" becomes its tooltip and its status tip;
// Qt sends a control's status tip when the mouse enters it (and an empty one when it leaves), and
// a menu its highlighted item's. The route catches those anywhere in the application and makes
// them the application's current hint, so the main window's status bar and the shown forms'
// bars explain what is under the mouse. A control whose hint changes while the mouse rests on it
// (a grid's column, the phase of a run) sends its new status tip at once.

#include <QObject>
#include <QString>

#include <string>

class QAction;
class QWidget;

namespace orvanta {

/// A widget's tooltip and status tip from a hint; a changed status tip is sent again at once
/// while the mouse is over the widget.
void MirrorHint(QWidget *widget, const std::u16string &hint);
/// A menu entry's or an action's tooltip and status tip from a hint.
void MirrorHint(QAction *action, const std::u16string &hint);

/// Catches every status tip of the application and makes it the current hint.
class QtHintRoute : public QObject {
public:
    /// Installed on the application while the object lives.
    explicit QtHintRoute(QObject *parent);
    ~QtHintRoute() override;
    QtHintRoute(const QtHintRoute &) = delete;
    QtHintRoute &operator=(const QtHintRoute &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace orvanta
