// The controller's run texts, its stopwatch and the Esc gate of the fast runs.
#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/ScriptedRunHost.h"
#include "ui/FloatText.h"
#include "ui/TMainForm.h"

#include <chrono>
#include <climits>

namespace orvanta::test {
namespace {

using namespace std::chrono_literals;
using Kind = ScriptedRunHost::Kind;

// Drives the shared MainForm controller with no real window or timer: scripted host, form and
// clock objects sit in the service slots while a test runs, and MainForm is reset on both sides of
// it. A test moves the scripted clock by hand, calls the controller, then reads its return values
// and the calls the host recorded. Since MainForm outlives each test, the stamps, the clock count
// and the Esc gate must be set up before they are read. The last two tests use no fixture and
// check the number formatting and the scripted host's timers directly.
class MainFormTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the reset already finds the three scripted
    // services in their slots.
    MainFormTest() { MainForm.Reset(); }
    // The body runs before the members are destroyed, so this reset still sees the scripted
    // services.
    ~MainFormTest() override { MainForm.Reset(); }

    /// Stamps a run of `ms` milliseconds on the scripted clock.
    void StampRun(std::chrono::milliseconds ms) {
        // The start is stamped at zero and the end at `ms`, so the difference is exactly `ms`; the
        // clock has to move between the two stamps.
        clock.steady = Clock::Duration{0};
        MainForm.SetRunStart();
        clock.steady = ms;
        MainForm.SetRunEnd();
    }

    // These three are declared before the slots that refer to them. Members are destroyed in
    // reverse order, so no slot outlives its service.
    ScriptedRunHost host;
    FakeMainFormHost form;
    ScriptedClock clock;

private:
    ScopedService<RunHost> hostSlot_{host};
    ScopedService<MainFormHost> formSlot_{form};
    ScopedService<Clock> clockSlot_{clock};
};

TEST_F(MainFormTest, RunTimeTextInBothLanguages) {
    struct Case {
        int ms;
        std::u16string english;
        std::u16string japanese;
    };
    // Below 1 the text is fixed, from 1 to 999 it is whole milliseconds, and from 1000 on it is
    // seconds with one decimal: 123456 gives 123.456, shown as 123.5. The English singular belongs
    // to exactly 1000, so 1001 already reads "1.0 seconds".
    const Case kCases[] = {
        {-3, u"1 msec or less", U("１ミリ秒以下")},
        {0, u"1 msec or less", U("１ミリ秒以下")},
        {1, u"1 msec", U("1 ミリ秒")},
        {999, u"999 msec", U("999 ミリ秒")},
        {1000, u"1.0 second", U("1.0 秒")},
        {1001, u"1.0 seconds", U("1.0 秒")},
        {1500, u"1.5 seconds", U("1.5 秒")},
        {123456, u"123.5 seconds", U("123.5 秒")},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.ms);
        form.lang = Language::English;
        EXPECT_EQ(MainForm.GetRunTimeText(c.ms), c.english);
        form.lang = Language::Japanese;
        EXPECT_EQ(MainForm.GetRunTimeText(c.ms), c.japanese);
    }
}

