#include "platform/qt/QtFormView.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtFormControls.h"
#include "platform/qt/QtHintRoute.h"
#include "platform/qt/QtKindAdapters.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <tuple>
#include <vector>

namespace orvanta {

namespace {

/// How soon a modal showing's check comes back while a box of the form's own is still open.
constexpr int kModalRecheckMsec = 20;

/// The Tab key's order among siblings: numbered ones first, then top to bottom, left to right.
bool TabsBefore(const TComponent *a, const TComponent *b) {
    const auto key = [](const TComponent *c) {
        return std::tuple(c->TabOrder() < 0, c->TabOrder(), c->Top(), c->Left());
    };
    return key(a) < key(b);
}

bool TakesTab(const QWidget *w) {
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

Qt::WindowFlags QtFormView::FlagsOf(const TForm &form) {
    const Qt::WindowFlags titled =
        Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    Qt::WindowFlags flags;
    switch (form.BorderStyle()) {
    case TBorderStyle::bsToolWindow:
    case TBorderStyle::bsSizeToolWin:
        flags = Qt::Tool | titled;
        break;
    case TBorderStyle::bsNone:
        // A frameless window that never takes the keyboard is a notice over the others: the
        // window system shows it as a tool tip, above every window and never focused.
        flags = (form.ShowWithoutActivating() ? Qt::ToolTip : Qt::Tool) | Qt::FramelessWindowHint;
        break;
    default:
        flags = Qt::Dialog | titled;
        break;
    }
    if (form.FormStyle() == TFormStyle::fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (form.ShowWithoutActivating())
        flags |= Qt::WindowDoesNotAcceptFocus;
    return flags;
}

QtFormView::QtFormView(TForm &form, QWidget *owner)
    : QDialog(owner, FlagsOf(form)), form_(form), appliedFlags_(FlagsOf(form)) {
    setObjectName(ToQString(form.Name()));
    new QtAlignLayout(this);
    // The form's font first: the controls take it unless they have their own.
    MirrorForm();
    BuildControls(nullptr, this);
    std::vector<QWidget *> chain;
    AppendTabChain(nullptr, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    firstFocus_ = chain.empty() ? nullptr : chain.front();
    form_.OnChanged = [this](TComponent &) { MirrorForm(); };
}

QtFormView::~QtFormView() {
    form_.OnChanged = nullptr;
}

void QtFormView::BuildControls(TComponent *parent, QWidget *container) {
    // In the order of the form's list, so that later controls lie over earlier ones.
    for (TComponent *c : form_.Components()) {
        if (c->Parent() != parent)
            continue;
        QWidget *w = MakeFormControl(*c, container);
        if (w == nullptr)
            continue;
        container->layout()->addWidget(w);
        widgets_.insert(c, w);
        if (HoldsControls(c->Kind()))
            BuildControls(c, w);
    }
}

void QtFormView::AppendTabChain(TComponent *parent, std::vector<QWidget *> &chain) const {
    std::vector<TComponent *> siblings;
    for (TComponent *c : form_.Components()) {
        if (c->Parent() == parent && widgets_.contains(c))
            siblings.push_back(c);
    }
    std::stable_sort(siblings.begin(), siblings.end(), TabsBefore);
    for (TComponent *c : siblings) {
        QWidget *w = widgets_.value(c);
        if (HoldsControls(c->Kind())) {
            AppendTabChain(c, chain);
        } else if (TakesTab(w)) {
            chain.push_back(w);
        } else {
            // A control made of several (a radio group's buttons), in their own order.
            for (QWidget *part : w->findChildren<QWidget *>()) {
                if (TakesTab(part))
                    chain.push_back(part);
            }
        }
    }
}

// ---- mirrors ------------------------------------------------------------------------------------

void QtFormView::MirrorForm() {
    const QString caption = ToQString(form_.Caption());
    if (windowTitle() != caption)
        setWindowTitle(caption);
    const Qt::WindowFlags flags = FlagsOf(form_);
    if (flags != appliedFlags_) {
        appliedFlags_ = flags;
        const bool shown = isVisible();
        setWindowFlags(flags); // hides the window
        if (shown)
            show();
    }
    setAttribute(Qt::WA_ShowWithoutActivating, form_.ShowWithoutActivating());
    // Key preview: the keys of every control of this window pass here first.
    if (form_.KeyPreview()) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    if (form_.Font() != TFont{})
        setFont(FontFromModel(form_.Font(), QApplication::font()));
    MirrorBackground(this, form_.Color());
    MirrorHint(this, form_.Hint());
    MirrorSize();
    // Only a place the model was given moves the window, never one it has not heard of yet.
    const QPoint place(form_.Left(), form_.Top());
    if (isVisible() && form_.Position() == TPosition::poDesigned && place != modelPlace_) {
        modelPlace_ = place;
        // The place is the frame's. A window shown a moment ago has no frame the window manager
        // has told of yet, and a plain move would put its client area there: its title bar would
        // stand higher than the same place puts it at every later showing. Its frame's place is
        // asked for instead, which the window manager keeps once it has framed the window.
        const bool framed = !windowFlags().testFlag(Qt::FramelessWindowHint);
        QWindow *handle = windowHandle();
        if (framed && frameGeometry() == geometry() && handle != nullptr)
            handle->setFramePosition(place);
        else
            move(place);
    }
    QueueModalCheck();
}

void QtFormView::MirrorSize() {
    const QSize client(form_.ClientWidth(), form_.ClientHeight());
    if (client.isEmpty())
        return; // no design size: the platform chooses
    const TBorderStyle style = form_.BorderStyle();
    if (style == TBorderStyle::bsSizeable || style == TBorderStyle::bsSizeToolWin) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (client != modelSize_) // the user's own resizing stays
            resize(client);
    } else if (minimumSize() != client || maximumSize() != client) {
        setFixedSize(client);
    }
    modelSize_ = client;
}

void QtFormView::ReportBounds() {
    if (boundsQueued_)
        return;
    boundsQueued_ = true;
    // While a window is shown its frame's place settles over several events: read it after.
    QTimer::singleShot(0, this, [this] {
        boundsQueued_ = false;
        modelPlace_ = pos();
        modelSize_ = size();
        form_.ReportBounds(x(), y(), width(), height());
    });
}

void QtFormView::moveEvent(QMoveEvent *event) {
    QDialog::moveEvent(event);
    ReportBounds();
}

void QtFormView::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    ReportBounds();
}

// ---- showing ------------------------------------------------------------------------------------

void QtFormView::PlaceForShowing() {
    if (form_.Position() == TPosition::poDesigned) {
        modelPlace_ = QPoint(form_.Left(), form_.Top());
        move(modelPlace_);
        return;
    }
    QRect area;
    QWidget *owner = parentWidget();
    if (form_.Position() == TPosition::poMainFormCenter && owner != nullptr) {
        area = owner->window()->frameGeometry();
    } else if (QScreen *s = screen(); s != nullptr) {
        area = s->availableGeometry();
    }
    const QSize outer = frameGeometry().size();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void QtFormView::RunModal() {
    setWindowModality(Qt::ApplicationModal);
    PlaceForShowing();
    if (focusWidget() == nullptr && firstFocus_ != nullptr)
        firstFocus_->setFocus(Qt::TabFocusReason);
    // The level of the loop exec makes: checks that come inside a box of the form's own wait.
    modalLoopLevel_ = QThread::currentThread()->loopLevel() + 1;
    QueueModalCheck(); // a result the form set before it showed
    (void)exec();
    setWindowModality(Qt::NonModal);
}

void QtFormView::ShowModeless() {
    setWindowModality(Qt::NonModal);
    const bool quiet = form_.ShowWithoutActivating();
    // Whoever has the keyboard now keeps it (a quiet window) or has it back when this window goes
    // (any other), a modal dialog opened since the last showing included.
    if (QWidget *active = QApplication::activeWindow(); active != nullptr && active != this)
        keyboardOwner_ = active;
    if (!isVisible()) {
        PlaceForShowing();
        if (!quiet && focusWidget() == nullptr && firstFocus_ != nullptr)
            firstFocus_->setFocus(Qt::TabFocusReason);
        show();
    }
    // A quiet window never climbs over a modal dialog the learner is answering.
    if (!quiet || QApplication::activeModalWidget() == nullptr)
        raise();
    if (!quiet)
        activateWindow();
}

void QtFormView::QueueModalCheck() {
    if (modalCheckQueued_ || !form_.Modal() || form_.ModalResult() == TModalResult::mrNone)
        return;
    modalCheckQueued_ = true;
    QTimer::singleShot(0, this, [this] { CheckModal(); });
}

void QtFormView::CheckModal() {
    modalCheckQueued_ = false;
    if (!form_.Modal() || form_.ModalResult() == TModalResult::mrNone)
        return;
    if (QThread::currentThread()->loopLevel() > modalLoopLevel_) {
        // A handler of the form is still running a box: the showing ends after it.
        modalCheckQueued_ = true;
        QTimer::singleShot(kModalRecheckMsec, this, [this] { CheckModal(); });
        return;
    }
    bool over = false;
    Dispatch([this, &over] { over = form_.CloseModal(); });
    if (over)
        done(static_cast<int>(form_.ModalResult()));
}

// ---- events -------------------------------------------------------------------------------------

bool QtFormView::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) {
        if (form_.ShowWithoutActivating() || !isVisible()) {
            // The platform activated it all the same, or only once it had been hidden again: the
            // keyboard goes back where it was.
            GiveKeyboardBack();
        } else {
            Dispatch([this] { form_.Activate(); });
        }
    } else if (event->type() == QEvent::WindowDeactivate) {
        Dispatch([this] { form_.Deactivate(); });
    }
    return QDialog::event(event);
}

void QtFormView::setVisible(bool visible) {
    // A modal showing's end is the platform's own business; so is a window hidden without the
    // keyboard, which leaves it where it is.
    const bool hadKeyboard = !visible && isVisible() && windowModality() == Qt::NonModal &&
                             QApplication::activeWindow() == this;
    QDialog::setVisible(visible);
    // Hidden with the keyboard, a window shown beside the others gives it back; the window system
    // alone would leave it nowhere, or anywhere.
    if (hadKeyboard)
        GiveKeyboardBack();
}

void QtFormView::GiveKeyboardBack() {
    // A modal dialog first, which alone may take it while it is open; then the window that had it
    // when this one was shown, which gives it to the control that had it there.
    QWidget *back = QApplication::activeModalWidget();
    if (back == nullptr && keyboardOwner_ != nullptr && keyboardOwner_->isVisible())
        back = keyboardOwner_;
    if (back == nullptr && parentWidget() != nullptr && parentWidget()->window()->isVisible())
        back = parentWidget()->window();
    if (back != nullptr && back != this)
        back->activateWindow();
}

bool QtFormView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress || !form_.KeyPreview())
        return QDialog::eventFilter(watched, event);
    // Once per key: at the widget that has the focus in this window (or the window itself).
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr)
        target = this;
    if (watched != target || target->window() != this)
        return QDialog::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    int key = VirtualKeyOf(keyEvent->key());
    if (key == 0)
        return QDialog::eventFilter(watched, event);
    bool taken = false;
    Dispatch([this, &key, &taken, keyEvent] {
        taken = form_.PreviewKey(key, ShiftFlagsOf(keyEvent->modifiers()));
    });
    return taken || QDialog::eventFilter(watched, event);
}

