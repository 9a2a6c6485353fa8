#pragma once
// The main window's top-level widget: it forwards the window events (close request, minimise,
// paint, moves and resizes, keys while the model previews them) to the window model, drops the
// user's input while a print job prints, and shows the model's caption. Everything inside it is
// made by the form builder. It opens inside its screen's free area, frame included: at the design's
// size where that fits, else as large as the area allows. A window too short for the panels' least
// heights at the design's row height shows the machine's grids with lower rows.

#include <QMainWindow>
#include <QMargins>
#include <QRect>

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
    /// Where a window whose frame is `frame` (its client area with `margins` around it) opens in
    /// the free `area` of its screen: its client size kept where the frame then fits, else cut to
    /// what the area allows; its place kept where the frame lies inside the area, else moved in.
    [[nodiscard]] static QRect FrameInside(const QRect &frame, const QMargins &margins,
                                           const QRect &area);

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
    /// The window's frame inside its screen's free area (FrameInside). Done at the first
    /// showing with the frame known then, and once more when the window manager has framed the
    /// window, whose frame the first showing could not know.
    void FitToScreen();
    /// After a move or a resize while the window manager's frame is awaited: FitToScreen once
    /// the frame is known, read after the events of the moment have settled.
    void QueueFitOnceFramed();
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
    bool shown_ = false;
    /// Until the window has been fitted with the window manager's frame.
    bool awaitingFrame_ = true;
    bool fitQueued_ = false;
};

} // namespace orvanta
