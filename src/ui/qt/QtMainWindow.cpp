#include "ui/qt/QtMainWindow.h"

#include "platform/KeepInside.h"
#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtHintRoute.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtStringGridAdapter.h"
#include "ui/TMForm.h"
#include "ui/TMFormDesign.h"
#include "ui/TMFormRunHost.h"
#include "ui/qt/QtFormBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QWindow>

namespace orvanta {

QtMainWindow::QtMainWindow(TMForm &form) : form_(form) {
    setObjectName(QStringLiteral("MForm"));
    resize(kDesignWidth, kDesignHeight);
    QtFormBuilder(form_, *this).Build();
    // Paints of any part of the window count: the model's paint step runs after them.
    centralWidget()->installEventFilter(this);
    // Keys reach the window before its controls while the model previews them (the Esc key of
    // a fast run, whatever control has the focus).
    qApp->installEventFilter(this);
    // The hint of whatever lies under the mouse, in this window or in a form's, becomes the
    // application's current hint.
    new QtHintRoute(this);
    form_.OnClosed = [this] {
        closing_ = true;
        if (OnCloseAccepted)
            OnCloseAccepted();
    };
    // A fast run lets the window handle its events between instructions (the Esc key).
    form_.WindowRunHost().pump = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    form_.WindowRunHost().beep = [] { QtBeep(); };
    // A control's corner on the screen, from its widget wherever the layout put it.
    form_.ScreenPlaceSource = [this](const TComponent &control, TScreenRect &place) {
        const auto *w = findChild<QWidget *>(ToQString(control.Name()));
        if (w == nullptr)
            return false;
        const QPoint corner = w->mapToGlobal(QPoint(0, 0));
        place = {corner.x(), corner.y(), w->width(), w->height()};
        return true;
    };
    SetAfterDispatch([this] { MirrorCaption(); });
    MirrorCaption();
    ReportBounds();
}

QtMainWindow::~QtMainWindow() {
    qApp->removeEventFilter(this);
    form_.WindowRunHost().pump = nullptr;
    form_.WindowRunHost().beep = nullptr;
    form_.ScreenPlaceSource = nullptr;
    SetAfterDispatch({});
    form_.OnClosed = nullptr;
}

void QtMainWindow::MirrorCaption() {
    const QString caption = ToQString(form_.Caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void QtMainWindow::closeEvent(QCloseEvent *event) {
    if (closing_ || form_.Closed()) {
        event->accept();
        return;
    }
    bool closed = false;
    Dispatch([this, &closed] { closed = form_.Close(); });
    if (!closed) {
        // Refused, or deferred until a running fast run has returned (OnClosed then).
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    if (OnCloseAccepted)
        OnCloseAccepted();
}

void QtMainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange)
        form_.Minimized = isMinimized();
    QMainWindow::changeEvent(event);
}

void QtMainWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    ReportBounds();
    QueueFitOnceFramed();
}

void QtMainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    ReportBounds();
    FitRowsToHeight();
    QueueFitOnceFramed();
}

void QtMainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        // Before the window system maps the window: the size and place it opens with.
        shown_ = true;
        FitToScreen();
        awaitingFrame_ = frameGeometry() == geometry();
    }
    FitRowsToHeight();
}

QRect QtMainWindow::FrameInside(const QRect &frame, const QMargins &margins, const QRect &area) {
    const QSize room = area.size().shrunkBy(margins);
    if (room.isEmpty())
        return frame; // no screen to fit in
    const QSize size = frame.size().shrunkBy(margins).boundedTo(room).grownBy(margins);
    return {QPoint(KeepInside(frame.x(), size.width(), area.x(), area.width()),
                   KeepInside(frame.y(), size.height(), area.y(), area.height())),
            size};
}

