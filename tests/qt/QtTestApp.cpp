#include "QtTestApp.h"

#include "platform/ServiceSlot.h"
#include "platform/components/TForm.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormView.h"
#include "support/StrictFormHost.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::test {

namespace {

std::unique_ptr<QtApplication> &AppSlot() {
    static std::unique_ptr<QtApplication> app;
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

/// How long a modal dialog may wait for its answer before it counts as one no test asked for. The
/// tests' own answerers (AnswerBoxes, ShowModalWhile and the zero timers of the other tests) answer
/// in the dialog's first turn of its event loop, or keep pressing its keys and buttons; on a
/// machine many times busier than its cores their first key may come seconds later. Not a
/// measure: only what ends such a dialog well within ctest's timeout, where it would wait for it.
/// No passing test waits for it but the guard's own, which shorten it (ShortUnaskedDialogWait).
constexpr int kUnaskedDialogMsec = 20000;

int &UnaskedDialogMsec() {
    static int msec = kUnaskedDialogMsec;
    return msec;
}

/// Every modal dialog no test answers (a message box, a dialog of our own, Qt's file, font and
/// print dialogs) fails the running test with its class and caption, and is closed (a box's
/// answer Cancel, a form's mrAbort, any other dialog rejected) so that the test goes on to its end.
/// A dialog counts as answered while a test's keys or clicks reach it, or while a window opened
/// over it waits for its own answer.
class UnaskedDialogGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched);
                dialog != nullptr && dialog->isWindow() && dialog->windowModality() != Qt::NonModal)
                Watch(dialog);
        } else if (IsInput(event->type())) {
            if (auto *widget = qobject_cast<QWidget *>(watched)) {
                if (auto *dialog = qobject_cast<QDialog *>(widget->window()))
                    dialog->setProperty(kAnswered, true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char *kAnswered = "orvantaTestAnswered";
    static constexpr const char *kWatch = "orvantaUnaskedDialogWatch";

    static bool IsInput(QEvent::Type type) {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

    /// One watch per dialog, a timer that the dialog owns (a dialog gone takes its watch along),
    /// running while the dialog is shown.
    static void Watch(QDialog *dialog) {
        dialog->setProperty(kAnswered, false);
        if (auto *watch =
                dialog->findChild<QTimer *>(QLatin1String(kWatch), Qt::FindDirectChildrenOnly)) {
            watch->start(UnaskedDialogMsec());
            return;
        }
        auto *watch = new QTimer(dialog);
        watch->setObjectName(QLatin1String(kWatch));
        watch->setInterval(UnaskedDialogMsec());
        QObject::connect(watch, &QTimer::timeout, dialog, [dialog, watch] {
            if (!dialog->isVisible()) {
                watch->stop();
                return;
            }
            const bool answered = dialog->property(kAnswered).toBool();
            dialog->setProperty(kAnswered, false);
            if (answered || QApplication::activeModalWidget() != dialog)
                return;
            watch->stop();
            ADD_FAILURE() << Described(*dialog);
            Close(*dialog);
        });
        watch->start();
    }

    /// What the failure says: "a box no test asked to answer: its text (QMessageBox "caption")",
    /// "a dialog no test asked to answer: TRegMryIniSetForm "caption"" (a form of ours by its
    /// class) or "...: QFileDialog "caption"".
    static std::string Described(QDialog &dialog) {
        QString kind = QString::fromLatin1(dialog.metaObject()->className());
        if (auto *view = dynamic_cast<QtFormView *>(&dialog))
            kind = ToQString(view->Form().Name());
        const QString named =
            kind + QStringLiteral(" \"") + dialog.windowTitle() + QLatin1Char('"');
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            return (QStringLiteral("a box no test asked to answer: ") + box->text() +
                    QStringLiteral(" (") + named + QLatin1Char(')'))
                .toStdString();
        }
        return (QStringLiteral("a dialog no test asked to answer: ") + named).toStdString();
    }

    /// Ends the dialog's showing the way its own kind ends it.
    static void Close(QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            box->done(QMessageBox::Cancel);
        else if (auto *view = dynamic_cast<QtFormView *>(&dialog))
            view->Form().SetModalResult(TModalResult::mrAbort);
        else
            dialog.done(QDialog::Rejected);
    }
};

/// What a window left shown is called in a failure: a form of ours by its name, a box by its text,
/// any other window by its class; each with its caption.
std::string DescribedWindow(QWidget &window) {
    QString kind = QString::fromLatin1(window.metaObject()->className());
    if (auto *view = dynamic_cast<QtFormView *>(&window))
        kind = ToQString(view->Form().Name());
    else if (auto *box = qobject_cast<QMessageBox *>(&window))
        kind = QStringLiteral("QMessageBox: ") + box->text();
    return (kind + QStringLiteral(" \"") + window.windowTitle() + QLatin1Char('"')).toStdString();
}

/// A window the program keeps shown beside its main window while that lives: the window of a
/// form of ours whose model shows it, not modally (the effective-address window, a run's notice,
/// the find window). Any other window, one the Qt layer opened on its own, counts as left shown.
bool ShownByItsForm(QWidget &window) {
    const auto *view = dynamic_cast<QtFormView *>(&window);
    return view != nullptr && view->Form().Visible() && !view->Form().Modal();
}

/// Closes a window left shown the way its kind ends (a form through its model, so that the form
/// does not count as shown in the next test).
void CloseLeftWindow(QWidget &window) {
    if (auto *view = dynamic_cast<QtFormView *>(&window)) {
        if (view->Form().Modal())
            view->Form().SetModalResult(TModalResult::mrAbort);
        else
            view->Form().Hide();
    } else if (auto *box = qobject_cast<QMessageBox *>(&window)) {
        box->done(QMessageBox::Cancel);
    } else if (auto *dialog = qobject_cast<QDialog *>(&window)) {
        dialog->done(QDialog::Rejected);
    }
    window.hide();
}

/// Gives each test the stand-ins that answer only what it scripted, and fails it on what it left
/// (FailWhatTheTestLeft) at its end.
class ScriptedOnlyListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo &) override {
        Boxes().AnswerOnlyScripted(true);
        Boxes().AnswerEveryBox(false);
        forms.emplace();
        formSlot.emplace(*forms);
    }
    void OnTestEnd(const testing::TestInfo &) override {
        FailWhatTheTestLeft();
        formSlot.reset();
        forms.reset();
    }

    std::optional<StrictFormHost> forms;
    std::optional<ScopedService<FormHost>> formSlot;
};

