#pragma once
// A group box that draws its frame and title once for as long as they look the same: the labels
// on it are clear, so every label a run's clock rewrites has the box's frame drawn again below
// it, and the style draws that frame from a picture file it looks up on disk each time.

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QStyleOptionGroupBox>

namespace orvanta {

class QtGroupBox : public QGroupBox {
public:
    explicit QtGroupBox(QWidget *parent) : QGroupBox(parent) {}

    /// Changes whenever the kept picture is drawn anew (the labels on the box keep pictures of
    /// themselves over it).
    [[nodiscard]] quint64 PictureSerial() const { return pictureSerial_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Whether the picture shows the box as `option` describes it.
    [[nodiscard]] bool Shows(const QStyleOptionGroupBox &option, qreal ratio) const;

    QImage picture_;
    QStyleOptionGroupBox shown_;
    QFont shownFont_;
    quint64 pictureSerial_ = 0;
};

} // namespace orvanta
