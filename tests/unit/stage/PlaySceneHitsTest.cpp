// Hit reports of the game room on the play scene: damage totals, revivals, kills and
// deaths, the real-time raid reward steps and the material drop list.

#include <string>

#include <gtest/gtest.h>

#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "game/net/JQ_RealTimeRaidRewardType.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/net/packets/CS_MONITEMDROP_ACK.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// A monster spawned from the given spawn row.
class JQ_SpawnedTestUnit : public JQ_PlayTestUnit {
    ENGINE_CLASS(JQ_SpawnedTestUnit, JQ_PlayTestUnit)
public:
    // The row is given nothing but its id, which the boss test makes equal to or different from
    // the stage's iBossID1.
    void SpawnedFrom(int iSpawnID)
    {
        m_vSpawnData = solvane::testing::ReadChartRow<JQ_SpawnData>({{"iID", std::to_string(iSpawnID)}});
    }
};

ENGINE_DESCRIBE(JQ_SpawnedTestUnit)

namespace {

using solvane::testing::PlayStageRow;

constexpr int kSubjugate = 30100;
constexpr int kBattlefield = 20100;
constexpr int kRaid = 120100;
// Registers the test monster and also names it as target or attacker in reports; the two must
// match for a hit to find it.
constexpr int kMonsterID = 10015;
constexpr int kBossSpawn = 7;

class PlaySceneHitsTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        LoadStages({PlayStageRow(kSubjugate, JQ_StageType::subjugate, {{"btUseNET", "1"}}),
                    PlayStageRow(kBattlefield, JQ_StageType::battlefield,
                                 {{"btUseNET", "1"}, {"iBossID1", std::to_string(kBossSpawn)}}),
                    PlayStageRow(kRaid, JQ_StageType::realtimeraid, {{"btUseNET", "1"}})});
    }

    // The scene with a panel, which the hit bookkeeping needs.
    Ref<JQ_PlaySceneProbe> OpenWithPanel(int iStageID)
    {
        // Open also sets m_vPlay, which Monster, Hit and Char work on, so a scene must be open
        // before they are called.
        auto vPlay = Open(iStageID);
        vPlay->SetPanel(engine::Object::Create("Panel")->AddComponent<JQ_GamePanelCtrl>());
        return vPlay;
    }

    Ref<JQ_PlayTestUnit> Monster(int iHP)
    {
        auto vUnit = engine::Object::Create("Monster")->AddComponent<JQ_PlayTestUnit>();
        vUnit->a_iHP(iHP);
        m_vPlay->RegUNIT(vUnit, kMonsterID);
        return vUnit;
    }

    // Builds a room report. In these tests action 0 is a hit, 1 carries an HP value in m_iDamage,
    // and 2 is a revival whose value travels in m_lAttackHost.
    static Shared<CS_DEFEND_ACK> Report(std::uint8_t btAction, JQ_UnitType eAttacker, std::int64_t lAttacker,
                                        JQ_UnitType eTarget, std::int64_t lTarget, int iDamage)
    {
        auto vMSG = Shared<CS_DEFEND_ACK>::Make();
        vMSG->m_bAction = btAction;
        vMSG->m_btAttackTYPE = static_cast<std::uint8_t>(eAttacker);
        vMSG->m_lAttackHost = lAttacker;
        vMSG->m_btTargetTYPE = static_cast<std::uint8_t>(eTarget);
        vMSG->m_lTargetID = lTarget;
        vMSG->m_iDamage = iDamage;
        return vMSG;
    }

    // Monsters are addressed with JQ_UnitType::None, as target or as attacker; the attacker is a
    // character unless the caller says otherwise.
    void Hit(std::int64_t lAttacker, JQ_UnitType eTarget, std::int64_t lTarget, int iDamage,
             JQ_UnitType eAttacker = JQ_UnitType::Char)
    {
        m_vPlay->OnCS_DEFEND_ACK(nullptr, Report(0, eAttacker, lAttacker, eTarget, lTarget, iDamage));
    }
};

TEST_F(PlaySceneHitsTest, AHitCountsTheAttackersDamageAndAKillItsMonsterKills)
{
    OpenWithPanel(kRaid);
    auto vAttacker = Char(5);
    auto vMonster = Monster(200);
    Hit(5, JQ_UnitType::None, kMonsterID, 150);
    EXPECT_EQ(vAttacker->a_lDAMAGE(), 150);
    EXPECT_EQ(vMonster->a_iHP(), 50);
    EXPECT_EQ(vAttacker->a_iMonsterKILL(), 0);
    // The monster has 50 HP left, yet the whole 60 is added to the damage: 150 + 60 = 210. This
    // hit kills it, so the third report is ignored.
    Hit(5, JQ_UnitType::None, kMonsterID, 60);
    EXPECT_EQ(vAttacker->a_lDAMAGE(), 210);
    EXPECT_EQ(vAttacker->a_iMonsterKILL(), 1);
    Hit(5, JQ_UnitType::None, kMonsterID, 60);
    EXPECT_EQ(vAttacker->a_lDAMAGE(), 210) << "a dead target takes no more hits";
}

