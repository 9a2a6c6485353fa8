#pragma once
// Lays out a panel's children the way the window's panels take their room: first the controls
// aligned to the top (downwards, in the order they were added), then bottom (upwards), left,
// right, and last the one that fills what is left. Each child carries its alignment and its
// width or height as widget properties, which the panel adapters set from the models.

#include "platform/components/TComponent.h"

#include <QLayout>
#include <QList>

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
    [[nodiscard]] static TAlign AlignOf(const QWidget *widget);
    [[nodiscard]] static int DesignWidth(const QWidget *widget);
    [[nodiscard]] static int DesignHeight(const QWidget *widget);

private:
    QList<QLayoutItem *> items_;
};

} // namespace orvanta
