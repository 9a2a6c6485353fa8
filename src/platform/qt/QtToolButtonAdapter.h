#pragma once
// A tool button: it shows its command's caption and state (or its own), its own hint when it has
// one, and a click runs the button's model, which runs the command while it is enabled. On a tool
// bar its place (the bar's action) shows or hides it, so that the bar alone folds what does not
// fit and a button shown again at every change of its command does not lay the bar out anew.

#include "platform/components/TToolButton.h"

#include <QAction>
#include <QObject>
#include <QToolButton>

namespace orvanta {

class QtCommandAdapter;

class QtToolButtonAdapter : public QObject {
public:
    QtToolButtonAdapter(TToolButton &button, QToolButton *widget, QtCommandAdapter *command,
                        QAction *placeOnBar = nullptr);
    ~QtToolButtonAdapter() override;
    QtToolButtonAdapter(const QtToolButtonAdapter &) = delete;
    QtToolButtonAdapter &operator=(const QtToolButtonAdapter &) = delete;

private:
    void Mirror();

    TToolButton &button_;
    QToolButton *widget_;
    QAction *placeOnBar_;
};

} // namespace orvanta
