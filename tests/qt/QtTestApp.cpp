#include "QtTestApp.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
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

/// The offscreen platform with one screen of a common desktop's size, 1920 x 1080, where the
/// window opens at its design's size as on such a desktop (the platform's own screen, 800 x 600,
/// would have it open cut to that size). The screen is described in a file the platform reads.
QByteArray OffscreenWithADesktopsScreen() {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offscreen.json"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        return "offscreen";
    file.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    return "offscreen:configfile=" + QFile::encodeName(path);
}

/// How long a message box may wait for its answer before it counts as one no test asked for. The
/// tests' own answerers (AnswerBoxes and the zero timers of the other tests) answer in the box's
/// first turn of its event loop. Not a measure: only what ends such a box within seconds, where
/// it would wait for ctest's timeout.
constexpr int kUnaskedBoxMsec = 1000;

/// A message box no test answers fails the running test with its caption and text, and is closed
/// (its answer Cancel) so that the test goes on to its end.
class UnaskedBoxGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                // The box is the timer's context: a box answered and gone takes its timer along.
                QTimer::singleShot(kUnaskedBoxMsec, box, [box] {
                    if (!box->isVisible())
                        return;
                    ADD_FAILURE() << "a box no test asked to answer: " << box->text().toStdString()
                                  << " (its caption \"" << box->windowTitle().toStdString()
                                  << "\")";
                    box->done(QMessageBox::Cancel);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QApplication &QtApp() {
    auto &app = AppSlot();
    if (!app) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen")
            qputenv("QT_QPA_PLATFORM", OffscreenWithADesktopsScreen());
        static int argc = 1;
        static char name[] = "test_qt";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        app->installEventFilter(new UnaskedBoxGuard(app.get()));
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
