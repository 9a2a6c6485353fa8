#include "platform/qt/QtAlignLayout.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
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
constexpr const char *kLeastGridProperty = "orvantaLeastGrid";
constexpr const char *kLeastRowsProperty = "orvantaLeastRows";
/// Set by the grid's adapter: the row height of the grid's model.
constexpr const char *kDesignRowHeightProperty = "orvantaDesignRowHeight";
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

void QtAlignLayout::SetLeastRows(QWidget *widget, QTableView *grid, int rows) {
    widget->setProperty(kLeastGridProperty, QVariant::fromValue(static_cast<QObject *>(grid)));
    widget->setProperty(kLeastRowsProperty, rows);
}

namespace {

bool HasLeastRows(const QWidget *widget) {
    return widget->property(kLeastRowsProperty).isValid();
}

/// The least height a control was given, in the rows of `rows`.
int OwnLeastHeight(const QWidget *widget, QtAlignLayout::Rows rows) {
    const auto *grid =
        qobject_cast<const QTableView *>(widget->property(kLeastGridProperty).value<QObject *>());
    if (grid == nullptr)
        return 0;
    int rowHeight = grid->verticalHeader()->defaultSectionSize();
    if (rows == QtAlignLayout::Rows::Design && grid->property(kDesignRowHeightProperty).isValid())
        rowHeight = grid->property(kDesignRowHeightProperty).toInt();
    int height = widget->property(kLeastRowsProperty).toInt() * rowHeight + 2 * grid->frameWidth();
    if (grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += grid->horizontalScrollBar()->sizeHint().height();
    return height;
}

/// The height a top or bottom control keeps at least in its panel.
int EdgeLeastHeight(const QWidget *widget, QtAlignLayout::Rows rows) {
    const int design = std::max(QtAlignLayout::DesignHeight(widget), 0);
    if (!HasLeastRows(widget))
        return design;
    const int least = OwnLeastHeight(widget, rows);
    return rows == QtAlignLayout::Rows::Design ? least : std::min(design, least);
}

/// What a top or bottom control's least rows give up where its grid shows them lower than
/// designed (a small window): its height counts them at the lower rows, so the room they leave
/// goes to the filling control and not to a blank band below the rows.
int RoomOfLowerRows(const QWidget *widget) {
    if (!HasLeastRows(widget))
        return 0;
    return std::max(OwnLeastHeight(widget, QtAlignLayout::Rows::Design) -
                        OwnLeastHeight(widget, QtAlignLayout::Rows::Shown),
                    0);
}

/// Whether a control stands between the top and bottom ones and takes room there.
bool TakesRoomBetween(const QWidget *widget) {
    switch (QtAlignLayout::AlignOf(widget)) {
    case TAlign::Left:
    case TAlign::Right:
        return QtAlignLayout::DesignWidth(widget) > 0;
    case TAlign::Client:
        return true;
    default:
        return false;
    }
}

} // namespace

int QtAlignLayout::LeastHeight(const QWidget *widget, Rows rows) {
    if (widget == nullptr || widget->isHidden())
        return 0;
    if (HasLeastRows(widget))
        return OwnLeastHeight(widget, rows);
    const auto *layout = dynamic_cast<const QtAlignLayout *>(widget->layout());
    if (layout == nullptr)
        return 0;
    int edges = 0;
    int between = 0;
    for (QLayoutItem *item : layout->items_) {
        const QWidget *child = item->widget();
        if (child == nullptr || child->isHidden())
            continue;
        const TAlign edge = AlignOf(child);
        if (edge == TAlign::Top || edge == TAlign::Bottom)
            edges += EdgeLeastHeight(child, rows);
        else if (TakesRoomBetween(child))
            between = std::max(between, LeastHeight(child, rows));
    }
    return edges + between;
}

QHash<const QWidget *, int> QtAlignLayout::EdgeHeights(int roomHeight) const {
    QHash<const QWidget *, int> heights;
    int wanted = 0;
    int spare = 0;
    int between = 0;
    for (QLayoutItem *item : items_) {
        const QWidget *w = item->widget();
        if (w == nullptr || w->isHidden())
            continue;
        const TAlign edge = AlignOf(w);
        if (edge == TAlign::Top || edge == TAlign::Bottom) {
            const int height = std::max(DesignHeight(w) - RoomOfLowerRows(w), 0);
            heights.insert(w, height);
            wanted += height;
            spare += height - EdgeLeastHeight(w, Rows::Shown);
        } else if (TakesRoomBetween(w)) {
            between = std::max(between, LeastHeight(w, Rows::Shown));
        }
    }
    const int shortBy = wanted + between - roomHeight;
    if (shortBy <= 0 || spare <= 0)
        return heights;
    // Each gives up its share of what it has above its least; the pixels the shares leave over
    // go one by one to the first controls that can still give.
    const int take = std::min(shortBy, spare);
    int taken = 0;
    for (auto it = heights.begin(); it != heights.end(); ++it) {
        const int above = it.value() - EdgeLeastHeight(it.key(), Rows::Shown);
        const int cut = static_cast<int>(static_cast<long long>(above) * take / spare);
        it.value() -= cut;
        taken += cut;
    }
    for (QLayoutItem *item : items_) {
        const QWidget *w = item->widget();
        if (taken == take || !heights.contains(w))
            continue;
        if (heights.value(w) > EdgeLeastHeight(w, Rows::Shown)) {
            heights[w] -= 1;
            ++taken;
        }
    }
    return heights;
}

int QtAlignLayout::ModelHeight(const QWidget *widget) {
    const TAlign edge = AlignOf(widget);
    if ((edge != TAlign::Top && edge != TAlign::Bottom) || !HasLeastRows(widget))
        return widget->height();
    return std::max(widget->height(), DesignHeight(widget));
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
    const QHash<const QWidget *, int> edgeHeights = EdgeHeights(rect.height());
    for (TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
        for (QLayoutItem *item : items_) {
            QWidget *w = item->widget();
            if (w == nullptr || w->isHidden() || AlignOf(w) != pass)
                continue;
            // Like the window's panels, a control keeps its size even where the room is smaller,
            // except a top or bottom one that gives up height to the controls between.
            const int width = std::max(DesignWidth(w), 0);
            const int height = edgeHeights.value(w, std::max(DesignHeight(w), 0));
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
