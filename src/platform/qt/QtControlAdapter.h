#pragma once
// The common part of every control's adapter: the widget takes the model's name as its object
// name, mirrors shown, enabled, hint, alignment and size, and reports its place back after every
// layout, so the models know the sizes a user made by dragging a splitter or the window's edge.

#include "platform/components/TComponent.h"

#include <QObject>
#include <QWidget>

#include <functional>

namespace orvanta {

class QtControlAdapter : public QObject {
public:
    /// `mirror` writes the kind's own properties; it runs after the common ones.
    QtControlAdapter(TComponent &component, QWidget *widget, std::function<void()> mirror = {});
    ~QtControlAdapter() override;
    QtControlAdapter(const QtControlAdapter &) = delete;
    QtControlAdapter &operator=(const QtControlAdapter &) = delete;

    /// Writes the model's state into the widget.
    void Mirror();
    [[nodiscard]] TComponent &Component() const { return component_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TComponent &component_;
    QWidget *widget_;
    std::function<void()> mirror_;
    bool mirroring_ = false;
};

} // namespace orvanta
