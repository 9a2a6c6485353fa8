#pragma once
// The application's platform on Qt: the application's title, the main window built from the
// window model and shown, the message loop until the model accepts a close, and the display of
// an exception that escaped the set-up or the loop.

#include "ui/StartUp.h"

namespace orvanta {

class QtFormHost;
class QtMessageBox;

class QtAppPlatform : public AppPlatform {
public:
    /// `boxes` gets the main window as the owner of its boxes while the window exists.
    explicit QtAppPlatform(QtMessageBox &boxes) : boxes_(boxes) {}
    /// `forms` gets the main window as the owner of the forms' windows while the window exists.
    void SetFormHost(QtFormHost *forms) { forms_ = forms; }

    void InitApplication(const std::u16string &title, const std::u16string &helpFile) override;
    void RunMessageLoop(TMForm &mainForm) override;
    void ShowException(const std::u16string &text) override;

private:
    QtMessageBox &boxes_;
    QtFormHost *forms_ = nullptr;
};

} // namespace orvanta