TEST_F(MainFormTest, ClockFrequencyOfAFastRun) {
    struct Case {
        const char *name;
        // 64 bits wide, because the case of 3000000000 clocks does not fit a 32-bit int.
        std::int64_t clocks;
        std::chrono::milliseconds ms;
        // 0 when a frequency could be shown, -1 when the run took no measurable time.
        int result;
        std::u16string label;
    };
    // Clocks divided by milliseconds give K Hz: 1500 / 1000 is 1.50, and 3000000000 / 20000 is
    // 150000 K Hz, shown as 150.00 M Hz. Rounding to three digits comes before the two decimals
    // are printed, so 999.499 becomes 999.00.
    const Case kCases[] = {
        {"KiloHertz", 1500, 1000ms, 0, u"1500 clocks in 1.0 second\n1.50  K Hz : Clock Frequency"},
        // Three significant digits, rounded to the nearest.
        {"FractionRoundedUp", 2999, 1000ms, 0,
         u"2999 clocks in 1.0 second\n3.00  K Hz : Clock Frequency"},
        {"FractionRoundedDown", 1234, 1000ms, 0,
         u"1234 clocks in 1.0 second\n1.23  K Hz : Clock Frequency"},
        {"FractionInFewMilliseconds", 5, 2ms, 0,
         u"5 clocks in 2 msec\n2.50  K Hz : Clock Frequency"},
        {"BelowOneKiloHertz", 1, 1000ms, 0,
         u"1 clocks in 1.0 second\n0.00  K Hz : Clock Frequency"},
        {"HighestKiloHertz", 999499, 1000ms, 0,
         u"999499 clocks in 1.0 second\n999.00  K Hz : Clock Frequency"},
        // What would read 1000 K Hz is 1 M Hz.
        {"RoundsToOneMegaHertz", 999999, 1000ms, 0,
         u"999999 clocks in 1.0 second\n1.00  M Hz : Clock Frequency"},
        {"OnePerMicrosecondIsMega", 1000000, 1000ms, 0,
         u"1000000 clocks in 1.0 second\n1.00  M Hz : Clock Frequency"},
        {"MegaHertzWithFraction", 2500000, 1000ms, 0,
         u"2500000 clocks in 1.0 second\n2.50  M Hz : Clock Frequency"},
        {"MegaHertz", 5000000, 1000ms, 0,
         u"5000000 clocks in 1.0 second\n5.00  M Hz : Clock Frequency"},
        {"PastTwoToThe31", 3000000000LL, 20000ms, 0,
         u"3000000000 clocks in 20.0 seconds\n150.00  M Hz : Clock Frequency"},
        {"NoMeasurableTime", 7, 0ms, -1,
         u"7 clocks in 1 msec or less, the Clock\nFrequency is not available."},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // Without this the labels of earlier cases would pile up and the size check below would
        // fail from the second case on.
        host.Clear();
        MainForm.SetStepClockKazu(c.clocks);
        StampRun(c.ms);
        EXPECT_EQ(MainForm.DspClockFrequency(), c.result);
        const auto labels = host.CallsOf(Kind::ClockLabel);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, c.label);
        EXPECT_EQ(labels[0].a, 255); // red
    }
}

TEST_F(MainFormTest, EndOfRunCaptionAndStoredRunTime) {
    form.lang = Language::Japanese;
    MainForm.DspEndOfRun(1500);
    // A negative time is stored as 0 and reported as an internal error, not through a dialog of
    // the host.
    MainForm.SetRunTime(-4);
    const auto captions = host.CallsOf(Kind::Caption);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].a, static_cast<int>(CaptionSetter::Comet2));
    EXPECT_EQ(captions[0].text, U("実行終了  "));
    EXPECT_EQ(captions[0].text2, U("1.5 秒"));
    EXPECT_EQ(MainForm.GetRunTime(), 0);
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{u"Prg Error: msec < 0\nTMainForm::SetRunTime(msec)"});
    EXPECT_TRUE(host.CallsOf(Kind::PlainDialog).empty());
}

// A run has one time: the clock label after each clock reads the time so far, and the first
// end stamp fixes the time that every later stamp of the run (a stop's box, then the window's
// end) gives back, until the next run starts.
TEST_F(MainFormTest, TheFirstEndStampFixesTheRunsTime) {
    clock.steady = Clock::Duration{0};
    MainForm.SetRunStart();
    clock.steady = 15ms;
    // Reading the time so far does not end the run: the end stamp at 40 ms still gives 40, not 15.
    EXPECT_EQ(MainForm.StampRunSoFar(), 15);
    clock.steady = 40ms;
    EXPECT_EQ(MainForm.StampRunEnd(), 40);
    clock.steady = 90ms;
    EXPECT_EQ(MainForm.StampRunEnd(), 40);
    // After the end stamp the time so far is frozen too, although the clock stands at 90 ms.
    EXPECT_EQ(MainForm.StampRunSoFar(), 40);
    EXPECT_EQ(MainForm.GetRunTime(), 40);

    // The new run starts at 90 ms, where the clock was left, so 100 ms reads as 10.
    MainForm.SetRunStart();
    clock.steady = 100ms;
    EXPECT_EQ(MainForm.StampRunSoFar(), 10);
}

