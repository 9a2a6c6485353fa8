#pragma once
// The message box service on Qt's modal message box. A box has the main window as its owner once
// the window exists (or the form shown modally, while one is, or the window that has the
// keyboard); boxes before that (the already-running box) have none. When the box has gone, the
// keyboard is back in the window that had it.

#include "platform/MessageBox.h"

#include <QPointer>
#include <QWidget>

namespace orvanta {

class QtMessageBox : public MessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override;

    /// The window that owns the boxes from now on; null for boxes without owner.
    void SetOwner(QWidget *owner) { owner_ = owner; }
    [[nodiscard]] QWidget *Owner() const { return owner_.data(); }

private:
    QPointer<QWidget> owner_;
};

/// Sounds the platform's beep.
void QtBeep();

} // namespace orvanta
