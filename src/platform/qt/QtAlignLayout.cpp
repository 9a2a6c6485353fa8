#include "platform/qt/QtAlignLayout.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace orvanta {

namespace {
constexpr const char *kAlignProperty = "orvantaAlign";
constexpr const char *kWidthProperty = "orvantaWidth";
constexpr const char *kHeightProperty = "orvantaHeight";
constexpr const char *kLeftProperty = "orvantaLeft";
constexpr const char *kTopProperty = "orvantaTop";
} // namespace

QtAlignLayout::QtAlignLayout(QWidget *parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

QtAlignLayout::~QtAlignLayout() {
    while (!items_.isEmpty())
        delete items_.takeFirst();
}

void QtAlignLayout::addItem(QLayoutItem *item) {
    items_.append(item);
}

QLayoutItem *QtAlignLayout::itemAt(int index) const {
    return items_.value(index);
}

QLayoutItem *QtAlignLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int QtAlignLayout::count() const {
    return static_cast<int>(items_.size());
}

QSize QtAlignLayout::sizeHint() const {
    return {400, 300};
}

QSize QtAlignLayout::minimumSize() const {
    return {0, 0};
}

void QtAlignLayout::SetPlacement(QWidget *widget, const TComponent &model) {
    SetPlacement(widget, model.Align(), model.Left(), model.Top(), model.Width(), model.Height());
}

namespace {

/// The placement each widget was last given.
struct Placement {
    TAlign align;
    int left, top, width, height;
    friend bool operator==(const Placement &, const Placement &) = default;
};

QHash<const QWidget *, Placement> &Placements() {
    static QHash<const QWidget *, Placement> placements;
    return placements;
}

} // namespace

void QtAlignLayout::SetPlacement(QWidget *widget, TAlign align, int left, int top, int width,
                                 int height) {
    // A model mirrors its widget after every change (a label's text at every clock): the parent
    // is laid out again only when the placement itself moved.
    const Placement placement{align, left, top, width, height};
    auto &placements = Placements();
    const auto it = placements.find(widget);
    if (it != placements.end() && *it == placement)
        return;
    if (it == placements.end()) {
        QObject::connect(widget, &QObject::destroyed, [widget] { Placements().remove(widget); });
    }
    placements.insert(widget, placement);
    // A control at a fixed place keeps its size: a new text in it (the clock label at every
    // clock) then asks its panel for no new layout.
    if (align == TAlign::None && width > 0 && height > 0)
        widget->setFixedSize(width, height);
    widget->setProperty(kAlignProperty, static_cast<int>(align));
    widget->setProperty(kLeftProperty, left);
    widget->setProperty(kTopProperty, top);
    widget->setProperty(kWidthProperty, width);
    widget->setProperty(kHeightProperty, height);
    if (QWidget *parent = widget->parentWidget();
        parent != nullptr && parent->layout() != nullptr) {
        parent->layout()->invalidate();
        parent->layout()->activate();
    }
}

TAlign QtAlignLayout::AlignOf(const QWidget *widget) {
    return static_cast<TAlign>(widget->property(kAlignProperty).toInt());
}

int QtAlignLayout::DesignWidth(const QWidget *widget) {
    return widget->property(kWidthProperty).toInt();
}

int QtAlignLayout::DesignHeight(const QWidget *widget) {
    return widget->property(kHeightProperty).toInt();
}

void QtAlignLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    QRect room = rect;
    for (TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
        for (QLayoutItem *item : items_) {
            QWidget *w = item->widget();
            if (w == nullptr || w->isHidden() || AlignOf(w) != pass)
                continue;
            // Like the window's panels, a control keeps its size even where the room is smaller.
            const int width = std::max(DesignWidth(w), 0);
            const int height = std::max(DesignHeight(w), 0);
            switch (pass) {
            case TAlign::Top:
                w->setGeometry(room.left(), room.top(), room.width(), height);
                room.setTop(room.top() + height);
                break;
            case TAlign::Bottom:
                w->setGeometry(room.left(), room.bottom() + 1 - height, room.width(), height);
                room.setBottom(room.bottom() - height);
                break;
            case TAlign::Left:
                w->setGeometry(room.left(), room.top(), width, room.height());
                room.setLeft(room.left() + width);
                break;
            case TAlign::Right:
                w->setGeometry(room.right() + 1 - width, room.top(), width, room.height());
                room.setRight(room.right() - width);
                break;
            default:
                w->setGeometry(room);
                break;
            }
        }
    }
    for (QLayoutItem *item : items_) {
        QWidget *w = item->widget();
        if (w != nullptr && !w->isHidden() && AlignOf(w) == TAlign::None) {
            // A fixed place counts from the parent's corner, as the models keep it.
            w->setGeometry(w->property(kLeftProperty).toInt(), w->property(kTopProperty).toInt(),
                           DesignWidth(w), DesignHeight(w));
        }
    }
}

} // namespace orvanta
