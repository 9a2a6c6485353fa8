#pragma once
// A seedable source of 15-bit random numbers (0 to 32767), in place of the C library's
// rand and srand, so that random initial values and tips can be scripted in tests.

#include <cstdint>
#include <deque>

namespace orvanta {

class RandomSource {
public:
    static constexpr int kMax = 32767;
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    /// Seeds from the wall clock's seconds, as a fresh start of the program would.
    virtual void SeedFromTime() = 0;
    /// The next number, 0 to kMax.
    [[nodiscard]] virtual int Next() = 0;
};

/// A linear congruential generator with the classic 15-bit output; the default service.
class LcgRandom : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { state_ = seed; }
    void SeedFromTime() override;
    int Next() override;

private:
    std::uint32_t state_ = 1;
};

/// Hands out scripted numbers in order (0 once the script is used up) and counts the draws.
class ScriptedRandom : public RandomSource {
public:
    void Seed(std::uint32_t seed) override {
        lastSeed = seed;
        ++seeds;
    }
    void SeedFromTime() override { ++seeds; }
    int Next() override;

    void Push(int value) { script_.push_back(value); }

    int draws = 0;
    int seeds = 0;
    std::uint32_t lastSeed = 0;

private:
    std::deque<int> script_;
};

} // namespace orvanta