TEST_F(PlaySceneHitsTest, CharacterKillsCountForBothSidesAndMonsterKillsForNeither)
{
    OpenWithPanel(kBattlefield);
    auto vKiller = Char(5, 1);
    auto vVictim = Char(6, 0);
    auto vOther = Char(7, 0);
    // 1000 is the full HP that Char gives, so one hit kills.
    Hit(5, JQ_UnitType::Char, 6, 1000);
    EXPECT_EQ(vKiller->a_iKILL(), 1);
    EXPECT_EQ(vVictim->a_iDEATH(), 1);
    EXPECT_EQ(vVictim->a_iKICKDEATH(), 1) << "battlefield deaths also count for the kick";

    Monster(100);
    // Here the monster is the attacker: character 7 takes a deadly hit, but no death is counted
    // for it.
    Hit(kMonsterID, JQ_UnitType::Char, 7, 1000, JQ_UnitType::None);
    EXPECT_EQ(vOther->a_iDEATH(), 0);
    EXPECT_EQ(vKiller->a_iKILL(), 1);
}

TEST_F(PlaySceneHitsTest, TheBattlefieldIsLostWhenTheOtherTeamDownsTheBoss)
{
    struct Case {
        std::uint8_t btKillerTeam;
        int iSpawnID;
        bool bLost;
    };
    // The main character is on team 0. Only the first case meets both conditions, a killer from
    // team 1 and a monster whose spawn id is the row's iBossID1, 7. The second killer is on the
    // main character's own team, and the third monster is not the boss. Each case opens a new
    // scene, and m_vPlay moves on to it.
    for (const auto& vCase : {Case{1, kBossSpawn, true}, Case{0, kBossSpawn, false}, Case{1, 8, false}}) {
        OpenWithPanel(kBattlefield);
        MainChar(0);
        Char(5, vCase.btKillerTeam);
        auto vMonster = engine::Object::Create("Monster")->AddComponent<JQ_SpawnedTestUnit>();
        vMonster->a_iHP(100);
        vMonster->SpawnedFrom(vCase.iSpawnID);
        m_vPlay->RegUNIT(vMonster, kMonsterID);
        EXPECT_FALSE(m_vPlay->IsBattleFieldLost()) << "nothing is lost before the boss falls";
        Hit(5, JQ_UnitType::None, kMonsterID, 1000);
        EXPECT_EQ(m_vPlay->IsBattleFieldLost(), vCase.bLost)
            << "killer team " << static_cast<int>(vCase.btKillerTeam) << ", spawn " << vCase.iSpawnID;
    }
}

TEST_F(PlaySceneHitsTest, RevivalAppliesOnlyToTheDeadAndOtherChangesOnlyToTheLiving)
{
    OpenWithPanel(kSubjugate);
    auto vTarget = Char(6);
    m_vPlay->OnCS_DEFEND_ACK(nullptr, Report(2, JQ_UnitType::Char, 0x100000003LL, JQ_UnitType::Char, 6, 0));
    EXPECT_TRUE(vTarget->m_vRevivals.empty()) << "a living unit is not revived";

    // Action 1 sets the HP rather than subtracting from it: 1000 becomes 420, not 580.
    m_vPlay->OnCS_DEFEND_ACK(nullptr, Report(1, JQ_UnitType::Char, 0, JQ_UnitType::Char, 6, 420));
    EXPECT_EQ(vTarget->a_iHP(), 420);

    vTarget->a_iHP(0);
    m_vPlay->OnCS_DEFEND_ACK(nullptr, Report(1, JQ_UnitType::Char, 0, JQ_UnitType::Char, 6, 420));
    EXPECT_EQ(vTarget->a_iHP(), 0) << "a dead unit takes no HP";
    // 0x100000003 has 1 in its high 32 bits and 3 in its low ones; only the 3 reaches Revival.
    m_vPlay->OnCS_DEFEND_ACK(nullptr, Report(2, JQ_UnitType::Char, 0x100000003LL, JQ_UnitType::Char, 6, 0));
    ASSERT_EQ(vTarget->m_vRevivals.size(), 1u);
    EXPECT_EQ(vTarget->m_vRevivals[0], 3) << "the revival value is the low half of the attack host";

    // An unknown target and a null message have to be ignored; the test passes here simply by not
    // crashing.
    m_vPlay->OnCS_DEFEND_ACK(nullptr, Report(1, JQ_UnitType::Char, 0, JQ_UnitType::Char, 999, 1));
    m_vPlay->OnCS_DEFEND_ACK(nullptr, nullptr);
}

