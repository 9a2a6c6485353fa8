#pragma once
// The main window's top-level widget: it forwards the window events (close request, minimise,
// paint) to the window model and shows the model's caption. Everything inside it is made by the
// form builder.

#include <QMainWindow>

#include <functional>

namespace orvanta {

class TMForm;

class QtMainWindow : public QMainWindow {
public:
    explicit QtMainWindow(TMForm &form);
    ~QtMainWindow() override;
    QtMainWindow(const QtMainWindow &) = delete;
    QtMainWindow &operator=(const QtMainWindow &) = delete;

    /// Runs once the model has accepted a close (at once, or after a run it had to stop first).
    std::function<void()> OnCloseAccepted;
    /// Shows the model's caption; called after every event the window forwards.
    void MirrorCaption();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void QueuePaintStep();

    TMForm &form_;
    bool paintQueued_ = false;
    bool closing_ = false;
};

} // namespace orvanta
