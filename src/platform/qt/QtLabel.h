#pragma once
// A label that keeps pictures of the texts it showed: a run's clock rewrites the effective
// address and its values in labels at every step, and a loop brings the same few texts back again
// and again; laying out and drawing a text's glyphs costs ten times what copying a picture of the
// label does. A picture is what the label's own drawing left on the window's picture, over what
// its parent draws below it, so it is the same to the pixel. A text is drawn in place the first
// time it is met (a counter's values come once each); the second time, what it drew is kept, and
// it is drawn from that picture from then on. Only a label whose parent draws everything below it
// by itself (a group box, a panel with its colour, a status bar) and that no sibling below it
// overlaps is drawn from pictures; a look that changed (font, colours, size, place, the window's
// activity, the parent's drawing) starts them afresh.

#include <QCache>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

namespace orvanta {

class QtLabel : public QLabel {
public:
    explicit QtLabel(QWidget *parent);

    /// How many texts were drawn from a kept picture (a test reads that pictures are used).
    [[nodiscard]] int PictureDraws() const { return pictureDraws_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// What the label's drawing depends on besides its text.
    struct Look {
        QFont font;
        qint64 palette = 0;
        qint64 parentPalette = 0;
        quint64 parentPicture = 0;
        QRect geometry;
        QSize parentSize;
        qreal ratio = 1;
        int alignment = 0;
        int indent = 0;
        int margin = 0;
        bool wordWrap = false;
        bool enabled = true;
        bool active = false;
        friend bool operator==(const Look &, const Look &) = default;
    };
    [[nodiscard]] Look LookNow() const;
    /// Whether the label shows a plain text over a background its parent draws by itself.
    [[nodiscard]] bool Pictured() const;
    /// Keeps what the label's drawing of `shown` left on the window's picture `target`.
    void Keep(const QString &shown, const QPaintDevice &target);

    QCache<QString, QImage> pictures_;
    QSet<QString> seen_;
    Look look_;
    int pictureDraws_ = 0;
};

} // namespace orvanta