void QtFormView::keyPressEvent(QKeyEvent *event) {
    const int key = VirtualKeyOf(event->key());
    const int shift = ShiftFlagsOf(event->modifiers());
    if (key != vkReturn && key != vkEscape && key != vkF1) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter on a focused button presses that button, as on every desktop.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (key == vkReturn && shift == ssNone && focused != nullptr && focused->isEnabled()) {
        focused->click();
        event->accept();
        return;
    }
    bool used = false;
    Dispatch([this, key, shift, &used] { used = form_.DialogKey(key, shift); });
    // Unused, Esc must not reach the dialog's own rejection: the form decides about closing.
    event->setAccepted(used);
}

void QtFormView::closeEvent(QCloseEvent *event) {
    // The title bar's close box: the form decides (a modal one takes mrCancel).
    event->ignore();
    Dispatch([this] { (void)form_.Close(); });
}

void QtFormView::reject() {
    Dispatch([this] { (void)form_.Close(); });
}

void QtFormView::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    if (paintQueued_)
        return;
    paintQueued_ = true;
    // The form's paint step may show boxes: never inside the paint event itself.
    QTimer::singleShot(0, this, [this] {
        paintQueued_ = false;
        Dispatch([this] { form_.Paint(); });
    });
}

} // namespace orvanta
