#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// A seeded subtractive random generator (Knuth's, in the form below), so that peers
// seeded alike draw the same numbers. Each instance has its own sequence.
//
// Seeding with s uses |s| (|INT32_MIN| counts as INT32_MAX); s and -s give the same
// sequence. Each step gives a double in [0, 1); the integer draws truncate it scaled
// to their range, and all arithmetic wraps at 32 bits.
class Random {
public:
    // Seeded from the clock, or from the test seed while one is set.
    Random();
    explicit Random(std::int32_t seed);

    // 0 <= n < 2^31 - 1.
    int Next();
    // 0 <= n < max; max must not be negative (a negative max gives 0).
    int Next(int max);
    // min <= n < max; min itself without a step when max - min is below 2 as an
    // unsigned 32-bit number; max below min is a caller error (the draw wraps).
    int Next(int min, int max);
    // One step: 0 <= x < 1.
    double NextDouble();
    // 0 <= x < 1 in single precision.
    float NextFloat();
    // min <= x < max (x == min when the two are equal).
    float Range(float min, float max);

    // A test hook: while set, clock-seeded generators take seed, seed + 1, ... in the
    // order they are made, so draws that normally vary from run to run repeat. None
    // returns to the clock.
    static void SetTestSeed(std::optional<std::int32_t> seed);

private:
    double Step();

    std::array<std::int32_t, 56> m_state{};
    int m_next = 0;
    int m_nextPrime = 31;
};

} // namespace engine