TEST_F(PlaySceneHitsTest, KillingARaidBossSetsItsTitleButNotTheStep)
{
    auto vPlay = OpenWithPanel(kRaid);
    // Killing 5002 gives the second title while the step stays at step1. The unknown id 4242 then
    // leaves the title as it was.
    vPlay->CalcRealTimeRaidReward(5002);
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title2);
    EXPECT_EQ(vPlay->a_eCurrRealTimeRaidStep(), JQ_RealTimeRaidStep::step1);
    vPlay->CalcRealTimeRaidReward(4242);
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title2);
}

TEST_F(PlaySceneHitsTest, SpawnsRaiseTheStepOnlyUpwards)
{
    auto vPlay = Open(kRaid);
    // A spawn gives a lower title than a kill of the same id: 5001 gives Title2 here but Title3
    // when killed, 5002 gives Title1 here but Title2. The step rises to step3 with 5001 and is not
    // lowered by 5002.
    vPlay->ApplyRealTimeRaidSpawn(5001);
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title2);
    EXPECT_EQ(vPlay->a_eCurrRealTimeRaidStep(), JQ_RealTimeRaidStep::step3);
    vPlay->ApplyRealTimeRaidSpawn(5002);
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title1)
        << "a spawn sets its reward whatever the step";
    EXPECT_EQ(vPlay->a_eCurrRealTimeRaidStep(), JQ_RealTimeRaidStep::step3);
    vPlay->ApplyRealTimeRaidSpawn(5003);
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::none);
}

TEST_F(PlaySceneHitsTest, ALatePeersEntryNeverTakesATitleBack)
{
    auto vPlay = Open(kRaid);
    vPlay->CalcRealTimeRaidReward(5001);
    ASSERT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title3);
    // Entry steps count from zero, so 0 is step1 and 2 is step3. They move only the step; the
    // title won by killing 5001 stays.
    EXPECT_TRUE(vPlay->ApplyRealTimeRaidEntryStep(0));
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title3);
    EXPECT_EQ(vPlay->a_eCurrRealTimeRaidStep(), JQ_RealTimeRaidStep::step1);

    EXPECT_TRUE(vPlay->ApplyRealTimeRaidEntryStep(2));
    EXPECT_EQ(vPlay->a_eCurrRealTimeRaidStep(), JQ_RealTimeRaidStep::step3);
    // These values are refused with false and leave both step and title untouched.
    for (const int iStep : {4, 5, -1}) {
        EXPECT_FALSE(vPlay->ApplyRealTimeRaidEntryStep(iStep)) << iStep;
    }
    EXPECT_EQ(vPlay->a_eCurrRealTimeRaidStep(), JQ_RealTimeRaidStep::step3);
    EXPECT_EQ(vPlay->a_eRealTimeRaidRewardType(), JQ_RealTimeRaidRewardType::Title3);
}

TEST_F(PlaySceneHitsTest, DropListsAreTakenFromWhereTheLastOneEndedAndNoFurtherThanTheShortest)
{
    auto vPlay = Open(kSubjugate);
    vPlay->MakeMaterialLog();
    auto vLog = vPlay->a_vReinforceMaterialData();
    ASSERT_TRUE(vLog);
    auto vDrops = Shared<CS_MONITEMDROP_ACK>::Make();
    vDrops->lstType = {0, 0, 0};
    vDrops->lstCount = {1, 1, 1};
    vDrops->lstJackPot = {false, false, false};
    vDrops->lstGain = {1, 1, 1};
    vPlay->OnCS_MONITEMDROP_ACK(vDrops);
    EXPECT_EQ(vLog->a_iReceiveIndex(), 3);

    vDrops->lstType = {0, 0, 0, 0, 0};
    vDrops->lstCount = {1, 1, 1, 1, 1, 1, 1};
    vDrops->lstJackPot = {false, false, false, false, false};
    vDrops->lstGain = {1, 1, 1, 1};
    // Reading goes on from the receive index, 3 after the first message. The lists now hold 5, 7,
    // 5 and 4 entries, so only the one at index 3 is taken and the index ends at 4; going on to 5
    // would read past the end of lstGain.
    vPlay->OnCS_MONITEMDROP_ACK(vDrops);
    EXPECT_EQ(vLog->a_iReceiveIndex(), 4) << "the gain list is the shortest";
}

} // namespace
