#pragma once
// The one QApplication of the Qt tests, made on first use on the offscreen platform (one screen of
// 1920 x 1080), and a helper that answers the next modal box and records what it showed. A modal
// dialog that no test answers (a message box, a dialog of ours, Qt's file, font or print dialog;
// answered with AnswerBoxes, ShowModalWhile or a timer of the test's own) fails the running test
// with its class and caption and is closed, where it would wait for an answer until ctest's
// timeout. A window still shown at a test's end (a dialog opened with open(), a window
// shown beside the main one) fails the test too and is closed; so does an answer or a form the
// test scripted that nothing used.
//
// Where a test installs no real box or form host, its boxes and forms go to stand-ins that answer
// only what it scripted: the recording message box (`Boxes()`, which fails the test on a box no
// answer was scripted for) and a headless form host made anew for each test (`Forms()`, which
// fails the test on a modal showing no script was queued for, and on a form left shown).

#include <QString>

#include <functional>
#include <vector>

class QApplication;
class QWidget;

namespace orvanta::test {

class StrictFormHost;

/// The form host of the running test, installed for it when it installs none of its own.
StrictFormHost &Forms();

/// Fails the running test on what it left, each named once: a window still shown, a form of the
/// headless host still shown (both are closed), an answer scripted for a box that never came, a
/// form scripted for a showing that never came. Runs at every test's end, and in WithWindow while
/// the main window, which takes the windows it owns along, still exists: then `mainWindow` and
/// the forms the program shows beside it (its model's Show, not modally) stay.
void FailWhatTheTestLeft(const QWidget *mainWindow = nullptr);

/// The test process's application (offscreen unless the environment names another platform).
QApplication &QtApp();

/// While it lives, a modal dialog no test answers fails the test after `msec` instead of the
/// guard's wait, which leaves a busy machine room: for the guard's own tests, which wait for it.
class ShortUnaskedDialogWait {
public:
    explicit ShortUnaskedDialogWait(int msec);
    ~ShortUnaskedDialogWait();
    ShortUnaskedDialogWait(const ShortUnaskedDialogWait &) = delete;
    ShortUnaskedDialogWait &operator=(const ShortUnaskedDialogWait &) = delete;

private:
    int before_;
};

/// What a modal box showed.
struct SeenBox {
    QString text;
    QString title;
    int buttons = 0;       ///< QMessageBox::StandardButtons
    bool hasOwner = false; ///< it had a parent window
};

/// Answers every modal box that `action` opens with its default button and records each one.
std::vector<SeenBox> AnswerBoxes(const std::function<void()> &action);

} // namespace orvanta::test
