/*
 * Feeds made-up timeout times to a TickPacer and checks how many ticks each one delivers. No real
 * clock is involved. The pacer remembers its schedule between calls, so a schedule begins with
 * Restart and the times must follow in order.
 */
#include "support/TestSupport.h"

#include "platform/TickPacer.h"

#include <chrono>
#include <vector>

namespace orvanta {
namespace {

using std::chrono::microseconds;

struct PacerCase {
    const char *what;
    int intervalMs;
    std::vector<long long> timeoutsUs; // when the timer's timeouts come, from its start
    std::vector<int> ticks;            // the ticks each delivers
};

TEST(TickPacer, DeliversATickDroppedWithinTheLoopsGrainAndStartsAnewWhenHeldLonger) {
    // With a 1 ms interval, the timeout at 5200 us finds five ticks due and three delivered, so it
    // brings 2. At 3100 with none delivered, the gap is too large and just 1 comes.
    const std::vector<PacerCase> cases{
        {"on time", 1, {1000, 2000, 3000}, {1, 1, 1}},
        {"early", 1, {900, 1950}, {1, 1}},
        // Each wait ends a little later until a tick is dropped: its successor brings it.
        {"late by more each tick", 1, {1300, 2600, 3900, 5200, 5500}, {1, 1, 1, 2, 1}},
        {"held ten intervals", 1, {1000, 11000, 12000}, {1, 1, 1}},
        {"three ticks behind", 1, {3100, 4100}, {1, 1}},
        {"a slow timer held by a box", 500, {500, 1700, 2200}, {1, 1, 1}},
        {"a slow timer a tick late", 500, {500, 1600, 2100}, {1, 1, 1}},
        {"no interval counts as one millisecond", 0, {1000, 3100}, {1, 2}},
    };
    for (const PacerCase &c : cases) {
        TickPacer pacer;
        pacer.Restart(microseconds(0));
        std::vector<int> ticks;
        for (long long at : c.timeoutsUs)
            ticks.push_back(pacer.TicksDue(microseconds(at), c.intervalMs));
        EXPECT_EQ(ticks, c.ticks) << c.what;
    }
}

TEST(TickPacer, ARestartedScheduleCountsFromTheRestart) {
    TickPacer pacer;
    pacer.Restart(microseconds(0));
    EXPECT_EQ(pacer.TicksDue(microseconds(1000), 1), 1);
    pacer.Restart(microseconds(50'000));
    EXPECT_EQ(pacer.TicksDue(microseconds(51'000), 1), 1);
    // 3.2 ms after the restart three ticks are due and one was delivered, which leaves 2.
    EXPECT_EQ(pacer.TicksDue(microseconds(53'200), 1), 2);
}

} // namespace
} // namespace orvanta
