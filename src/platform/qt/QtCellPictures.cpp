#include "platform/qt/QtCellPictures.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <memory>

namespace orvanta {

namespace {

/// Fonts past this many start the pictures afresh (their numbers would no longer be known).
constexpr std::size_t kMaxFonts = 64;

/// Drawings remembered as met once; past this many they are all met afresh.
constexpr qsizetype kMaxSeen = 2048;

void AppendNumber(QString &key, qint64 value) {
    // Four 16-bit parts: any coordinate, colour or ratio fits without a conversion to digits.
    const auto bits = static_cast<quint64>(value);
    for (int shift = 0; shift < 64; shift += 16)
        key.append(QChar(static_cast<char16_t>((bits >> shift) & 0xFFFF)));
}

} // namespace

QtCellPictures::QtCellPictures(qsizetype budgetBytes) : pictures_(budgetBytes) {}

int QtCellPictures::FontNumber(const QFont &font) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i] == font)
            return static_cast<int>(i);
    }
    if (fonts_.size() >= kMaxFonts) {
        fonts_.clear();
        pictures_.clear();
        seen_.clear();
    }
    fonts_.push_back(font);
    return static_cast<int>(fonts_.size() - 1);
}

QtCellPictures::Cell::Cell(QtCellPictures &pictures, QPainter &painter, const QRect &rect)
    : pictures_(pictures), painter_(painter), rect_(rect) {}

void QtCellPictures::Cell::Fill(const QRect &rect, const QBrush &brush) {
    const QRect box = rect.translated(-rect_.topLeft());
    steps_.push_back({Kind::Fill, box, {}, brush, {}, {}});
    if (brush.style() != Qt::SolidPattern) {
        keyed_ = false;
        return;
    }
    key_.append(QChar(static_cast<char16_t>(Kind::Fill)));
    for (const int n : {box.x(), box.y(), box.width(), box.height()})
        AppendNumber(key_, n);
    AppendNumber(key_, static_cast<qint64>(brush.color().rgba64()));
}

void QtCellPictures::Cell::Text(const QFont &font, const QColor &color, QPointF baseline,
                                const QString &text) {
    const QPointF at = baseline - QPointF(rect_.topLeft());
    steps_.push_back({Kind::Text, {}, at, QBrush(color), font, text});
    key_.append(QChar(static_cast<char16_t>(Kind::Text)));
    AppendNumber(key_, qRound64(at.x() * 64));
    AppendNumber(key_, qRound64(at.y() * 64));
    AppendNumber(key_, static_cast<qint64>(color.rgba64()));
    AppendNumber(key_, pictures_.FontNumber(font));
    AppendNumber(key_, text.size());
    key_.append(text);
}

void QtCellPictures::Cell::TextInBox(const QFont &font, const QColor &color, const QRect &box,
                                     const QString &text) {
    const QRect inCell = box.translated(-rect_.topLeft());
    steps_.push_back({Kind::TextInBox, inCell, {}, QBrush(color), font, text});
    key_.append(QChar(static_cast<char16_t>(Kind::TextInBox)));
    for (const int n : {inCell.x(), inCell.y(), inCell.width(), inCell.height()})
        AppendNumber(key_, n);
    AppendNumber(key_, static_cast<qint64>(color.rgba64()));
    AppendNumber(key_, pictures_.FontNumber(font));
    AppendNumber(key_, text.size());
    key_.append(text);
}

void QtCellPictures::Cell::Replay(QPainter &painter, QPoint origin) const {
    for (const Step &step : steps_) {
        switch (step.kind) {
        case Kind::Fill:
            painter.fillRect(step.box.translated(origin), step.brush);
            break;
        case Kind::Text:
            painter.setFont(step.font);
            painter.setPen(step.brush.color());
            painter.drawText(step.at + QPointF(origin), step.text);
            break;
        case Kind::TextInBox:
            painter.setFont(step.font);
            painter.setPen(step.brush.color());
            painter.drawText(step.box.translated(origin),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, step.text);
            break;
        }
    }
}

bool QtCellPictures::Cell::Opaque() const {
    // The first step covers the whole cell with a colour that hides what lies below.
    const Step &first = steps_.front();
    return first.kind == Kind::Fill && first.box.contains(QRect(QPoint(), rect_.size())) &&
           first.brush.color().alpha() == 255;
}

void QtCellPictures::Cell::DrawInPlace() {
    painter_.save();
    painter_.setClipRect(rect_, Qt::IntersectClip);
    Replay(painter_, rect_.topLeft());
    painter_.restore();
}

void QtCellPictures::Cell::Draw() {
    if (steps_.empty() || rect_.isEmpty())
        return;
    if (!keyed_) {
        DrawInPlace();
        return;
    }
    // The ratio of what the painter really paints on (a window's picture answers at once, a
    // widget asks its screen).
    const QPaintEngine *engine = painter_.paintEngine();
    const QPaintDevice *target = engine != nullptr && engine->paintDevice() != nullptr
                                     ? engine->paintDevice()
                                     : painter_.device();
    const qreal ratio = target != nullptr ? target->devicePixelRatioF() : 1;
    AppendNumber(key_, rect_.width());
    AppendNumber(key_, rect_.height());
    AppendNumber(key_, qRound64(ratio * 64));
    if (const QPixmap *kept = pictures_.pictures_.object(key_)) {
        painter_.drawPixmap(rect_.topLeft(), *kept);
        return;
    }
    // Met for the first time: drawn in place, so that values shown once do not push out the
    // pictures of the drawings that come back.
    if (!pictures_.SeenBefore(key_)) {
        DrawInPlace();
        return;
    }
    auto picture = std::make_unique<QPixmap>(rect_.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    const bool opaque = Opaque();
    picture->fill(opaque ? steps_.front().brush.color() : QColor(Qt::transparent));
    {
        QPainter on(picture.get());
        Replay(on, QPoint());
    }
    painter_.drawPixmap(rect_.topLeft(), *picture);
    const qsizetype bytes =
        static_cast<qsizetype>(picture->width()) * picture->height() * ((picture->depth() + 7) / 8);
    pictures_.pictures_.insert(key_, picture.release(), bytes);
}

bool QtCellPictures::SeenBefore(const QString &key) {
    if (seen_.contains(key))
        return true;
    if (seen_.size() >= kMaxSeen)
        seen_.clear();
    seen_.insert(key);
    return false;
}

} // namespace orvanta
