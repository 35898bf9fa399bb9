/*
 * Exercises a hash map that walks its entries in insertion order, with replaced keys keeping their
 * place and re-added keys going to the end. The early tests check order, lookup, erasing, equality
 * and iterator stability on small hand-made maps. The last one drives the map and a plain vector
 * through the same random steps and compares them throughout, so a fault in the index shows up as
 * a difference between the two.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Joins the entries in walking order, so one string comparison checks keys, values and order
// together.
std::string Walk(const OrderedMap<std::string, int>& map)
{
    std::string text;
    for (const auto& [key, value] : map) {
        text += key + "=" + std::to_string(value) + " ";
    }
    return text;
}

} // namespace

TEST(OrderedMap, KeepsInsertionOrderAndPlaceOfReplacedKeys)
{
    OrderedMap<std::string, int> map;
    map["c"] = 1;
    map["a"] = 2;
    map.insert_or_assign("b", 3);
    EXPECT_EQ(Walk(map), "c=1 a=2 b=3 ");

    map["c"] = 10;
    map.insert_or_assign("a", 20);
    // insert leaves a present key alone: b keeps 3, where insert_or_assign would have stored 99.
    EXPECT_FALSE(map.insert("b", 99).second);
    EXPECT_EQ(Walk(map), "c=10 a=20 b=3 ");

    EXPECT_EQ(map.erase("c"), 1u);
    EXPECT_EQ(map.erase("c"), 0u);
    // An erased key has lost its place, so c now comes last instead of first.
    map["c"] = 5;
    EXPECT_EQ(Walk(map), "a=20 b=3 c=5 ");
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.size(), 3u);

    map.clear();
    EXPECT_TRUE(map.empty());
    map["z"] = 1;
    map["a"] = 2;
    EXPECT_EQ(Walk(map), "z=1 a=2 ");
}

TEST(OrderedMap, LookupAndErasingWhileWalking)
{
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 100; ++i) {
        map[std::to_string(i)] = i;
    }
    for (auto at = map.begin(); at != map.end();) {
        // erase returns the iterator after the removed entry, so the loop must not step again in
        // that case. The 34 multiples of 3 from 0 to 99 go and 66 entries stay.
        at = at->second % 3 == 0 ? map.erase(at) : std::next(at);
    }
    EXPECT_EQ(map.size(), 66u);
    EXPECT_FALSE(map.contains("99"));
    EXPECT_TRUE(map.contains(std::string_view("98")));
    EXPECT_EQ(map.at("98"), 98);
    EXPECT_THROW(map.at("99"), std::out_of_range);
    EXPECT_EQ(map.find("3"), map.end());

    // Many erase-and-insert rounds compact the holes and keep order and lookups right.
    for (int round = 0; round < 1000; ++round) {
        // The argument refers to the key inside the entry being erased, so erase must finish with
        // it before destroying that entry.
        map.erase(map.begin()->first);
        map["r" + std::to_string(round)] = round;
    }
    EXPECT_EQ(map.size(), 66u);
    // Each round drops the oldest entry and adds one, so the last 66 of 1000 rounds remain: r934
    // to r999.
    EXPECT_EQ(map.begin()->first, "r934");
    int expected = 934;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(value, expected);
        EXPECT_EQ(map.at(key), expected++);
    }
}

TEST(OrderedMap, EqualityIncludesOrder)
{
    // The same pairs in another order make a different map.
    OrderedMap<int, int> a{{1, 1}, {2, 2}};
    OrderedMap<int, int> b{{2, 2}, {1, 1}};
    OrderedMap<int, int> c{{1, 1}, {2, 2}};
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == c);
    c[2] = 3;
    EXPECT_FALSE(a == c);
}

TEST(OrderedMap, ReservedAndMovedInKeysKeepOrderAndPresentKeysKeepIterators)
{
    OrderedMap<std::string, int> map;
    map.reserve(40);
    for (int i = 0; i < 40; ++i) {
        // The text is too long for the small-string buffer, so moving the key hands over its heap
        // storage.
        std::string key = "long key number " + std::to_string(i) + " past the small-string size";
        map.insert_or_assign(std::move(key), i);
    }
    EXPECT_EQ(map.size(), 40u);
    EXPECT_EQ(map.at("long key number 7 past the small-string size"), 7);
    EXPECT_EQ(map.begin()->second, 0);

    // With more holes than entries waiting to be compacted, a present key is found
    // in place: the walk that asked for it goes on.
    for (int i = 0; i < 30; ++i) {
        map.erase("long key number " + std::to_string(i) + " past the small-string size");
    }
    int walked = 0;
    for (auto& [key, value] : map) {
        // Neither call may compact the map for a key that is already there, since that would
        // invalidate the iterators of this loop.
        EXPECT_FALSE(map.try_emplace(key, -1).second);
        map.insert_or_assign(key, value + 100);
        ++walked;
    }
    EXPECT_EQ(walked, 10);
    EXPECT_EQ(map.begin()->first, "long key number 30 past the small-string size");

    // A key that was moved in is still there after the holes are compacted away.
    map.insert_or_assign(std::string("late"), 1);
    // Ten survivors, 30 to 39, plus the new key.
    EXPECT_EQ(map.size(), 11u);
    EXPECT_EQ(map.Keys().back(), "late");
    EXPECT_EQ(map.at("long key number 39 past the small-string size"), 139);
}

// Seeded runs of inserts, assignments, erases and lookups over few keys, so that the
// index's runs collide, wrap and close up after erases, against a plain list.
TEST(OrderedMap, RandomOperationsMatchAListInInsertionOrder)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    for (int run = 0; run < 20; ++run) {
        OrderedMap<int, int> map;
        std::vector<std::pair<int, int>> list;
        for (int step = 0; step < 2000; ++step) {
            const int key = static_cast<int>(random() % 64);
            // Looked up before the map changes, so it tells whether the key was present at the
            // start of the step.
            auto listed =
                std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
            // Half of the steps write, a quarter erase and a quarter look up, which keeps the 64
            // keys coming and going.
            switch (random() % 4) {
            case 0:
            case 1:
                map.insert_or_assign(key, step);
                if (listed == list.end()) {
                    list.emplace_back(key, step);
                } else {
                    listed->second = step;
                }
                break;
            case 2:
                ASSERT_EQ(map.erase(key), listed == list.end() ? 0u : 1u);
                if (listed != list.end()) {
                    list.erase(listed);
                }
                break;
            default:
                ASSERT_EQ(map.contains(key), listed != list.end());
                if (listed != list.end()) {
                    ASSERT_EQ(map.at(key), listed->second);
                }
            }
            ASSERT_EQ(map.size(), list.size());
        }
        std::vector<std::pair<int, int>> walked;
        for (const auto& [key, value] : map) {
            walked.emplace_back(key, value);
        }
        EXPECT_EQ(walked, list);

        OrderedMap<int, int> moved = std::move(map);
        EXPECT_EQ(moved.size(), list.size());
        // A moved-from map is empty and takes new entries.
        EXPECT_TRUE(map.empty());
        map[1] = 2;
        EXPECT_EQ(map.size(), 1u);
    }
}
