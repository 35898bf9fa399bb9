/*
 * Draws pseudo-random numbers from a table of 55 words that is filled from a seed and then
 * rewritten one word per step. Every public draw reaches Step through NextDouble, so they all
 * share one sequence and the order of calls decides what each returns. A generator built without a
 * seed takes the shared test seed if one is set, else the clock.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

constexpr std::int32_t Big = 2147483647;
constexpr std::int32_t SeedBase = 161803398;

constexpr std::int32_t Add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::optional<std::int32_t>& TestSeed()
{
    static std::optional<std::int32_t> seed;
    return seed;
}

std::int32_t ClockSeed()
{
    if (auto& seed = TestSeed()) {
        // seed is a reference, so the increment is kept for the next generator: 7 is followed by
        // 8.
        const std::int32_t next = *seed;
        *seed = Add(next, 1);
        return next;
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

} // namespace

Random::Random() : Random(ClockSeed()) {}

void Random::SetTestSeed(std::optional<std::int32_t> seed)
{
    TestSeed() = seed;
}

Random::Random(std::int32_t seed)
{
    // The minimum value has no positive counterpart in 32 bits, so std::abs can't take it.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? Big : std::abs(seed);
    std::int32_t mj = SeedBase - magnitude;
    m_state[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 1 to 54 are each filled once, in the order 21,
        // 42, 8 and so on; slot 0 stays unused.
        const int ii = (21 * i) % 55;
        m_state[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) {
            mk = Add(mk, Big);
        }
        mj = m_state[ii];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            m_state[i] = Sub(m_state[i], m_state[1 + (i + 30) % 55]);
            if (m_state[i] < 0) {
                m_state[i] = Add(m_state[i], Big);
            }
        }
    }
    m_next = 0;
    m_nextPrime = 31;
}

double Random::Step()
{
    if (++m_next >= 56) {
        m_next = 1;
    }
    if (++m_nextPrime >= 56) {
        m_nextPrime = 1;
    }
    std::int32_t r = Sub(m_state[m_next], m_state[m_nextPrime]);
    if (r < 0) {
        r = Add(r, Big);
    }
    m_state[m_next] = r;
    return r * (1.0 / Big);
}

double Random::NextDouble()
{
    // A state word can reach Big itself after wrapped seeding; keep the bound open.
    const double value = Step();
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

int Random::Next()
{
    return static_cast<int>(NextDouble() * Big);
}

int Random::Next(int max)
{
    if (max <= 0) {
        // The result is dropped, but the sequence still advances by one step.
        NextDouble();
        return 0;
    }
    return static_cast<int>(NextDouble() * max);
}

int Random::Next(int min, int max)
{
    // Unsigned, since the span from -2000000000 to 2000000000 doesn't fit an int; adding the
    // offset to min wraps back into range.
    const std::uint32_t range = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    if (range < 2) {
        return min;
    }
    const auto offset = static_cast<std::uint32_t>(NextDouble() * range);
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

float Random::NextFloat()
{
    // A double just below 1 can round to 1.0f here.
    const auto value = static_cast<float>(NextDouble());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

float Random::Range(float min, float max)
{
    const float value = min + NextFloat() * (max - min);
    // The sum can round up to max even though the factor is below 1.
    if (min < max && value >= max) {
        return std::nextafter(max, min);
    }
    return value;
}

} // namespace engine
