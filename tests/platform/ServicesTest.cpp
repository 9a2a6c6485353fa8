#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"

namespace orvanta {
namespace {

TEST(ServiceSlot, ScopedServiceInstallsAndRestores) {
    FakeMainFormHost host;
    host.lang = Language::Japanese;
    {
        ScopedService<MainFormHost> scoped(host);
        EXPECT_EQ(&Current<MainFormHost>(), &host);
        EXPECT_EQ(Current<MainFormHost>().GetLang(), Language::Japanese);
    }
    EXPECT_NE(&Current<MainFormHost>(), &host);
}

TEST(MessageBox, InternalErrorsAreRecordedApartFromOtherBoxes) {
    ShowMessage(u"End of the programme!");
    ReportInternalError(u"Error of else!");
    EXPECT_EQ(test::Boxes().TakeInternalErrors(), std::vector<std::u16string>{u"Error of else!"});
    ASSERT_EQ(test::Boxes().Calls().size(), 1u);
    EXPECT_EQ(test::Boxes().Calls()[0].text, u"End of the programme!");
}

TEST(MessageBox, ScriptedAnswersComeInOrder) {
    test::Boxes().ScriptAnswer(MsgBoxAnswer::No);
    auto &box = Current<MessageBox>();
    EXPECT_EQ(box.Show(u"q", u"", MsgBoxKind::Question, MsgBoxButtons::YesNo), MsgBoxAnswer::No);
    EXPECT_EQ(box.Show(u"q", u"", MsgBoxKind::Question, MsgBoxButtons::YesNo), MsgBoxAnswer::Yes);
}

TEST(RandomSource, SameSeedGivesSameFifteenBitSequence) {
    LcgRandom a;
    LcgRandom b;
    a.Seed(1234);
    b.Seed(1234);
    for (int i = 0; i < 100; ++i) {
        const int v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_GE(v, 0);
        EXPECT_LE(v, RandomSource::kMax);
    }
}

TEST(RandomSource, SeedFromTimeRepeatsWithinOneSecond) {
    ScriptedClock clock;
    ScopedService<Clock> scoped(clock);
    clock.wall = std::chrono::milliseconds(5'000'100);
    LcgRandom a;
    a.SeedFromTime();
    clock.wall = std::chrono::milliseconds(5'000'900);
    LcgRandom b;
    b.SeedFromTime();
    EXPECT_EQ(a.Next(), b.Next());
}

} // namespace
} // namespace orvanta
