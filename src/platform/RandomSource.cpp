/*
 * Produces numbers either by stepping a 32-bit state, repeatable from its seed, or by taking them
 * from the front of a queue.
 */
#include "platform/RandomSource.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"

#include <chrono>

namespace orvanta {

template <> RandomSource &DefaultService<RandomSource>() {
    static LcgRandom random;
    return random;
}

void LcgRandom::SeedFromTime() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Current<Clock>().WallNow()).count();
    state_ = static_cast<std::uint32_t>(seconds);
}

int LcgRandom::Next() {
    // Unsigned arithmetic wraps modulo 2^32. State 1 becomes 2745024, whose upper half gives 41.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

int ScriptedRandom::Next() {
    ++draws;
    if (script_.empty())
        return 0;
    const int v = script_.front();
    script_.pop_front();
    return v;
}

} // namespace orvanta
