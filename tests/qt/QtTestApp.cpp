#include "QtTestApp.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace orvanta::test {

namespace {

std::unique_ptr<QApplication> &AppSlot() {
    static std::unique_ptr<QApplication> app;
    return app;
}

/// Ends the application after the last test, while the process can still tear Qt down.
class QtAppEnvironment : public testing::Environment {
public:
    void TearDown() override { AppSlot().reset(); }
};

[[maybe_unused]] const auto *const kEnvironment =
    testing::AddGlobalTestEnvironment(new QtAppEnvironment);

} // namespace

QApplication &QtApp() {
    auto &app = AppSlot();
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_qt";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        // The window saves its text in the current folder (the sample's SRC/ there): the tests
        // work in a folder of their own, so a run from the checkout never rewrites its samples.
        static QTemporaryDir folder;
        if (folder.isValid())
            QDir::setCurrent(folder.path());
    }
    return *app;
}

std::vector<SeenBox> AnswerBoxes(const std::function<void()> &action) {
    (void)QtApp();
    std::vector<SeenBox> seen;
    // A zero timer runs inside the box's own event loop, as soon as the box waits for an answer.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.push_back({box->text(), box->windowTitle(), static_cast<int>(box->standardButtons()),
                        box->parentWidget() != nullptr});
        box->done(QMessageBox::Ok);
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

} // namespace orvanta::test
