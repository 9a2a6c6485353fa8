#pragma once
// The clock-speed track bar: a slider that also shows its selection range as a band along the
// groove, as the window's track bar marks the positions around the current one.

#include <QSlider>

namespace orvanta {

class QtTrackBar : public QSlider {
public:
    explicit QtTrackBar(QWidget *parent);

    /// The band from `start` to `end` (positions); an empty band when start > end.
    void SetSelection(int start, int end);
    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelEnd() const { return selEnd_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int selStart_ = 0;
    int selEnd_ = -1;
};

} // namespace orvanta
