/*
 * Checks the state that JQ_ResMGR holds during a run: the bot roster, the guild core time and the
 * starting values of its switches. Each test fetches the manager through a_inst() and expects it
 * untouched, with an empty roster and a core time of 0. A value set by an earlier test and carried
 * over would therefore break these checks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/World.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/units/JQ_BOT.h"
#include "tests/support/WorldTest.h"

namespace {

using RunStateTest = solvane::testing::WorldTest;

void AddBot(JQ_ResMGR& vResMGR, const char* strName)
{
    // Bots added here differ in name alone, so the roster has to keep them apart even when all
    // other values are equal.
    vResMGR.AddBOT({}, {}, {}, {}, 1200, JQ_GearSetType::set_1, JQ_ClassType::saber, strName, glm::vec3(1.0f),
                   glm::vec3(0.0f, 90.0f, 0.0f), JQ_RelationType::enemy, 12.0f, "guild", 4);
}

TEST_F(RunStateTest, TheBotRosterKeepsItsOrderAcrossScenes)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    ASSERT_TRUE(vResMGR);
    EXPECT_TRUE(vResMGR->a_vBOTs().empty());
    AddBot(*vResMGR.Lock(), "first");
    AddBot(*vResMGR.Lock(), "second");
    // A copy of the list, kept to compare with the roster after the scene is replaced.
    const auto vBOTs = vResMGR->a_vBOTs();
    ASSERT_EQ(vBOTs.size(), 2u);
    // If the two entries compared equal, the order check further down would prove nothing.
    EXPECT_FALSE(vBOTs[0] == vBOTs[1]);

    engine::World::ReplaceScene(std::make_shared<engine::Scene>("stage"));
    ASSERT_TRUE(JQ_ResMGR::a_inst() == vResMGR);
    const auto vAfter = vResMGR->a_vBOTs();
    ASSERT_EQ(vAfter.size(), 2u);
    EXPECT_TRUE(vAfter[0] == vBOTs[0] && vAfter[1] == vBOTs[1]);

    vResMGR->ClearBOTs();
    EXPECT_TRUE(vResMGR->a_vBOTs().empty());
}

TEST_F(RunStateTest, TheGuildCoreTimeGrowsWithTheClock)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    EXPECT_EQ(vResMGR->a_iMyGuildCoreTime(), 0) << "never set";
    vResMGR->a_iMyGuildCoreTime(30);
    EXPECT_EQ(vResMGR->a_iMyGuildCoreTime(), 30);
    // 1100 ms is just over one whole second, so 30 becomes 31; the spare 100 ms keeps the wait
    // clear of the boundary.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(vResMGR->a_iMyGuildCoreTime(), 31) << "whole seconds since the set";
}

TEST_F(RunStateTest, SwitchesStartAsTheReadersExpect)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    EXPECT_EQ(vResMGR->a_iCurrentStageID(), 0);
    EXPECT_TRUE(vResMGR->m_bCafeOpenCheck);
    EXPECT_FALSE(vResMGR->a_bOFFLINE());
    EXPECT_FALSE(vResMGR->a_bKickState());
    EXPECT_FALSE(vResMGR->a_bArenaPremiumStart());
    EXPECT_TRUE(JQ_ResMGR::a_UsingAncientForce());
    EXPECT_EQ(JQ_ResMGR::a_eRightTopNotify(), JQ_RightTopNotify::none);
}

} // namespace
