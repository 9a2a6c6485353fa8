#pragma once
// The editor on QPlainTextEdit. The model's character index counts one per line break, as the
// widget's positions do; the selection stays visible while another control has the focus.

#include "platform/components/TMemo.h"

#include <QObject>
#include <QPlainTextEdit>

namespace orvanta {

class QtMemoAdapter : public QObject {
public:
    QtMemoAdapter(TMemo &memo, QPlainTextEdit *widget);
    ~QtMemoAdapter() override;
    QtMemoAdapter(const QtMemoAdapter &) = delete;
    QtMemoAdapter &operator=(const QtMemoAdapter &) = delete;

private:
    void Mirror();
    void ReportText();
    void ReportSelection();

    TMemo &memo_;
    QPlainTextEdit *widget_;
    bool reporting_ = false; ///< the widget is writing into the model: do not mirror back
};

} // namespace orvanta
