/*
 * Checks how TTimeVcl measures the phases of a run with one of three clocks. The kind picks the
 * clock that a stamp call reads and the array it writes to, and a span is then the difference of
 * two stamps of that kind, given as whole milliseconds or as text. A scripted clock stands in the
 * service slot, so a test sets the time, stamps, moves the time on and stamps again. The kind has
 * to be chosen before the stamps are taken.
 */
#include "support/TestSupport.h"

#include "foundation/TimeVcl.h"
#include "platform/Clock.h"
#include "platform/ServiceSlot.h"

#include <chrono>

namespace orvanta {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class TimeVclTest : public ::testing::Test {
protected:
    /// Moves the clock of `kind` to `t` (in that kind's unit: 100 ns ticks, microseconds or
    /// milliseconds).
    void At(int kind, long long t) {
        // Each kind has its own unit, so case tables can use the numbers the stamps hold. For kind
        // 0, 13,345 ticks become 1,334,500 ns.
        switch (kind) {
        case 0:
            clock_.steady = nanoseconds(t * 100);
            break;
        case 1:
            clock_.wall = microseconds(t);
            break;
        default:
            clock_.cpu = milliseconds(t);
            break;
        }
    }
    /// Stamps AssembleStart at `a` and AssembleEnd at `b` under `kind`.
    void Span(int kind, long long a, long long b) {
        // Must come before the stamps, because a stamp reads only the clock of the current kind.
        tv_.SetTimeFunction(kind);
        At(kind, a);
        EXPECT_EQ(tv_.SetAssembleStart(), 0);
        At(kind, b);
        EXPECT_EQ(tv_.SetAssembleEndTime(), 0);
    }

