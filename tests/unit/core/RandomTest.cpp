/*
 * Pins down a seeded generator whose draws must be the same for everyone using the same seed. The
 * tests compare twin generators, fixed sequences and range limits. Draws advances the generator it
 * is given, so the order and number of calls decide which values come next.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace engine;

namespace {

// Takes the generator by reference: a second call continues the sequence instead of starting it
// over.
std::vector<int> Draws(Random& random, int count, int max)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Next(max));
    }
    return draws;
}

} // namespace

TEST(Random, SameSeedSameSequenceAndSignIgnored)
{
    for (int seed : {0, 1, 42, 999, 161803398, 2'000'000'000, std::numeric_limits<int>::max()}) {
        Random a(seed);
        Random b(seed);
        Random negative(-seed);
        const auto expected = Draws(a, 200, 100);
        EXPECT_EQ(Draws(b, 200, 100), expected) << seed;
        EXPECT_EQ(Draws(negative, 200, 100), expected) << seed;
        for (int value : expected) {
            ASSERT_GE(value, 0);
            ASSERT_LT(value, 100);
        }
    }
    Random a(1);
    Random b(2);
    EXPECT_NE(Draws(a, 20, 1000), Draws(b, 20, 1000));
    // The lowest int has no positive counterpart, so it cannot join the loop above; it shares the
    // sequence of the highest int.
    Random lowest(std::numeric_limits<int>::min());
    Random highest(std::numeric_limits<int>::max());
    EXPECT_EQ(Draws(lowest, 50, 1000), Draws(highest, 50, 1000));
}

TEST(Random, KnownSequences)
{
    // Worked out from the algorithm by a separate model; peers must draw these. Seed
    // 2,000,000,000 wraps during seeding.
    struct Case {
        int seed;
        std::vector<int> next;
        std::vector<int> below100;
    };
    const Case cases[] = {
        {0, {1976681210, 551155468, 2145952487}, {15, 12, 62, 78, 69}},
        {2'000'000'000, {800065054, 389325111, 362047477}, {61, 66, 48, 19, 60}},
        {999, {1857029976, 1263438206, 375182642}, {24, 92, 12, 20, 62}},
    };
    for (const auto& c : cases) {
        Random random(c.seed);
        std::vector<int> next;
        for (int i = 0; i < 3; ++i) {
            next.push_back(random.Next());
        }
        EXPECT_EQ(next, c.next) << c.seed;
        // Continues with the same generator, so these are draws four to eight after the seed.
        EXPECT_EQ(Draws(random, 5, 100), c.below100) << c.seed;
    }
}

TEST(Random, RangesAndSteps)
{
    Random random(7);
    // Stays untouched while random serves the two ranges with a single possible result. If either
    // of those consumed a step, the twin's first draw would no longer match.
    Random twin(7);
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(5, 7), 5 + static_cast<int>(twin.NextDouble() * 2)); // only this one steps
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        const float x = random.Range(2.0f, 2.5f);
        ASSERT_GE(x, 2.0f);
        ASSERT_LT(x, 2.5f);
        const float unit = random.NextFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int.
        const int wide = random.Next(min, max);
        ASSERT_LT(wide, max);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}
