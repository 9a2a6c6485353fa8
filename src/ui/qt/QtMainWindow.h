#pragma once
// The main window's top-level widget: it forwards the window events (close request, minimise,
// paint, moves and resizes, keys while the model previews them) to the window model, drops the
// user's input while a print job prints, and shows the model's caption. Everything inside it is
// made by the form builder. A window too short for the panels' least heights at the design's row
// height shows the machine's grids with lower rows.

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
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// None: the bars have no menu of their own, whose one item would hide the tool bar with
    /// every run command on it.
    QMenu *createPopupMenu() override { return nullptr; }

private:
    void QueuePaintStep();
    /// Lower rows in the machine's grids when the window is too short for the design's.
    void FitRowsToHeight();
    /// The window's frame and its screen's free area into the model.
    void ReportBounds();
    /// While the model asks for it, the window sees every key before the control that has it.
    void PreviewKey(QObject *watched, QEvent *event);
    /// While a print job prints, only its Esc (previewed above) and the paints act: the keys,
    /// clicks and wheel turns meant for this window are dropped. True when `event` is dropped.
    bool DropWhilePrinting(QObject *watched, QEvent *event);

    TMForm &form_;
    bool paintQueued_ = false;
    bool closing_ = false;
    bool compactRows_ = false;
};

} // namespace orvanta
