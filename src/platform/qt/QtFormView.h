#pragma once
// The window of any form model: a QDialog whose controls are made from the form's components
// (one widget each, through the kind's adapter, object name = component name), placed where the
// design puts them, in the Tab order of the layout. It mirrors the form's caption, client size,
// frame, layer, font and place, forwards activation, paint, close requests and keys to the
// form, and ends a modal showing when the form accepts its modal result. It decides nothing.

#include "platform/components/TForm.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <vector>

namespace orvanta {

class QtFormView : public QDialog {
public:
    /// `owner` is the main window: the form's window stays above it and goes with it.
    QtFormView(TForm &form, QWidget *owner);
    ~QtFormView() override;
    QtFormView(const QtFormView &) = delete;
    QtFormView &operator=(const QtFormView &) = delete;

    [[nodiscard]] TForm &Form() const { return form_; }

    /// Shows the window modally until the form's showing is over.
    void RunModal();
    /// Shows the window beside the others (in front and active unless the form shows without
    /// activation); a shown window comes to the front.
    void ShowModeless();
    /// Hiding a window beside the others that has the keyboard gives it back to the window that
    /// had it before.
    void setVisible(bool visible) override;

    /// The window's flags for the form's frame, layer and activation.
    [[nodiscard]] static Qt::WindowFlags FlagsOf(const TForm &form);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;

private:
    void BuildControls(TComponent *parent, QWidget *container);
    void AppendTabChain(TComponent *parent, std::vector<QWidget *> &chain) const;
    void MirrorForm();
    void MirrorSize();
    void PlaceForShowing();
    void QueueModalCheck();
    void CheckModal();
    void ReportBounds();
    /// The keyboard to the window that had it before this one (see `keyboardOwner_`).
    void GiveKeyboardBack();

    TForm &form_;
    Qt::WindowFlags appliedFlags_;
    QHash<const TComponent *, QWidget *> widgets_;
    QWidget *firstFocus_ = nullptr;
    bool modalCheckQueued_ = false;
    bool paintQueued_ = false;
    bool boundsQueued_ = false;
    int modalLoopLevel_ = 0;
    /// The place and size last taken from the model or reported to it.
    QPoint modelPlace_;
    QSize modelSize_;
    /// The window that had the keyboard when this one was shown: it keeps it while a window
    /// that never takes it is up, and has it back when any other goes with it.
    QPointer<QWidget> keyboardOwner_;
};

} // namespace orvanta
