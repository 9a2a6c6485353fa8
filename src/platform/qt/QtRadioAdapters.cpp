/*
 * Ties the model's radio buttons and groups to Qt widgets in both directions. Mirroring copies
 * captions, fonts and check states from the model to the widgets; a click is dispatched to the
 * model first and the widgets are mirrored again afterwards. A group uses a helper object that
 * keeps one button per item and remakes them when the counts no longer match. The helpers are
 * children of their widgets, so they die with them.
 */
#include "platform/qt/QtRadioAdapters.h"

#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtHintRoute.h"
#include "platform/qt/QtKindAdapters.h"

#include <QEvent>
#include <QGridLayout>
#include <QPointer>

namespace orvanta {

namespace {

/// Checks or unchecks a button of an exclusive group: Qt refuses to uncheck the checked one of
/// its group, and a group may have no choice.
void SetCheckedAlone(QAbstractButton *button, bool on) {
    if (button->isChecked() == on)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(on);
    // Restored last, so the user's later clicks are exclusive again. Checking a button while this
    // is off does not uncheck its siblings, so the caller has to set each of them.
    button->setAutoExclusive(exclusive);
}

/// Hands a mouse press on the radio button to its model before the click.
class MouseDownHook : public QObject {
public:
    MouseDownHook(TRadioButton &radio, QWidget *widget) : QObject(widget), radio_(radio) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress)
            Dispatch([this] { radio_.MouseDown(); });
        // The press is passed on, not consumed, so Qt can still make a click of it.
        return QObject::eventFilter(watched, event);
    }

private:
    TRadioButton &radio_;
};

/// The buttons of a radio group, made again when the number of items or columns changes.
class RadioItems : public QObject {
public:
    RadioItems(TRadioGroup &group, QGroupBox *box)
        : QObject(box), group_(group), box_(box), grid_(new QGridLayout(box)) {
        grid_->setVerticalSpacing(0);
    }

    void Mirror() {
        box_->setTitle(ToQString(group_.Caption()));
        MirrorFont(box_, group_.Font(), QPalette::WindowText);
        if (buttons_.size() != group_.ItemCount() || columns_ != group_.Columns())
            Rebuild();
        for (int i = 0; i < buttons_.size(); ++i) {
            QRadioButton *button = buttons_[i];
            button->setText(ToQString(group_.Items()[static_cast<std::size_t>(i)]));
            MirrorHint(button, group_.ItemHint(i));
            // An item index of -1 matches no button, so the whole group ends up unchecked.
            SetCheckedAlone(button, i == group_.ItemIndex());
        }
    }

private:
    void Rebuild() {
        for (QRadioButton *old : buttons_) {
            old->hide();
            grid_->removeWidget(old);
            old->deleteLater(); // it may be the button whose click is running
        }
        buttons_.clear();
        columns_ = group_.Columns();
        const int count = group_.ItemCount();
        // Rounded up, and filled column by column: 7 items in 3 columns give 3 rows, so item 4
        // goes to row 1, column 1.
        const int rows = std::max((count + columns_ - 1) / columns_, 1);
        for (int i = 0; i < count; ++i) {
            auto *button = new QRadioButton(box_);
            button->setObjectName(RadioItemName(group_, i));
            grid_->addWidget(button, i % rows, i / rows);
            QObject::connect(button, &QAbstractButton::clicked, this, [this, i] {
                // The model's click handler may destroy this group; the guarded pointer is then
                // null and the dead object is not touched.
                const QPointer<RadioItems> alive(this);
                Dispatch([this, i] { group_.ClickItem(i); });
                if (alive)
                    Mirror(); // a refused click shows the model's choice again
            });
            buttons_.append(button);
        }
        for (int c = 0; c < columns_; ++c)
            grid_->setColumnStretch(c, 1);
    }

    TRadioGroup &group_;
    QGroupBox *box_;
    QGridLayout *grid_;
    QList<QRadioButton *> buttons_;
    int columns_ = 0;
};

} // namespace

QString RadioItemName(const TRadioGroup &group, int index) {
    return ToQString(group.Name()) + QLatin1Char('_') + QString::number(index);
}

QtControlAdapter *BindRadioButton(TRadioButton &radio, QRadioButton *widget) {
    auto *adapter = new QtControlAdapter(radio, widget, [&radio, widget] {
        widget->setText(ToQString(radio.Caption()));
        MirrorFont(widget, radio.Font(), QPalette::WindowText);
        SetCheckedAlone(widget, radio.Checked());
    });
    // With the adapter as context the connection ends when the adapter is destroyed.
    QObject::connect(widget, &QAbstractButton::clicked, adapter, [&radio, adapter] {
        const QPointer<QtControlAdapter> alive(adapter);
        Dispatch([&radio] { radio.Click(); });
        if (alive)
            adapter->Mirror();
    });
    new MouseDownHook(radio, widget);
    return adapter;
}

QtControlAdapter *BindRadioGroup(TRadioGroup &group, QGroupBox *widget) {
    auto *items = new RadioItems(group, widget);
    // The helper belongs to the group box, so the callback keeps a plain pointer and nobody
    // deletes it here.
    return new QtControlAdapter(group, widget, [items] { items->Mirror(); });
}

} // namespace orvanta
