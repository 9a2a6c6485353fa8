#include "platform/qt/QtPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orvanta {

namespace {

/// A small computer chip in the blues of the window's register grid, "C2" on it in white: the
/// two names the program teaches, CASL II and COMET II.
QPixmap ProgramIcon(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(size.width(), size.height());
    p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    p.scale(side / 64.0, side / 64.0);

    // Pins on the four sides.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0x98, 0xA8));
    for (int i = 0; i < 4; ++i) {
        const qreal at = 16 + i * 9.5;
        p.drawRect(QRectF(at, 2, 4, 10));
        p.drawRect(QRectF(at, 52, 4, 10));
        p.drawRect(QRectF(2, at, 10, 4));
        p.drawRect(QRectF(52, at, 10, 4));
    }
    // The body.
    QLinearGradient body(0, 8, 0, 56);
    body.setColorAt(0, QColor(0x1E, 0x4B, 0x9A));
    body.setColorAt(1, QColor(0x0B, 0x1F, 0x4F));
    p.setBrush(body);
    p.setPen(QPen(QColor(0x06, 0x12, 0x30), 1.5));
    p.drawRoundedRect(QRectF(9, 9, 46, 46), 6, 6);
    // The notch of pin 1.
    p.setBrush(QColor(0x6F, 0x9C, 0xE8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16.5, 16.5), 2.5, 2.5);
    // The letters.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(9, 11, 46, 46), Qt::AlignCenter, QStringLiteral("C2"));
    return pixmap;
}

} // namespace

QPixmap PictureOf(const QString &name, QSize size) {
    if (size.isEmpty())
        return {};
    if (name == QStringLiteral("ProgramIcon"))
        return ProgramIcon(size);
    return {};
}

} // namespace orvanta
