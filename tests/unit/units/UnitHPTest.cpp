// Regeneration, potions, experience, level-ups and rewards of a unit.
#include <gtest/gtest.h>

#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// Checks what moves a unit's HP, experience and gold, mostly by stepping frames or calling the
// gain methods and reading back the unit and its record. Regeneration cases set the HP and the
// remaining delay by hand first, then run Frames(count, seconds), so the tick arithmetic is exact.
// With m_bNet set on the screen, a character's changes show up as requests in m_vDefends while its
// own values wait for the server.
class UnitHPTest : public UnitBaseTest {
protected:
    // A registered unit with 10 HP a tick every fDelay seconds.
    Ref<JQ_ProbeUnit> Regenerating(const std::string& strName, int iHP, float fDelay,
                                   JQ_UnitType eKind = JQ_UnitType::None)
    {
        auto vDB = Record(iHP);
        vDB->SetStat(JQ_StatType::Recover, 10);
        vDB->m_fRecoverDelay = fDelay;
        return Unit(strName, vDB, eKind);
    }
};

TEST_F(UnitHPTest, ALongFrameCatchesUpOneTickPerElapsedDelay)
{
    auto vUnit = Regenerating("A", 1000, 2.0f);
    vUnit->a_iHP(500);
    // The countdown starts below a full delay, so the 5.5 s frame overshoots by 5.0. Each tick
    // gives 10 HP and adds the 2.0 delay back until the countdown is above zero; the remainder
    // carries into the next frame.
    vUnit->m_fRecoverTime = 0.5f;
    Frames(1, 5.5f);
    EXPECT_EQ(vUnit->a_iHP(), 530) << "-5.0, then -3.0, -1.0 and +1.0: three ticks";
    EXPECT_FLOAT_EQ(vUnit->a_fRecoverTime(), 1.0f);

    // Full HP does not tick, and reaching it restarts the delay.
    vUnit->a_iHP(995);
    // 0.1 - 0.2 is -0.1, so one tick is due and 995 + 10 is cut to 1000. Carrying the remainder on
    // would leave 1.9, so the 2.0 below shows a restart.
    vUnit->m_fRecoverTime = 0.1f;
    Frames(1, 0.2f);
    EXPECT_EQ(vUnit->a_iHP(), 1000);
    EXPECT_FLOAT_EQ(vUnit->a_fRecoverTime(), 2.0f);
    Frames(1, 3.0f);
    EXPECT_EQ(vUnit->a_iHP(), 1000);
}

TEST_F(UnitHPTest, ATwoWayGaugeIsPulledBackToItsMiddleExactly)
{
    auto vDB = Record(1000);
    vDB->SetStat(JQ_StatType::Recover, 10);
    vDB->m_fRecoverDelay = 1.0f;
    auto vUnit = engine::Object::Create("TwoWay")->AddComponent<JQ_ProbeUnit>();
    // The gauge type is in place before ResetDB and RegUNIT run, which is why this unit is put
    // together by hand.
    vUnit->m_eTwoWayGaugeType = JQ_TwoWayGaugeType::OnlyZeroDie;
    vUnit->ResetDB(vDB, nullptr, {}, {}, {}, 0, 0);
    vUnit->RegUNIT(0);
    vUnit->a_iHP(515);
    vUnit->m_fRecoverTime = 1.0f;

    // The middle is 500, half of the 1000 maximum. From 515 one full step of 10 leads to 505, the
    // next needs only 5, and the third frame shows that the unit rests there.
    std::vector<int> vSeen;
    for (int i = 0; i < 3; ++i) {
        Frames(1, 1.0f);
        vSeen.push_back(vUnit->a_iHP());
    }
    EXPECT_EQ(vSeen, (std::vector<int>{505, 500, 500})) << "the last step is cut to the middle";

    // A full step would end at 503, past the middle.
    vUnit->a_iHP(493);
    Frames(1, 1.0f);
    EXPECT_EQ(vUnit->a_iHP(), 500) << "from below it climbs, stopping at the middle";
}

TEST_F(UnitHPTest, AnActiveSkillHoldsRegenerationUntilAFullDelayAfterIt)
{
    auto vUnit = Regenerating("A", 1000, 2.0f);
    vUnit->a_iHP(500);
    vUnit->m_fRecoverTime = 0.5f;
    vUnit->m_vSkill = Shared<JQ_ProbeSkill>::Make();
    // Three seconds would be enough for a tick from 0.5, but the running skill keeps putting the
    // countdown back to its full 2.0 instead of merely pausing it.
    Frames(3, 1.0f);
    EXPECT_EQ(vUnit->a_iHP(), 500);
    EXPECT_FLOAT_EQ(vUnit->a_fRecoverTime(), 2.0f);

    vUnit->m_vSkill = nullptr;
    Frames(1, 1.5f);
    EXPECT_EQ(vUnit->a_iHP(), 500);
    // 1.5 + 0.5 lands exactly on zero, and that already counts as due.
    Frames(1, 0.5f);
    EXPECT_EQ(vUnit->a_iHP(), 510);
}

