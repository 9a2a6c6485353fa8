#pragma once
// The editor on its widget, a `QtMemo` (a QPlainTextEdit that refuses a paste without text). The
// model's character index counts one per line break, as the widget's positions do; the selection
// stays visible while another control has the focus. The user's keys, clicks, the lines in view,
// the focus and whether there is a step to undo are reported to the model; the model's focus
// requests move the focus, and its edits go into the widget's own undo history, one step each, the
// view keeping its scroll.

#include "platform/components/TMemo.h"
#include "platform/qt/QtMemo.h"

#include <QObject>

namespace orvanta {

class QtMemoAdapter : public QObject {
public:
    /// The widget is a `QtMemo`, so every bound editor refuses a paste without text.
    QtMemoAdapter(TMemo &memo, QtMemo *widget);
    ~QtMemoAdapter() override;
    QtMemoAdapter(const QtMemoAdapter &) = delete;
    QtMemoAdapter &operator=(const QtMemoAdapter &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Mirror();
    void MirrorSelection();
    /// The line at `position` keeps its shaped glyphs.
    void KeepShaped(int position);
    void ReportText();
    void ReportSelection();
    /// The first line in view and how many lines the editor shows.
    void ReportView();
    /// The user's keys, clicks and the focus go to the model's events.
    void ReportEvent(QObject *watched, QEvent *event);
    /// One edit of the model as one step of the widget's undo history.
    void ApplyEdit(const TMemoEdit &edit, int selStart, int selLength);

    TMemo &memo_;
    QtMemo *widget_;
    QObject *viewport_ = nullptr;
    bool reporting_ = false; ///< the widget is writing into the model: do not mirror back
    /// The model's lines revision the widget's text already shows.
    unsigned long mirroredLines_ = ~0UL;
    bool pressing_ = false; ///< a mouse press is being handed to the editor first
};

} // namespace orvanta
