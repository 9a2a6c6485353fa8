#pragma once
// Lays out a panel's children the way the window's panels take their room: first the controls
// aligned to the top (downwards, in the order they were added), then bottom (upwards), left,
// right, and last the one that fills what is left. Each child carries its alignment and its
// width or height as widget properties, which the panel adapters set from the models.
// A top or bottom control may have a least height, a number of rows of a grid: where the
// controls between them need more room than the panel has left, such controls give up height
// in proportion to what they have above their least, and never more than that. Where a small
// window shows a grid's rows lower than designed, its control's height counts its least rows at
// the lower height, so the room they leave goes to the filling control.

#include "platform/components/TComponent.h"

#include <QHash>
#include <QLayout>
#include <QList>

class QTableView;

namespace orvanta {

class QtAlignLayout : public QLayout {
public:
    explicit QtAlignLayout(QWidget *parent);
    ~QtAlignLayout() override;
    QtAlignLayout(const QtAlignLayout &) = delete;
    QtAlignLayout &operator=(const QtAlignLayout &) = delete;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

    /// Gives `widget` its alignment and the size it keeps along that edge; a control without
    /// alignment keeps its whole place.
    static void SetPlacement(QWidget *widget, const TComponent &model);
    static void SetPlacement(QWidget *widget, TAlign align, int left, int top, int width,
                             int height);
    /// The least height of `widget`: `rows` whole rows of `grid` with the grid's frame and the
    /// horizontal scroll bar it may show. A top or bottom control shrinks towards it when its
    /// panel is short of room; a filling control asks its panel for it.
    static void SetLeastRows(QWidget *widget, QTableView *grid, int rows);
    /// Which row height a least height counts with: the grids' rows as shown, or as designed.
    enum class Rows { Shown, Design };
    /// The height `widget` needs at least: its own least height, or for a panel the top and
    /// bottom controls at their least (with `Rows::Design`, at the least of their own even
    /// where they are folded lower) and the tallest least of the controls between them.
    [[nodiscard]] static int LeastHeight(const QWidget *widget, Rows rows);
    /// The height to tell the control's model: the height it asked for where its panel gave it
    /// less, so that the model keeps the height it chose (an open area stays open) and has it
    /// back when the window grows again.
    [[nodiscard]] static int ModelHeight(const QWidget *widget);
    [[nodiscard]] static TAlign AlignOf(const QWidget *widget);
    [[nodiscard]] static int DesignWidth(const QWidget *widget);
    [[nodiscard]] static int DesignHeight(const QWidget *widget);

private:
    /// The heights of the top and bottom controls in a panel `roomHeight` high.
    [[nodiscard]] QHash<const QWidget *, int> EdgeHeights(int roomHeight) const;

    QList<QLayoutItem *> items_;
};

} // namespace orvanta
