/*
 * Pins down the static helpers of the game: the seeded random sequence, the picks built on it, the
 * packing of network ids, and the class names used in the log. The random tests share one
 * generator, so each seeds it first. They then read the next numbers to see how many draws a call
 * used, because one draw more or less shifts everything after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_Util.h"
#include "game/foundation/JQ_WWW.h"

namespace {

// The next three Random(100) draws, to see whether a call drew.
std::vector<int> NextThree()
{
    // The entries of a braced list are evaluated from left to right, so the draws land in the list
    // in the order they were made.
    return {JQ_Util::Random(100), JQ_Util::Random(100), JQ_Util::Random(100)};
}

TEST(UtilTest, TheSharedSequenceIsFixedBySeed)
{
    // Worked out by hand from the generator's definition, so peers built elsewhere agree.
    JQ_Util::RandomSeed(12345);
    std::vector<int> vDraws;
    for (int i = 0; i < 10; ++i) {
        vDraws.push_back(JQ_Util::Random(100));
    }
    EXPECT_EQ(vDraws, (std::vector<int>{61, 84, 72, 45, 16, 65, 22, 47, 3, 81}));

    // The sign of the seed is ignored: -12345 gives the sequence of 12345.
    JQ_Util::RandomSeed(-12345);
    EXPECT_EQ(NextThree(), (std::vector<int>{61, 84, 72}));

    JQ_Util::RandomSeed(0);
    EXPECT_EQ(JQ_Util::Random(), 1976681210);
    EXPECT_EQ(JQ_Util::Random(), 551155468);
}

TEST(UtilTest, NarrowRangesDoNotDraw)
{
    JQ_Util::RandomSeed(12345);
    // The upper bound is excluded, so 5 is the only answer and the sequence stays where it was.
    EXPECT_EQ(JQ_Util::Random(5, 6), 5);
    EXPECT_EQ(JQ_Util::Random(5, 5), 5);
    EXPECT_EQ(NextThree(), (std::vector<int>{61, 84, 72}));

    JQ_Util::RandomSeed(12345);
    const int iDrawn = JQ_Util::Random(5, 7);
    EXPECT_TRUE(iDrawn == 5 || iDrawn == 6);
    // A range of two values uses one draw, so the list starts at 84, the second number, and not at
    // 61.
    EXPECT_EQ(NextThree(), (std::vector<int>{84, 72, 45}));
}

TEST(UtilTest, WeightedPicks)
{
    struct Case {
        std::vector<int> vRate;
        int iCount;
        std::vector<int> vExpected;
        bool bDraws;
    };
    // Entries with a weight of 0 or less are never picked. Asking {0, 5, 0} for three returns its
    // one weighted entry without drawing, but asking for one draws even though the answer is
    // certain.
    const Case vCases[] = {
        {{0, 0, 0}, 1, {}, false},     {{0, 5, 0}, 1, {1}, true},     {{0, 5, 0}, 3, {1}, false},
        {{3, 0, 7}, 5, {0, 2}, false}, {{-4, 0, 0, 0}, 2, {}, false}, {{}, 1, {}, false},
        {{1, 2}, 0, {}, false},
    };
    for (const auto& vCase : vCases) {
        JQ_Util::RandomSeed(12345);
        EXPECT_EQ(JQ_Util::Pick(vCase.vRate, vCase.iCount), vCase.vExpected);
        // After seed 12345 the numbers are 61, then 84. Seeing 61 means the pick drew nothing, and
        // 84 means it drew once.
        EXPECT_EQ(NextThree()[0], vCase.bDraws ? 84 : 61) << "draws made";
    }

    for (int iSeed = 0; iSeed < 50; ++iSeed) {
        JQ_Util::RandomSeed(iSeed);
        const auto vPicked = JQ_Util::Pick(std::vector<int>{1, 1, 1, 1}, 2);
        ASSERT_EQ(vPicked.size(), 2u);
        // An entry is out of the running once picked, so two picks never give the same index.
        EXPECT_NE(vPicked[0], vPicked[1]);
    }
    // Seed 7 draws 2 then 3 from a total of 4, then 3: index 2, then index 3.
    JQ_Util::RandomSeed(7);
    (void)JQ_Util::Random(360);
    (void)JQ_Util::Random(101);
    EXPECT_EQ(JQ_Util::Pick(std::vector<int>{1, 1, 1, 1}, 2), (std::vector<int>{2, 3}));
}

TEST(UtilTest, APointAroundACentreTakesTwoDraws)
{
    JQ_Util::RandomSeed(7);
    const glm::vec3 vPoint = JQ_Util::Pick(glm::vec3(10.0f, 2.0f, -3.0f), 5.0f);
    // Seed 7 draws 16 degrees, then 92 hundredths of the radius.
    const float fRadians = 16.0f * 3.14159265f / 180.0f;
    // The angle is measured from the z axis, hence sine for x and cosine for z. The distance is 5
    // * 0.92 = 4.6, which puts the point near (11.268, 2, 1.422).
    EXPECT_NEAR(vPoint.x, 10.0f + std::sin(fRadians) * 4.6f, 1e-4f);
    EXPECT_FLOAT_EQ(vPoint.y, 2.0f);
    EXPECT_NEAR(vPoint.z, -3.0f + std::cos(fRadians) * 4.6f, 1e-4f);
    EXPECT_EQ(JQ_Util::Random(4), 2) << "exactly two draws were made";
}

TEST(UtilTest, NetworkIdsAndUnitBlocks)
{
    const std::int64_t lID = JQ_Util::ToNetObjID(JQ_NetOBJType::Char, 42, 7);
    // The id is object * 100,000,000 + type * 1,000,000 + host: 7, 3 and 42 give 703,000,042. A
    // host id therefore has to stay below 1,000,000, and 999,999 below is the largest that fits.
    EXPECT_EQ(lID, 703'000'042);
    EXPECT_EQ(JQ_Util::ToNetHostTYPE(lID), JQ_NetOBJType::Char);
    EXPECT_EQ(JQ_Util::ToNetHostID(lID), 42);
    EXPECT_EQ(JQ_Util::ToObjID(lID), 7);

    const std::int64_t lBig = JQ_Util::ToNetObjID(JQ_NetOBJType::Action, 999'999, 3'000'000'000);
    EXPECT_EQ(lBig, 300'000'000'005'999'999);
    EXPECT_EQ(JQ_Util::ToNetHostTYPE(lBig), JQ_NetOBJType::Action);
    EXPECT_EQ(JQ_Util::ToNetHostID(lBig), 999'999);
    // 3,000,000,000 doesn't fit in an int and comes back as -1,294,967,296, so large object ids do
    // not survive the way back.
    EXPECT_EQ(JQ_Util::ToObjID(lBig), static_cast<int>(3'000'000'000u)) << "cut to 32 bits";

    EXPECT_EQ(JQ_Util::GetUnitBaseID(JQ_UnitType::None), 10'000);
    EXPECT_EQ(JQ_Util::GetUnitBaseID(JQ_UnitType::Char), 30'000);
    EXPECT_FLOAT_EQ(JQ_Util::GetMAX(glm::vec3(-1.0f, 4.5f, 2.0f)), 4.5f);
    EXPECT_TRUE(JQ_Util::ListToArray(std::vector<int>{}).empty());
}

TEST(UtilTest, LogNamesTheSourceClass)
{
    EXPECT_EQ(JQ_Log::GetTypeString(nullptr), "Unknown class");
    EXPECT_EQ(JQ_Log::GetTypeString(engine::Ref<JQ_GameObjCtrl>()), "Unknown class");
    EXPECT_EQ(JQ_Log::GetTypeString(JQ_GameObjCtrl::StaticClass()), "JQ_GameObjCtrl");
    const JQ_WWW* vNoRequest = nullptr;
    EXPECT_EQ(JQ_Log::GetTypeString(vNoRequest), "Unknown class");
    EXPECT_EQ(JQ_Log::GetTypeString(engine::Callback()), "Callback");
    EXPECT_EQ(JQ_Log::GetTypeString(JQ_Util()), "JQ_Util");
}

} // namespace
