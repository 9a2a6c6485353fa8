#include "platform/qt/QtCellPictures.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <array>
#include <initializer_list>
#include <memory>

namespace orvanta {

namespace {

/// Fonts past this many start the pictures afresh (their numbers would no longer be known).
constexpr std::size_t kMaxFonts = 64;

/// Drawings remembered as met once; past this many they are all met afresh.
constexpr qsizetype kMaxSeen = 2048;

/// A step's kind and numbers, written into a key at once. Each number is four 16-bit parts: any
/// coordinate, colour or ratio fits without a conversion to digits.
void AppendStep(QString &key, char16_t kind, std::initializer_list<qint64> numbers) {
    constexpr std::size_t kMostNumbers = 8;
    std::array<QChar, 1 + 4 * kMostNumbers> parts{};
    std::size_t n = 0;
    parts[n++] = QChar(kind);
    for (const qint64 value : numbers) {
        if (n + 4 > parts.size())
            break;
        const auto bits = static_cast<quint64>(value);
        for (int shift = 0; shift < 64; shift += 16)
            parts[n++] = QChar(static_cast<char16_t>((bits >> shift) & 0xFFFF));
    }
    key.append(parts.data(), static_cast<qsizetype>(n));
}

/// The numbers a drawing's size and ratio add after its steps.
constexpr char16_t kSizeMark = 0;

/// Room for the key of a cell's usual steps, made once.
constexpr qsizetype kKeyRoom = 160;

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
    : pictures_(pictures), painter_(painter), rect_(rect) {
    key_.reserve(kKeyRoom);
    steps_.reserve(4);
}

void QtCellPictures::Cell::Fill(const QRect &rect, const QBrush &brush) {
    const QRect box = rect.translated(-rect_.topLeft());
    steps_.push_back({Kind::Fill, box, {}, brush, {}, {}});
    if (brush.style() != Qt::SolidPattern) {
        keyed_ = false;
        return;
    }
    AppendStep(
        key_, static_cast<char16_t>(Kind::Fill),
        {box.x(), box.y(), box.width(), box.height(), static_cast<qint64>(brush.color().rgba64())});
}

void QtCellPictures::Cell::Text(const QFont &font, const QColor &color, QPointF baseline,
                                const QString &text) {
    const QPointF at = baseline - QPointF(rect_.topLeft());
    steps_.push_back({Kind::Text, {}, at, QBrush(color), font, text});
    AppendStep(key_, static_cast<char16_t>(Kind::Text),
               {qRound64(at.x() * 64), qRound64(at.y() * 64), static_cast<qint64>(color.rgba64()),
                pictures_.FontNumber(font), text.size()});
    key_.append(text);
}

void QtCellPictures::Cell::TextInBox(const QFont &font, const QColor &color, const QRect &box,
                                     const QString &text) {
    const QRect inCell = box.translated(-rect_.topLeft());
    steps_.push_back({Kind::TextInBox, inCell, {}, QBrush(color), font, text});
    AppendStep(key_, static_cast<char16_t>(Kind::TextInBox),
               {inCell.x(), inCell.y(), inCell.width(), inCell.height(),
                static_cast<qint64>(color.rgba64()), pictures_.FontNumber(font), text.size()});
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

QColor QtCellPictures::Cell::Ground() const {
    // Every pixel of the cell ends under a fill that hides what lies below (the background,
    // the grid lines): a text written on a pixel before its fill is covered again. The picture
    // then needs no see-through pixels, and it is laid on the view as it is.
    QRegion hidden;
    QColor first;
    for (const Step &step : steps_) {
        if (step.kind != Kind::Fill || step.brush.style() != Qt::SolidPattern ||
            step.brush.color().alpha() != 255)
            continue;
        hidden += step.box;
        if (!first.isValid())
            first = step.brush.color();
    }
    return hidden.contains(QRect(QPoint(), rect_.size())) ? first : QColor(Qt::transparent);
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
    AppendStep(key_, kSizeMark, {rect_.width(), rect_.height(), qRound64(ratio * 64)});
    if (const QPixmap *kept = pictures_.pictures_.object(key_)) {
        painter_.drawPixmap(rect_.topLeft(), *kept);
        return;
    }
    // Met for the first time: drawn on a picture that is not kept, so that values shown once do
    // not push out the pictures of the drawings that come back (a picture of its own clips and
    // blends less than the view's painter does in place).
    if (!pictures_.SeenBefore(key_)) {
        QImage &scratch = pictures_.scratch_;
        const QSize pixels = rect_.size() * ratio;
        const QColor ground = Ground();
        const QImage::Format format =
            ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        if (scratch.size() != pixels || scratch.format() != format)
            scratch = QImage(pixels, format);
        scratch.setDevicePixelRatio(ratio);
        scratch.fill(ground);
        {
            QPainter on(&scratch);
            Replay(on, QPoint());
        }
        painter_.drawImage(rect_.topLeft(), scratch);
        return;
    }
    auto picture = std::make_unique<QPixmap>(rect_.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    picture->fill(Ground());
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
