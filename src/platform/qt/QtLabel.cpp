#include "platform/qt/QtLabel.h"

#include "platform/qt/QtGroupBox.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTextDocument>

#include <memory>

namespace orvanta {

namespace {

/// Enough for the few texts a loop of a run shows in a label, over and over.
constexpr qsizetype kPictureBytes = 512 * 1024;

/// Texts remembered as met once; past this many they are all met afresh.
constexpr qsizetype kMaxSeen = 256;

/// Whether what lies below the parent's controls follows from the parent's size, colours and
/// state alone: a group box's kept picture (its number says which), a panel's own colour, a
/// status bar's panel on the window's colour.
bool ParentDrawsBelow(const QWidget &parent, quint64 &picture) {
    if (const auto *box = dynamic_cast<const QtGroupBox *>(&parent)) {
        picture = box->PictureSerial();
        return true;
    }
    picture = 0;
    if (qobject_cast<const QStatusBar *>(&parent) != nullptr)
        return true;
    return parent.metaObject() == &QWidget::staticMetaObject && parent.autoFillBackground() &&
           parent.palette().brush(parent.backgroundRole()).isOpaque();
}

} // namespace

QtLabel::QtLabel(QWidget *parent) : QLabel(parent), pictures_(kPictureBytes) {}

QtLabel::Look QtLabel::LookNow() const {
    Look look;
    look.font = font();
    look.palette = palette().cacheKey();
    look.geometry = geometry();
    look.ratio = devicePixelRatioF();
    look.alignment = static_cast<int>(alignment());
    look.indent = indent();
    look.margin = margin();
    look.wordWrap = wordWrap();
    look.enabled = isEnabled();
    look.active = isActiveWindow();
    if (const QWidget *parent = parentWidget()) {
        look.parentPalette = parent->palette().cacheKey();
        look.parentSize = parent->size();
        (void)ParentDrawsBelow(*parent, look.parentPicture);
    }
    return look;
}

bool QtLabel::Pictured() const {
    const QWidget *parent = parentWidget();
    quint64 picture = 0;
    if (parent == nullptr || !ParentDrawsBelow(*parent, picture) || text().isEmpty() ||
        !pixmap().isNull() || movie() != nullptr || graphicsEffect() != nullptr ||
        textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())) ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return false;
    // A sibling below the label would show through it.
    const QRect place = geometry();
    for (const QObject *child : parent->children()) {
        if (child == this)
            break; // the ones after it lie above it
        const auto *sibling = qobject_cast<const QWidget *>(child);
        if (sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(place))
            return false;
    }
    return true;
}

void QtLabel::paintEvent(QPaintEvent *event) {
    if (!Pictured()) {
        QLabel::paintEvent(event);
        return;
    }
    const Look look = LookNow();
    if (!(look == look_)) {
        pictures_.clear();
        seen_.clear();
        look_ = look;
    }
    const QString shown = text();
    if (const QImage *kept = pictures_.object(shown)) {
        QPainter painter(this);
        painter.drawImage(0, 0, *kept);
        ++pictureDraws_;
        return;
    }
    const bool again = seen_.contains(shown);
    if (!again) {
        if (seen_.size() >= kMaxSeen)
            seen_.clear();
        seen_.insert(shown);
    }
    // Drawn in place; met again, what was drawn is kept, when it is the whole label on the
    // window's picture (not a grab of the label elsewhere).
    const QPaintDevice *target = nullptr;
    if (again && event->region().contains(rect())) {
        QPainter probe(this);
        target = probe.paintEngine() != nullptr ? probe.paintEngine()->paintDevice() : nullptr;
    }
    QLabel::paintEvent(event);
    if (target != nullptr)
        Keep(shown, *target);
}

void QtLabel::Keep(const QString &shown, const QPaintDevice &target) {
    const QBackingStore *store = window()->backingStore();
    if (store == nullptr || target.devType() != QInternal::Image ||
        &target != const_cast<QBackingStore *>(store)->paintDevice())
        return;
    const auto &picture = static_cast<const QImage &>(target);
    const qreal ratio = picture.devicePixelRatio();
    const QPoint corner = mapTo(window(), QPoint(0, 0));
    const QRect pixels(QPoint(qRound(corner.x() * ratio), qRound(corner.y() * ratio)),
                       QSize(qRound(width() * ratio), qRound(height() * ratio)));
    if (!picture.rect().contains(pixels))
        return;
    auto kept = std::make_unique<QImage>(picture.copy(pixels));
    kept->setDevicePixelRatio(ratio);
    const qsizetype bytes = kept->sizeInBytes();
    pictures_.insert(shown, kept.release(), bytes);
}

} // namespace orvanta
