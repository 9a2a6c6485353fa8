#pragma once
// A tool button: it shows its command's caption and state (or its own), its own hint when it has
// one, and a click runs the button's model, which runs the command while it is enabled.

#include "platform/components/TToolButton.h"

#include <QObject>
#include <QToolButton>

namespace orvanta {

class QtCommandAdapter;

class QtToolButtonAdapter : public QObject {
public:
    QtToolButtonAdapter(TToolButton &button, QToolButton *widget, QtCommandAdapter *command);
    ~QtToolButtonAdapter() override;
    QtToolButtonAdapter(const QtToolButtonAdapter &) = delete;
    QtToolButtonAdapter &operator=(const QtToolButtonAdapter &) = delete;

private:
    void Mirror();

    TToolButton &button_;
    QToolButton *widget_;
};

} // namespace orvanta
