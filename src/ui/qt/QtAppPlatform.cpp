#include "ui/qt/QtAppPlatform.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/TMForm.h"
#include "ui/qt/QtMainWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>

#include <memory>

namespace orvanta {

void QtAppPlatform::InitApplication(const std::u16string &title, const std::u16string &helpFile) {
    // The name only: a display name would be appended to every window title.
    QApplication::setApplicationName(ToQString(title));
    qApp->setProperty("orvantaHelpFile", ToQString(helpFile));
}

void QtAppPlatform::RunMessageLoop(TMForm &mainForm) {
    QEventLoop loop;
    auto window = std::make_unique<QtMainWindow>(mainForm);
    window->OnCloseAccepted = [&loop] { loop.quit(); };
    boxes_.SetOwner(window.get());
    if (forms_ != nullptr)
        forms_->SetOwner(window.get());
    mainForm.OnFormShow();
    window->MirrorCaption();
    window->show();
    loop.exec();
    boxes_.SetOwner(nullptr);
    if (forms_ != nullptr)
        forms_->SetOwner(nullptr);
    // The widgets go before the models: the destruction steps still write into the models.
    window.reset();
}

void QtAppPlatform::ShowException(const std::u16string &text) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), ToQString(text));
}

} // namespace orvanta
