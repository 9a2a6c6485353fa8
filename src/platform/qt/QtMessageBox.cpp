#include "platform/qt/QtMessageBox.h"

#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QMessageBox>

namespace orvanta {

namespace {

QMessageBox::Icon IconOf(MsgBoxKind kind) {
    switch (kind) {
    case MsgBoxKind::Info:
        return QMessageBox::Information;
    case MsgBoxKind::Warning:
        return QMessageBox::Warning;
    case MsgBoxKind::Error:
        return QMessageBox::Critical;
    case MsgBoxKind::Question:
        return QMessageBox::Question;
    case MsgBoxKind::InternalError:
        return QMessageBox::Warning;
    case MsgBoxKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MsgBoxButtons buttons) {
    switch (buttons) {
    case MsgBoxButtons::Ok:
        return QMessageBox::Ok;
    case MsgBoxButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgBoxButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgBoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MsgBoxAnswer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return MsgBoxAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgBoxAnswer::Yes;
    case QMessageBox::No:
        return MsgBoxAnswer::No;
    default:
        return MsgBoxAnswer::Ok;
    }
}

} // namespace

MsgBoxAnswer QtMessageBox::Show(const std::u16string &text, const std::u16string &caption,
                                MsgBoxKind kind, MsgBoxButtons buttons) {
    // A box without caption shows the program's title, as the platform's simple dialog does.
    const QString title =
        caption.empty() ? QApplication::applicationDisplayName() : ToQString(caption);
    // A box raised while a form is shown modally stands over that form; one raised from a window
    // beside the main one (the find dialog) stands over that window.
    QPointer<QWidget> active = QApplication::activeWindow();
    QWidget *owner = QApplication::activeModalWidget();
    if (owner == nullptr)
        owner = active != nullptr ? active.data() : owner_.data();
    QMessageBox box(IconOf(kind), title, ToQString(text), ButtonsOf(buttons), owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    const MsgBoxAnswer answer = AnswerOf(box.exec());
    // The keyboard goes back to the window that had it, not to whichever the desktop picks.
    if (active != nullptr && active->isVisible() && QApplication::activeWindow() != active)
        active->activateWindow();
    return answer;
}

void QtBeep() {
    QApplication::beep();
}

} // namespace orvanta