TEST_F(MainFormTest, EscGateLooksAtTheClockEveryNPassesAndPumpsAfterTheInterval) {
    host.fastGate = EscGate{4, 10ms};
    struct Step {
        std::chrono::milliseconds now;
        int passes;
        int pumps; // pumps so far after these passes
    };
    // Looks fall on passes 4, 8, 12 and so on. Pass 16 finds 10 ms gone and pumps; pass 24, at 19
    // ms, is 9 ms after that pump and does not; pass 28, at 20 ms, does, so an interval that has
    // just been reached counts.
    const Step kSteps[] = {
        {0ms, 12, 0}, // three looks at the clock, the interval has not passed
        {10ms, 3, 0}, // no look between two looks
        {10ms, 1, 1}, // the 16th pass looks and pumps
        {10ms, 4, 1}, // no time since the last pump
        {19ms, 4, 1}, {20ms, 4, 2},
    };
    MainForm.StartEscGate(false);
    int pass = 0;
    for (const auto &s : kSteps) {
        clock.steady = s.now;
        for (int i = 0; i < s.passes; ++i) {
            ++pass;
            EXPECT_FALSE(MainForm.EscGatePass()) << "pass " << pass;
        }
        EXPECT_EQ(host.pumpCount, s.pumps) << "after pass " << pass;
    }
    // The stop flag is read right after the pump that let the key handler set it.
    host.onPump = [](int) { MainForm.EscStopFlag = 1; };
    // Ten milliseconds after the pump at 20 ms. Passes 29 to 31 do not look at the clock; pass 32
    // does, pumps and reports the stop at once.
    clock.steady = 30ms;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(MainForm.EscGatePass());
    EXPECT_TRUE(MainForm.EscGatePass());
    EXPECT_EQ(host.pumpCount, 3);
}

TEST_F(MainFormTest, ProductionGatesOfBothRuns) {
    const struct {
        bool fastest;
        EscGate gate;
    } kCases[] = {{false, kProductionFastGate}, {true, kProductionFastestGate}};
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.fastest);
        host.pumpCount = 0;
        // Both gates are on offer in each case, so only the argument of StartEscGate decides which
        // one is used.
        host.fastGate = kProductionFastGate;
        host.fastestGate = kProductionFastestGate;
        clock.steady = Clock::Duration{0};
        MainForm.StartEscGate(c.fastest);
        clock.steady = c.gate.interval - 1ms;
        for (int i = 0; i < 1024; ++i)
            (void)MainForm.EscGatePass();
        EXPECT_EQ(host.pumpCount, 0);
        clock.steady = c.gate.interval;
        // The interval is now over, but these 1023 passes fall between two looks at the clock;
        // only the pass after them may pump.
        for (int i = 0; i < 1023; ++i)
            (void)MainForm.EscGatePass();
        EXPECT_EQ(host.pumpCount, 0);
        (void)MainForm.EscGatePass();
        EXPECT_EQ(host.pumpCount, 1);
    }
}

TEST(FloatText, FixedPointWithSignificantDigits) {
    struct Case {
        double value;
        int precision;
        int digits;
        std::u16string text;
    };
    // The value is rounded to `precision` significant digits first and then printed with `digits`
    // decimals: 45.678 becomes 45.7, then "45.70". 999.6 rounds to 1000, which has more than three
    // digits before the point, so the exponent form appears.
    const Case kCases[] = {
        {1.5, 7, 1, u"1.5"},      {1234.567, 7, 1, u"1234.6"}, {5.0, 3, 2, u"5.00"},
        {45.678, 3, 2, u"45.70"}, {999.6, 3, 2, u"1.00E+03"},  {1000.0, 3, 2, u"1.00E+03"},
        {0.004, 3, 2, u"0.00"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedFloatText(c.value, c.precision, c.digits), c.text);
    }
}

TEST(ScriptedRunHost, TimersFireOnlyWhileEnabled) {
    ScriptedRunHost host;
    int ticks = 0;
    host.onTick[static_cast<std::size_t>(HostTimer::uTimer)] = [&] { ++ticks; };
    EXPECT_FALSE(host.FireTimer(HostTimer::uTimer));
    host.SetTimerEnabled(HostTimer::uTimer, true);
    EXPECT_TRUE(host.FireTimer(HostTimer::uTimer));
    // Each timer has its own enabled flag: switching uTimer on does nothing for MsgTimer.
    EXPECT_FALSE(host.FireTimer(HostTimer::MsgTimer));
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace orvanta::test
