// What a window test leaves fails it while its main window still exists, which takes the windows
// it owns along when it goes: a window the Qt layer opened and left shown, an answer scripted for
// a box that never came, a form scripted for a showing that never came. Each fails the test once.
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "support/StrictFormHost.h"

#include <QProgressDialog>

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>

namespace orvanta {
namespace {

TEST(QtWindowFixture, WhatTheBodyLeftFailsTheTestOnceByItsName) {
    const struct {
        const char *name;
        std::function<void(QtMainWindow &)> leave;
        std::string failure;
    } kCases[] = {
        {"a window owned by the main window",
         [](QtMainWindow &window) {
             auto *progress = new QProgressDialog(&window);
             progress->setWindowTitle(QStringLiteral("Loading"));
             progress->show();
         },
         "a window left shown at the test's end: QProgressDialog \"Loading\""},
        {"an answer", [](QtMainWindow &) { test::Boxes().ScriptAnswer(MsgBoxAnswer::Yes); },
         "1 answer(s) scripted for a box that never came: Yes"},
        {"a form's script", [](QtMainWindow &) { test::Forms().ScriptModal(u"TRegMryIniSetForm"); },
         "a script for the form TRegMryIniSetForm that no modal showing used"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NONFATAL_FAILURE(
            (void)test::WithWindow([&c](TMForm &, QtMainWindow &window) { c.leave(window); }),
            c.failure);
        // Named once: the check at the test's end finds nothing more.
        EXPECT_NONFATAL_FAILURE(
            {
                test::FailWhatTheTestLeft();
                ADD_FAILURE() << "nothing more";
            },
            "nothing more");
    }
}

} // namespace
} // namespace orvanta