void QtMainWindow::FitToScreen() {
    const QScreen *s = screen();
    if (s == nullptr)
        return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect fitted = FrameInside(frame, margins, s->availableGeometry());
    if (fitted == frame)
        return; // the design's size, where the window manager puts it
    if (fitted.size() != frame.size())
        resize(fitted.size().shrunkBy(margins));
    // The place is the frame's. Before the window manager has framed the window a plain move
    // would put the client area there and the title bar above the area: the frame's place is
    // asked for instead, which the window manager keeps when it frames the window.
    QWindow *handle = windowHandle();
    if (margins.isNull() && handle != nullptr)
        handle->setFramePosition(fitted.topLeft());
    else
        move(fitted.topLeft());
}

void QtMainWindow::QueueFitOnceFramed() {
    if (!shown_ || !awaitingFrame_ || fitQueued_)
        return;
    fitQueued_ = true;
    // While a window is framed its frame's place and size settle over several events: read
    // them after.
    QTimer::singleShot(0, this, [this] {
        fitQueued_ = false;
        if (!awaitingFrame_ || frameGeometry() == geometry())
            return;
        awaitingFrame_ = false;
        FitToScreen();
    });
}

void QtMainWindow::FitRowsToHeight() {
    // The panels have been laid out for the new size. Whether the design's rows fit is asked of
    // the least heights at the design's row height, whatever the panels show now, so that the
    // rows do not change when a panel opens or folds.
    QWidget *client = centralWidget();
    const bool compact =
        client->height() < QtAlignLayout::LeastHeight(client, QtAlignLayout::Rows::Design);
    if (compact == compactRows_)
        return;
    compactRows_ = compact;
    for (std::u16string_view name : DesignCompactGrids()) {
        if (auto *grid = findChild<QTableView *>(ToQString(std::u16string(name))))
            QtStringGridAdapter::SetRowHeightCap(grid, compact ? kCompactRowHeight : 0);
    }
    // A panel's room counts its grid's rows: every panel lays out again, also those whose own
    // size stays (a parent before its children).
    client->layout()->invalidate();
    client->layout()->activate();
    for (QWidget *panel : client->findChildren<QWidget *>()) {
        if (QLayout *layout = panel->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

void QtMainWindow::ReportBounds() {
    const QRect frame = frameGeometry();
    form_.Bounds = {frame.x(), frame.y(), frame.width(), frame.height()};
    form_.FrameWidth = frame.width() - width();
    form_.FrameHeight = frame.height() - height();
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        form_.ScreenBounds = {area.x(), area.y(), area.width(), area.height()};
    }
}

bool QtMainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && watched == centralWidget())
        QueuePaintStep();
    if (event->type() == QEvent::KeyPress)
        PreviewKey(watched, event);
    if (DropWhilePrinting(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool QtMainWindow::DropWhilePrinting(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType() || !form_.PrintingNow())
        return false;
    // The boxes a printout asks with, and the other windows, keep their input.
    if (static_cast<QWidget *>(watched)->window() != this)
        return false;
    // A key the window overrides is no short-cut: none of the menus' commands fires.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

void QtMainWindow::PreviewKey(QObject *watched, QEvent *event) {
    if (!form_.KeyPreview || closing_)
        return;
    // The first delivery only: a key a control ignores travels on to its parents.
    QWidget *focus = QApplication::focusWidget();
    if (watched != (focus != nullptr ? static_cast<QObject *>(focus) : this))
        return;
    if (focus != nullptr && focus->window() != this)
        return;
    const auto *key = static_cast<QKeyEvent *>(event);
    Dispatch([this, key] {
        form_.OnFormKeyDown(VirtualKeyOf(key->key()), ShiftFlagsOf(key->modifiers()));
    });
}

void QtMainWindow::QueuePaintStep() {
    if (paintQueued_ || closing_)
        return;
    paintQueued_ = true;
    // The paint step may show boxes and assemble: never inside the paint event itself.
    QTimer::singleShot(0, this, [this] {
        paintQueued_ = false;
        if (!closing_)
            Dispatch([this] { form_.OnFormPaint(); });
    });
}

} // namespace orvanta
