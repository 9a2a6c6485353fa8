/*
 * Copies a button model's caption, hint, enabled state and visibility onto a QToolButton and sends
 * its clicks back to the model. Changes of the model and of its command both end in Mirror, which
 * rereads all of these, so it does not matter which of the two reported.
 */
#include "platform/qt/QtToolButtonAdapter.h"

#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtHintRoute.h"

namespace orvanta {

QtToolButtonAdapter::QtToolButtonAdapter(TToolButton &button, QToolButton *widget,
                                         QtCommandAdapter *command, QAction *placeOnBar)
    : QObject(widget), button_(button), widget_(widget), placeOnBar_(placeOnBar) {
    widget_->setObjectName(ToQString(button.Name()));
    QObject::connect(widget_, &QToolButton::clicked, this,
                     [this] { Dispatch([this] { button_.Click(); }); });
    button_.OnChanged = [this](TComponent &) { Mirror(); };
    if (command != nullptr)
        command->AddFollower([this] { Mirror(); });
    Mirror();
}

QtToolButtonAdapter::~QtToolButtonAdapter() {
    // The callback captured `this`; the model has to outlive the adapter for this line.
    button_.OnChanged = nullptr;
}

void QtToolButtonAdapter::Mirror() {
    const TCommand *command = button_.Action();
    // The button's own hint wins; the command's stands in only when that is empty and there is a
    // command.
    const std::u16string &hint =
        !button_.Hint().empty() || command == nullptr ? button_.Hint() : command->Hint();
    const QString text = ToQString(button_.Caption());
    if (widget_->text() != text)
        widget_->setText(text);
    MirrorHint(widget_, hint);
    widget_->setEnabled(button_.Enabled());
    if (placeOnBar_ != nullptr)
        placeOnBar_->setVisible(button_.Visible());
    else
        widget_->setVisible(button_.Visible());
}

} // namespace orvanta
