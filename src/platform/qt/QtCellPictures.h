#pragma once
// What a grid and its model draw on a cell, kept as a picture: a run's clock repaints the same
// cells again and again (a row selected, then left behind, a loop's rows over and over), and
// drawing a text's glyphs costs twenty times what copying a picture of them does. A cell's
// drawing is noted step by step and then drawn at once: through a picture that is not kept the
// first time it is met (a counter's values come once each), from a new picture the second time,
// from the kept picture after that. Pictures are kept up to a memory budget, the least recently
// drawn leaving first.

#include <QBrush>
#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QString>

#include <vector>

class QPainter;

namespace orvanta {

class QtCellPictures {
public:
    explicit QtCellPictures(qsizetype budgetBytes);

    /// One cell's drawing on a view's painter.
    class Cell {
    public:
        Cell(QtCellPictures &pictures, QPainter &painter, const QRect &rect);
        Cell(const Cell &) = delete;
        Cell &operator=(const Cell &) = delete;

        /// Fills `rect` (the view's coordinates) with `brush`.
        void Fill(const QRect &rect, const QBrush &brush);
        /// Writes `text` from `baseline` (the view's coordinates).
        void Text(const QFont &font, const QColor &color, QPointF baseline, const QString &text);
        /// Writes `text` in one line, left-aligned and centred from top to bottom in `box`.
        void TextInBox(const QFont &font, const QColor &color, const QRect &box,
                       const QString &text);
        [[nodiscard]] bool Empty() const { return steps_.empty(); }
        /// Draws the steps noted, cut at the cell's edges.
        void Draw();

    private:
        enum class Kind : char16_t { Fill = 1, Text, TextInBox };
        struct Step {
            Kind kind;
            QRect box;    ///< relative to the cell
            QPointF at;   ///< relative to the cell
            QBrush brush; ///< the fill, or the text's colour
            QFont font;
            QString text;
        };
        void Replay(QPainter &painter, QPoint origin) const;
        void DrawInPlace();
        /// The colour a new picture starts with: an opaque one when the fills hide every pixel
        /// of the cell, else clear.
        [[nodiscard]] QColor Ground() const;

        QtCellPictures &pictures_;
        QPainter &painter_;
        QRect rect_;
        std::vector<Step> steps_;
        QString key_;
        bool keyed_ = true; ///< every step could be written into the key
    };

private:
    /// A small number for each font met, written into the keys.
    [[nodiscard]] int FontNumber(const QFont &font);
    /// Whether the drawing of `key` was met before; from now on it is.
    [[nodiscard]] bool SeenBefore(const QString &key);

    QCache<QString, QPixmap> pictures_;
    /// The picture a drawing met for the first time is drawn on, again and again.
    QImage scratch_;
    std::vector<QFont> fonts_;
    QSet<QString> seen_;
};

} // namespace orvanta
