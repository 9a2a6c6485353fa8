// Test entry: every test runs with a recording message box. An internal-error box that the test
// did not take with Boxes().TakeInternalErrors() fails the test.

#include "support/TestSupport.h"

#include "platform/ServiceSlot.h"

#include <gtest/gtest.h>

namespace {

class InternalErrorListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override { orvanta::test::Boxes().Clear(); }
    void OnTestEnd(const testing::TestInfo &) override {
        for (const auto &text : orvanta::test::Boxes().TakeInternalErrors()) {
            ADD_FAILURE() << "unexpected internal-error box: " << orvanta::U16ToUtf8(text);
        }
    }
};

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    orvanta::ScopedService<orvanta::MessageBox> boxes(orvanta::test::Boxes());
    testing::UnitTest::GetInstance()->listeners().Append(new InternalErrorListener);
    return RUN_ALL_TESTS();
}
