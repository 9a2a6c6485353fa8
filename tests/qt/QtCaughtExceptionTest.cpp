// An exception that escapes a handler Dispatch does not run (a zero timer's lambda, a widget's
// event handler) is shown in Dispatch's error box, which names it, and the event loop goes on:
// a test that meets one fails naming it, where the loop would end on it unnamed.
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <gtest/gtest-spi.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace orvanta {
namespace {

/// An object whose handler of one kind of event throws something that is no std::exception.
class ThrowingReceiver : public QObject {
public:
    static constexpr QEvent::Type kThrowingEvent = QEvent::User;

protected:
    bool event(QEvent *event) override {
        if (event->type() == kThrowingEvent)
            throw 42;
        return QObject::event(event);
    }
};

/// Hands `post`'s throwing event to the event loop, followed by a zero timer; true when that
/// timer ran, the loop having gone on past the throw.
bool LoopGoesOnAfter(ThrowingReceiver &receiver, const std::function<void()> &post) {
    bool ranAfter = false;
    post();
    QTimer::singleShot(0, &receiver, [&ranAfter] { ranAfter = true; });
    QApplication::processEvents();
    return ranAfter;
}

TEST(QtCaughtException, AThrowOutsideDispatchIsShownInItsErrorBoxAndTheLoopGoesOn) {
    (void)test::QtApp();
    const struct {
        const char *name;
        std::function<void(ThrowingReceiver &)> post;
        std::u16string shown;
    } kCases[] = {
        {"a zero timer's lambda",
         [](ThrowingReceiver &receiver) {
             QTimer::singleShot(0, &receiver,
                                [] { throw std::runtime_error("the grid's flush failed"); });
         },
         u"the grid's flush failed"},
        {"an event handler",
         [](ThrowingReceiver &receiver) {
             QCoreApplication::postEvent(&receiver, new QEvent(ThrowingReceiver::kThrowingEvent));
         },
         u"Unknown exception"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        ThrowingReceiver receiver;
        test::Boxes().Clear();
        test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        EXPECT_TRUE(LoopGoesOnAfter(receiver, [&] { c.post(receiver); }));
        const auto calls = test::Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.shown);
        EXPECT_EQ(calls[0].caption, u"Orvanta");
        EXPECT_EQ(calls[0].kind, MsgBoxKind::Error);
    }
}

TEST(QtCaughtException, ATestThatMeetsOneUnscriptedFailsNamingIt) {
    (void)test::QtApp();
    ThrowingReceiver receiver;
    // The failure is caught here, so that this test itself passes.
    EXPECT_NONFATAL_FAILURE((void)LoopGoesOnAfter(receiver,
                                                  [&receiver] {
                                                      QTimer::singleShot(0, &receiver, [] {
                                                          throw std::runtime_error(
                                                              "the grid's flush failed");
                                                      });
                                                  }),
                            "the grid's flush failed");
}

} // namespace
} // namespace orvanta