ScriptedOnlyListener &Listener() {
    static auto *const listener = [] {
        auto *made = new ScriptedOnlyListener;
        testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *listener;
}

[[maybe_unused]] const auto &kListener = Listener();

} // namespace

ShortUnaskedDialogWait::ShortUnaskedDialogWait(int msec)
    : before_(std::exchange(UnaskedDialogMsec(), msec)) {}

ShortUnaskedDialogWait::~ShortUnaskedDialogWait() {
    UnaskedDialogMsec() = before_;
}

StrictFormHost &Forms() {
    return *Listener().forms;
}

void FailWhatTheTestLeft(const QWidget *mainWindow) {
    ScriptedOnlyListener &listener = Listener();
    const bool windowLives = mainWindow != nullptr;
    if (listener.forms && !windowLives)
        listener.forms->FailFormsLeftShown();
    if (AppSlot()) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window == mainWindow || !window->isVisible() ||
                window->windowType() == Qt::ToolTip || (windowLives && ShownByItsForm(*window)))
                continue;
            ADD_FAILURE() << "a window left shown at the test's end: " << DescribedWindow(*window)
                          << "; answer or close it before the test ends";
            CloseLeftWindow(*window);
        }
    }
    // Each is named once and forgotten, so the check at the test's end (and the one every test
    // program makes in TestMain) finds it no more.
    Boxes().FailAnswersNotUsed();
    if (listener.forms)
        listener.forms->FailScriptsNotUsed();
}

QApplication &QtApp() {
    auto &app = AppSlot();
    if (!app) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen")
            qputenv("QT_QPA_PLATFORM", OffscreenWithADesktopsScreen());
        static int argc = 1;
        static char name[] = "test_qt";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QtApplication>(argc, argv);
        app->installEventFilter(new UnaskedDialogGuard(app.get()));
        // The window saves its text in the current folder (the sample's SRC/ there): the tests
        // work in a folder of their own, so a run from the checkout never rewrites its samples.
        // The learner's own folder, which a window without a test's folder makes under
        // XDG_DATA_HOME, is there too, already made: no test writes into the home of the user who
        // runs it, and none is told that the samples could not be copied.
        static QTemporaryDir folder;
        if (folder.isValid()) {
            QDir::setCurrent(folder.path());
            const QString data = folder.filePath(QStringLiteral("data"));
            (void)QDir().mkpath(data + QStringLiteral("/Orvanta/SRC"));
            qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        }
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