    // Declared before the scoped service that refers to it, so it outlives that service.
    ScriptedClock clock_;
    ScopedService<Clock> scoped_{clock_};
    TTimeVcl tv_;
};

TEST_F(TimeVclTest, DurationTextOfEveryKindAtItsBoundaries) {
    struct Case {
        const char *name;
        int kind;
        long long a;
        long long b;
        int ms;
        const char16_t *text;
    };
    // Values are cut, not rounded: 12,345 ticks are 1.2345 ms and read 1 and 1.2 msec, while
    // 61,999 ms reads 61.9 sec. Seconds begin at exactly 1000 ms. A negative span shows as zero
    // text in kind 0 but keeps its sign in kinds 1 and 2. The blank at the end of some texts is
    // part of the expected value.
    const Case kCases[] = {
        // kind 0: ticks of 100 ns (10,000,000 a second)
        {"QpcMsecWithTenths", 0, 1'000, 13'345, 1, u"1.2 msec"},
        {"QpcOneMsec", 0, 0, 10'000, 1, u"1.0 msec"},
        {"QpcBelowOneMsec", 0, 0, 5'000, 0, u"0 micro sec "},
        {"QpcZero", 0, 777, 777, 0, u"0 micro sec "},
        {"QpcNegative", 0, 20'000, 0, -2, u"0 micro sec "},
        {"QpcLastMsec", 0, 0, 9'999'000, 999, u"999.9 msec"},
        {"QpcOneSec", 0, 0, 10'000'000, 1000, u"1.0 sec"},
        {"QpcTenthsCut", 0, 0, 619'999'999, 61'999, u"61.9 sec"},
        // kind 1: microseconds of the wall clock
        {"ChronoZero", 1, 5'000, 5'999, 0, u"0 msec "},
        {"ChronoMsec", 1, 0, 57'000, 57, u"57 msec"},
        {"ChronoLastMsec", 1, 0, 999'999, 999, u"999 msec"},
        {"ChronoOneSec", 1, 0, 1'000'000, 1000, u"1.0 sec"},
        {"ChronoOneAndAHalfSec", 1, 2'000'000, 3'500'000, 1500, u"1.5 sec"},
        {"ChronoNegative", 1, 5'000, 0, -5, u"-5 msec"},
        // kind 2: milliseconds of process time
        {"ClockZero", 2, 100, 100, 0, u"0 msec "},
        {"ClockMsec", 2, 0, 57, 57, u"57 msec "},
        {"ClockLastMsec", 2, 0, 999, 999, u"999 msec "},
        {"ClockOneSec", 2, 0, 1'000, 1000, u"1.0 sec "},
        {"ClockTenthsCut", 2, 0, 61'999, 61'999, u"61.9 sec "},
        {"ClockNegative", 2, 10, 7, -3, u"-3 msec "},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Span(c.kind, c.a, c.b);
        EXPECT_EQ(tv_.DetTimeDiff("AssembleTime"), c.ms);
        EXPECT_EQ(tv_.GetTimeDiffStr("AssembleTime"), c.text);
    }
}

TEST_F(TimeVclTest, EachSpanRunsBetweenItsOwnStamps) {
    tv_.SetTimeFunction(2);
    // The spans share stamps: reading ends where assembling starts (30 - 10 = 20), and linking
    // starts where assembling ends (150 - 70 = 80). Moving one stamp therefore changes two spans.
    const std::pair<int (TTimeVcl::*)(), long long> kStamps[] = {
        {&TTimeVcl::SetReadFileStart, 10},   {&TTimeVcl::SetAssembleStart, 30},
        {&TTimeVcl::SetAssembleEndTime, 70}, {&TTimeVcl::SetLinkEnd, 150},
        {&TTimeVcl::SetRunStart, 1'000},     {&TTimeVcl::SetRunEnd, 4'000},
    };
    for (const auto &[stamp, t] : kStamps) {
        At(2, t);
        EXPECT_EQ((tv_.*stamp)(), 0);
    }
    EXPECT_EQ(tv_.DetTimeDiff("ReadFileTime"), 20);
    EXPECT_EQ(tv_.DetTimeDiff("AssembleTime"), 40);
    EXPECT_EQ(tv_.DetTimeDiff("LinkTime"), 80);
    EXPECT_EQ(tv_.DetTimeDiff("RunTime"), 3'000);
    EXPECT_EQ(tv_.GetTimeDiffStr("RunTime"), u"3.0 sec ");
    // RunEnd names a stamp and not a span, and span names are case-sensitive. Both give 0.
    EXPECT_EQ(tv_.DetTimeDiff("RunEnd"), 0);
    EXPECT_EQ(tv_.DetTimeDiff("runtime"), 0);
}

TEST_F(TimeVclTest, UnknownSpanNameGivesTheKindsErrorText) {
    const std::pair<int, const char16_t *> kCases[] = {
        {0, u"Prg Error else: QP 961FCA19"},
        {1, u"Prg Error of else: std::chrono D164F0B4"},
        {2, u"Prg Error of else: std::clock A59FB6AA"},
    };
    for (const auto &[kind, text] : kCases) {
        SCOPED_TRACE(kind);
        tv_.SetTimeFunction(kind);
        // A wrong name gives 0 from DetTimeDiff, just like a span of no length. Only the text
        // tells the two apart, and it differs for each kind.
        EXPECT_EQ(tv_.GetTimeDiffStr("RunEnd"), text);
        EXPECT_EQ(tv_.DetTimeDiff("RunEnd"), 0);
    }
}

TEST_F(TimeVclTest, StampsOnlyTheClockInUseAndKeepsStampsAcrossKinds) {
    Span(2, 100, 400);
    tv_.SetTimeFunction(1);
    At(1, 9'000'000);
    EXPECT_EQ(tv_.SetRunStart(), 0);
    // Each clock has its own stamp array, so a stamp under kind 1 leaves the other two at 0. Going
    // back to kind 2 finds its old stamps again: 400 - 100 = 300.
    EXPECT_EQ(tv_.StampChrono[TTimeVcl::RunStart], 9'000'000);
    EXPECT_EQ(tv_.StampClock[TTimeVcl::RunStart], 0);
    EXPECT_EQ(tv_.StampQPC[TTimeVcl::RunStart], 0);
    tv_.SetTimeFunction(2);
    EXPECT_EQ(tv_.DetTimeDiff("AssembleTime"), 300);
}

TEST_F(TimeVclTest, SetTimeFunctionKeepsOnlyKnownKinds) {
    // A kind outside 0 to 2 becomes 0.
    const std::pair<int, int> kCases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto &[given, kept] : kCases) {
        SCOPED_TRACE(given);
        tv_.SetTimeFunction(given);
        EXPECT_EQ(tv_.GetTimeFunction(), kept);
    }
    tv_.SetLang(5);
    EXPECT_EQ(tv_.Lang, Language::English);
    tv_.SetLang(0);
    EXPECT_EQ(tv_.Lang, Language::Japanese);
}

TEST_F(TimeVclTest, ImpossibleKindIsAnInternalErrorAndFallsBackToProcessTime) {
    // Written straight to the field, since SetTimeFunction would turn 7 into 0 and this path could
    // not be reached.
    tv_.TimeFunction = 7;
    clock_.cpu = milliseconds(250);
    // The stamp is still taken, from process time, although the call reports -1.
    EXPECT_EQ(tv_.SetRunStart(), -1);
    EXPECT_EQ(tv_.StampClock[TTimeVcl::RunStart], 250);
    clock_.cpu = milliseconds(300);
    // With an impossible kind this call is not a pure read: it returns -4 and also stamps
    // AssembleEnd with the current process time.
    EXPECT_EQ(tv_.DetTimeDiff("RunTime"), -4);
    EXPECT_EQ(tv_.StampClock[TTimeVcl::AssembleEnd], 300);
    // The text is the number from DetTimeDiff, so this call raises a box of its own. That makes
    // three: one for the stamp and one for each of the two queries.
    EXPECT_EQ(tv_.GetTimeDiffStr("RunTime"), u"-4");
    EXPECT_EQ(test::Boxes().TakeInternalErrors(),
              (std::vector<std::u16string>{
                  u"Prg else Error: 2TimeVcl\\DetTimeDiff_General_TimeVcl Start E6B0965D",
                  u"Prg else Error: 2TimeVcl\\DetTimeDiff_General_TimeVcl E6B0965D",
                  u"Prg else Error: 2TimeVcl\\DetTimeDiff_General_TimeVcl E6B0965D",
              }));
}

TEST(TimeVcl, GlobalStartsWithKindZeroAndEnglish) {
    // A fresh object, so that earlier tests cannot influence the start values.
    const TTimeVcl fresh;
    EXPECT_EQ(fresh.GetTimeFunction(), 0);
    EXPECT_EQ(fresh.Lang, Language::English);
    EXPECT_EQ(fresh.StampQPC[TTimeVcl::ReadFileStart], 0);
}

} // namespace
} // namespace orvanta
