#include "platform/qt/QtFormHost.h"

#include "platform/components/TLabel.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormView.h"

#include <QCoreApplication>
#include <QLabel>

namespace orvanta {

QtFormHost::~QtFormHost() {
    // The forms may outlive the host: their windows go now, while the forms' models still exist.
    for (auto &[form, view] : views_)
        delete view.data();
}

QtFormView &QtFormHost::ViewOf(TForm &form) {
    QPointer<QtFormView> &view = views_[&form];
    if (view.isNull())
        view = new QtFormView(form, owner_.data());
    return *view;
}

QtFormView *QtFormHost::FindView(const TForm &form) const {
    const auto found = views_.find(&form);
    return found == views_.end() ? nullptr : found->second.data();
}

void QtFormHost::ShowForm(TForm &form) {
    ViewOf(form).ShowModeless();
}

void QtFormHost::HideForm(TForm &form) {
    if (QtFormView *view = FindView(form))
        view->hide();
}

void QtFormHost::RunModal(TForm &form) {
    ViewOf(form).RunModal();
}

void QtFormHost::PaintForm(TForm &form) {
    QtFormView *view = FindView(form);
    if (view == nullptr || !view->isVisible())
        return;
    // The window system maps a new window and asks for its first paint through events: those
    // run now, the user's input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    view->repaint();
}

TTextExtent QtFormHost::WrappedTextExtent(TForm &form, const TLabel &label,
                                          const std::u16string &text, int width) {
    // Measured on the label's own widget, in the font it shows the text in.
    const auto *widget = ViewOf(form).findChild<QLabel *>(ToQString(label.Name()));
    if (widget == nullptr || width <= 0)
        return {};
    const QRect room = widget->fontMetrics().boundingRect(
        QRect(0, 0, width, QWIDGETSIZE_MAX),
        static_cast<int>((widget->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                         Qt::TextWordWrap),
        ToQString(text));
    return {room.width(), room.height()};
}

void QtFormHost::ReleaseForm(TForm &form) {
    const auto found = views_.find(&form);
    if (found == views_.end())
        return;
    delete found->second.data();
    views_.erase(found);
}

} // namespace orvanta
