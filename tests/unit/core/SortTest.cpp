/*
 * Checks that the sort keeps equal items in their original order, and that it neither loses items
 * nor fails when the comparison contradicts itself.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Sort.h"

TEST(StableSortTest, KeepsEqualItemsInOrder)
{
    // The second number is the starting position, so it reveals any swap between equal first
    // numbers.
    std::vector<std::pair<int, int>> items{{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}, {2, 6}};
    engine::StableSort(items, [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<std::pair<int, int>> expected{{1, 1}, {1, 4}, {2, 3}, {2, 6}, {3, 0}, {3, 2}, {3, 5}};
    EXPECT_EQ(items, expected);
}

TEST(StableSortTest, SurvivesAComparisonThatIsNoOrder)
{
    engine::Random random(7);
    std::vector<int> items(1000);
    for (int i = 0; i < 1000; ++i) {
        items[static_cast<std::size_t>(i)] = i;
    }
    // The answers ignore the items and can contradict each other, which std::sort does not permit.
    engine::StableSort(items, [&](int, int) { return random.Next(2) == 0; });
    EXPECT_EQ(items.size(), 1000u);
    long sum = 0;
    for (int item : items) {
        sum += item;
    }
    EXPECT_EQ(sum, 999L * 1000 / 2) << "every item is still there once";
}