TEST_F(UnitHPTest, OnlineACharacterRegeneratesThroughTheServerAndAMonsterLocally)
{
    m_vScreen->m_bNet = true;
    auto vChar = Regenerating("C", 1000, 1.0f, JQ_UnitType::Char);
    auto vMonster = Regenerating("M", 1000, 1.0f);
    vChar->a_iHP(100);
    vMonster->a_iHP(100);
    Frames(1, 1.0f);
    EXPECT_EQ(vMonster->a_iHP(), 110);
    EXPECT_EQ(vChar->a_iHP(), 100) << "HP changes only with the acknowledgement";
    ASSERT_EQ(m_vScreen->m_vDefends.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vDefends[0]->m_btAction, 0);
    // Healing travels as negative damage: a tick of 10 HP is sent as -10.
    EXPECT_EQ(m_vScreen->m_vDefends[0]->m_iDamage, -10);
    EXPECT_TRUE(m_vScreen->m_vDefends[0]->m_vDT.empty());

    // A character another client drives regenerates on that client only.
    vChar->ResetHostID(77);
    // Another full delay passes, so a character driven here would have sent a second request.
    Frames(1, 1.0f);
    EXPECT_EQ(m_vScreen->m_vDefends.size(), 1u);
}

TEST_F(UnitHPTest, PotionsNeverGoPastTheMaximumAndIgnoreNegativeAmounts)
{
    auto vUnit = Unit("A", Record(100));
    vUnit->a_iHP(40);
    vUnit->RecoveryHP(-5);
    EXPECT_EQ(vUnit->a_iHP(), 40);
    vUnit->RecoveryHP(30);
    EXPECT_EQ(vUnit->a_iHP(), 70);
    vUnit->RecoveryHP(300);
    EXPECT_EQ(vUnit->a_iHP(), 100);
}

TEST_F(UnitHPTest, ExperienceForDamageIsScaledByTheShareOfTheVictimsHP)
{
    auto vDB = Record(100);
    auto vUnit = Unit("A", vDB);
    // 1000 * 250 / 1000 gives 250: a quarter of the victim's HP earns a quarter of its experience.
    vUnit->AddEXP(1000, 250, 1000);
    EXPECT_EQ(vDB->m_vEXPs, (std::vector<float>{250.0f}));

    // Nothing for no damage, no maximum, no experience, or a unit driven elsewhere.
    vUnit->AddEXP(1000, 0, 1000);
    vUnit->AddEXP(1000, 10, 0);
    vUnit->AddEXP(0, 10, 1000);
    vUnit->ResetHostID(5);
    vUnit->a_eNetHostTYPE(JQ_NetOBJType::Char);
    vUnit->AddEXP(1000, 10, 1000);
    EXPECT_EQ(vDB->m_vEXPs.size(), 1u);
}

TEST_F(UnitHPTest, ALocalLevelUpRefillsHPAndAnOnlineOneWaitsForTheServer)
{
    auto vDB = Record(100);
    vDB->m_lEXP = 900;
    auto vUnit = Unit("A", vDB, JQ_UnitType::Char);
    vUnit->a_iHP(10);
    // The share is 1000 * 200 / 1000 = 200, which lifts the EXP from 900 to 1100, past the 1000
    // that level 2 takes.
    vUnit->AddEXP(1000, 200, 1000);
    EXPECT_EQ(vDB->m_iLevel, 2);
    EXPECT_EQ(vUnit->a_iHP(), 100) << "a level-up refills HP";

    m_vScreen->m_bNet = true;
    vDB->m_iCanLevelup = 1;
    vUnit->a_iHP(10);
    // The whole 1000 would be earned here, but online the record keeps its 1100 EXP and the HP
    // stays at 10; only a request goes out, with the EXP packed into the attacker field.
    vUnit->AddEXP(1000, 1000, 1000);
    ASSERT_EQ(m_vScreen->m_vDefends.size(), 1u);
    const auto& vReq = m_vScreen->m_vDefends[0];
    EXPECT_EQ(vReq->m_btAction, 4);
    EXPECT_EQ(vReq->m_lAttackHost, 1100) << "the EXP before the gain";
    EXPECT_EQ(vReq->m_iDamage, 1);
    EXPECT_EQ(vDB->m_lEXP, 1100);
    EXPECT_EQ(vUnit->a_iHP(), 10);

    // The acknowledgement's level-up asks the server to refill HP too.
    vUnit->DoLevelUp(1500, 600);
    EXPECT_EQ(vDB->m_lEXP, 2100);
    EXPECT_EQ(vDB->m_iLevel, 3);
    EXPECT_EQ(vUnit->a_iHP(), 100);
    ASSERT_EQ(m_vScreen->m_vDefends.size(), 2u);
    EXPECT_EQ(m_vScreen->m_vDefends[1]->m_btAction, 1);
    EXPECT_EQ(m_vScreen->m_vDefends[1]->m_iDamage, 100);
}

TEST_F(UnitHPTest, GainsSkipNonPositiveAmounts)
{
    auto vDB = Record(100);
    auto vUnit = Unit("A", vDB);
    vUnit->AddGold(0);
    vUnit->AddGold(-3);
    vUnit->AddGold(20);
    EXPECT_EQ(vDB->m_vGolds, (std::vector<std::int64_t>{20}));
    EXPECT_EQ(vDB->m_vEventGolds, (std::vector<float>{20.0f})) << "the event bonus of the same amount";

    vUnit->RewardGold(-1);
    vUnit->RewardGold(30);
    EXPECT_EQ(vDB->m_vRewardGolds, (std::vector<std::int64_t>{30}));

    vUnit->a_iHP(1);
    // 999 is one short of level 2, so the single point that follows tips it over and refills the
    // HP.
    vUnit->RewardEXP(999);
    EXPECT_EQ(vUnit->a_iHP(), 1) << "no level-up";
    vUnit->RewardEXP(1);
    EXPECT_EQ(vDB->m_iLevel, 2);
    EXPECT_EQ(vUnit->a_iHP(), 100);
}

} // namespace
