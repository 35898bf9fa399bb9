// Defend requests, the acknowledgement of a hit, the squad damage table and the
// reward shares.
#include <gtest/gtest.h>

#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// These tests play both ends of a hit. SendCS_DEFEND_REQ leaves its requests in m_vScreen, and
// OnCS_DEFEND_ACK is fed hand-made answers from Ack, since no server takes part. HP moves on the
// answer, and so do the squad table and the reward shares that follow from it.
class UnitDefendTest : public UnitBaseTest {
protected:
    // Damage and the two lists are set independently, so a test can build an answer whose lists
    // differ in length or don't match the damage.
    static Shared<CS_DEFEND_ACK> Ack(int iDamage, std::vector<int> vDT = {}, std::vector<int> vDV = {})
    {
        auto vMSG = Shared<CS_DEFEND_ACK>::Make();
        vMSG->m_iDamage = iDamage;
        vMSG->m_vDT = std::move(vDT);
        vMSG->m_vDV = std::move(vDV);
        return vMSG;
    }

    static Shared<JQ_StageData> Stage(JQ_StageType eType, int iBossID = 0)
    {
        return LoadRow<JQ_StageData>(
            {{"iID", "1"}, {"btType", std::to_string(int(eType))}, {"iBossID1", std::to_string(iBossID)}});
    }

    // The squad flag is what marks the spawned unit as one whose attackers are counted.
    static Shared<JQ_SpawnData> Squad(int iID)
    {
        return LoadRow<JQ_SpawnData>({{"iID", std::to_string(iID)}, {"btSquad", "1"}});
    }
};

TEST_F(UnitDefendTest, RequestsGoOnlyOnlineAndCarryTheUnitAndItsLists)
{
    auto vUnit = Unit("A", Record(100), JQ_UnitType::Char, 77);
    vUnit->SendCS_DEFEND_REQ(3, 0, 0, 40, false, std::nullopt, std::nullopt, false);
    EXPECT_TRUE(m_vScreen->m_vDefends.empty()) << "offline nothing leaves";

    m_vScreen->m_bNet = true;
    vUnit->SendCS_DEFEND_REQ(0, 1, 5, 40, true, std::vector<int>{1}, std::vector<int>{40}, false);
    vUnit->SendCS_DEFEND_REQ(2, 0, 3, 100, false, std::nullopt, std::vector<int>{9}, false);
    vUnit->SendCS_DEFEND_REQ(1, 0, 0, 100, false, std::nullopt, std::nullopt, true);
    // Three requests are made and two arrive. The last argument of the third asks for sending at
    // once, which needs a game room.
    ASSERT_EQ(m_vScreen->m_vDefends.size(), 2u) << "one sent now without a game room is dropped";
    const auto& vHit = m_vScreen->m_vDefends[0];
    EXPECT_EQ(vHit->m_btAction, 0);
    EXPECT_EQ(vHit->m_btAttackTYPE, 1);
    EXPECT_EQ(vHit->m_lAttackHost, 5);
    EXPECT_EQ(vHit->m_btTargetTYPE, static_cast<int>(JQ_UnitType::Char));
    EXPECT_EQ(vHit->m_lTargetID, 77);
    EXPECT_EQ(vHit->m_iDamage, 40);
    EXPECT_TRUE(vHit->m_bDie);
    EXPECT_EQ(vHit->m_vDT, (std::vector<int>{1}));
    EXPECT_EQ(vHit->m_vDV, (std::vector<int>{40}));
    // The second request gave values but no types, so its value list is sent empty and the
    // receiver never gets a value it can't place.
    EXPECT_TRUE(m_vScreen->m_vDefends[1]->m_vDV.empty()) << "values go only with their types";
}

TEST_F(UnitDefendTest, TheAcknowledgementMovesHPWithinTheGaugeAndSyncsAtMostOncePerSecond)
{
    auto vUnit = Unit("A", Record(100));
    vUnit->a_iHP(90);
    vUnit->OnCS_DEFEND_ACK(Ack(-30), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    // Negative damage heals: 90 + 30 is cut to 100.
    EXPECT_EQ(vUnit->a_iHP(), 100) << "a regeneration request's answer";
    EXPECT_FLOAT_EQ(vUnit->a_fHitSyncTIME(), 1.0f);

    Frames(1, 0.5f);
    vUnit->OnCS_DEFEND_ACK(Ack(-50), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    EXPECT_EQ(vUnit->a_iHP(), 100) << "never above the maximum";
    // The timer fell from 1.0 to 0.5 and was not set back, which shows that this answer sent
    // nothing.
    EXPECT_FLOAT_EQ(vUnit->a_fHitSyncTIME(), 0.5f) << "no second snapshot within the second";
    Frames(1, 0.6f);
    vUnit->OnCS_DEFEND_ACK(Ack(0), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    // After 0.5 + 0.6 seconds the timer has run out, so even an answer with no damage sends a
    // snapshot and starts the second anew.
    EXPECT_FLOAT_EQ(vUnit->a_fHitSyncTIME(), 1.0f);

    // A unit another client drives sends no snapshot for hits.
    auto vRemote = Unit("R", Record(100), JQ_UnitType::Char);
    vRemote->ResetHostID(5);
    vRemote->OnCS_DEFEND_ACK(Ack(10), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    EXPECT_FLOAT_EQ(vRemote->a_fHitSyncTIME(), 0.0f);
    // There is nothing to compare here; the call only has to return when both the answer and the
    // stage are null.
    vRemote->OnCS_DEFEND_ACK(nullptr, nullptr, m_vScreen, nullptr);
}

TEST_F(UnitDefendTest, WireListsAreWalkedToTheShorterLengthAndNegativeTypesSkipped)
{
    auto vUnit = Unit("A", Record(100));
    auto vNumbers = engine::Object::Create("Numbers")->AddComponent<JQ_DamageCtrl>();
    FieldOf<Ref<JQ_DamageCtrl>>(vUnit, "m_vDamageCtrl") = vNumbers;
    // Four types against one value: only the first pair is used. The next answer has more values
    // than types, and its -1 must be skipped before it can serve as an index.
    vUnit->OnCS_DEFEND_ACK(Ack(10, {1, 2, 6, 11}, {10}), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    vUnit->OnCS_DEFEND_ACK(Ack(10, {-1, 3}, {5, 5, 5}), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    vUnit->OnCS_DEFEND_ACK(Ack(10, {1}, {}), nullptr, m_vScreen, Stage(JQ_StageType::mission));
    // Three answers of 10 leave 70. HP follows m_iDamage and not the lists, since the third answer
    // has no values and still takes its 10.
    EXPECT_EQ(vUnit->a_iHP(), 70);
}

TEST_F(UnitDefendTest, ASquadMonsterCountsOnlyHitsThatHaveAnAttacker)
{
    auto vUnit = Unit("Boss", Record(10000));
    vUnit->m_vSpawnData = Squad(3);
    vUnit->OnCS_DEFEND_ACK(Ack(500), nullptr, m_vScreen, Stage(JQ_StageType::battlefield));
    EXPECT_EQ(vUnit->a_iHP(), 9500);
    // The table is made with the first credited hit, so it is still empty here and must be checked
    // before it is read.
    EXPECT_FALSE(vUnit->a_dicMonSpawnDamage()) << "a monster's hit or a departed player's credits nobody";

    vUnit->CalcSquadDamage(11, 2500, nullptr);
    vUnit->CalcSquadDamage(12, 1000, nullptr);
    ASSERT_TRUE(vUnit->a_dicMonSpawnDamage());
    EXPECT_EQ(vUnit->a_dicMonSpawnDamage()->find(11)->second, 2500);
}

TEST_F(UnitDefendTest, SquadRewardsGoByShareOfHalfTheHPOnABattlefieldAndOfAllOfItInSubjugation)
{
    // Thresholds by stage type: subjugation 1 at index 0, battlefield 2 at index 1.
    AddFormula(JQ_StatType::EnableGainRewardBossHP, {30.0f, 40.0f});
    auto vBoss = Unit("Boss", Record(10000));
    vBoss->CalcSquadDamage(11, 2500, nullptr);
    vBoss->CalcSquadDamage(12, 1000, nullptr);
    vBoss->CalcSquadDamage(13, 3000, nullptr);

    auto vChar11 = engine::Object::Create("C11")->AddComponent<JQ_CharacterCtrl>();
    auto vChar13 = engine::Object::Create("C13")->AddComponent<JQ_CharacterCtrl>();
    vChar13->a_vTeam(1);
    const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>> vDic = {{11, vChar11}, {13, vChar13}};
    // Half of 10000 is 5000. Player 11 has 2500 / 5000 = 50 percent and passes 40; player 12 has
    // only 20; player 13 has 60 but fails on the team.
    EXPECT_EQ(vBoss->GetSquadRewardPlayerList(JQ_StageType::battlefield, 0, vDic),
              (std::vector<std::int64_t>{11}))
        << "50 percent; 12 is not present, 13 on the other team";
    // Against the whole 10000, player 11 has 25 percent and player 13 exactly 30, so reaching the
    // threshold is enough. The empty map shows that neither presence nor team counts in
    // subjugation.
    EXPECT_EQ(vBoss->GetSquadRewardPlayerList(JQ_StageType::subjugate, 0, {}),
              (std::vector<std::int64_t>{13}))
        << "30 percent of the whole";
    EXPECT_TRUE(vBoss->GetSquadRewardPlayerList(JQ_StageType::mission, 0, vDic).empty());

    // Below 2 HP the half is 0, and nobody has a share of it.
    auto vTiny = Unit("Tiny", Record(1));
    vTiny->CalcSquadDamage(11, 1, nullptr);
    // 1 / 2 is 0 in integers. The share is then taken as 0 instead of being divided by that half,
    // and 0 is below 40.
    EXPECT_TRUE(vTiny->GetSquadRewardPlayerList(JQ_StageType::battlefield, 0, vDic).empty());
    // That share of 0 still counts against a threshold of 0.
    AddFormula(JQ_StatType::EnableGainRewardBossHP, {30.0f, 0.0f});
    EXPECT_EQ(vTiny->GetSquadRewardPlayerList(JQ_StageType::battlefield, 0, vDic),
              (std::vector<std::int64_t>{11}));
}

TEST_F(UnitDefendTest, AKillShareGoesToALocalAttackerOrInARealTimeRaidToTheMainCharacter)
{
    auto vMonsterDB = Record(100);
    vMonsterDB->m_lDropGold = 40;
    vMonsterDB->m_lDropEXP = 200;
    auto vMonster = Unit("M", vMonsterDB);

    auto vAllyDB = Record(100);
    auto vAlly = engine::Object::Create("Ally")->AddComponent<JQ_CharacterCtrl>();
    vAlly->ResetDB(vAllyDB, nullptr, {}, {}, {}, 0, 0);
    vAlly->a_eUnitTYPE(JQ_UnitType::Char);
    vAlly->a_eNetHostTYPE(JQ_NetOBJType::Char);
    vAlly->a_eRelationType(JQ_RelationType::alliance);

    // 50 of 100 HP earns 100 of the 200 EXP. EXP is shared out hit by hit, while gold waits for
    // the blow that kills.
    vMonster->OnCS_DEFEND_ACK(Ack(50), vAlly, m_vScreen, Stage(JQ_StageType::mission));
    EXPECT_EQ(vAllyDB->m_vEXPs, (std::vector<float>{100.0f})) << "half the HP, half the EXP";
    EXPECT_TRUE(vAllyDB->m_vGolds.empty()) << "gold only for the kill";

    // Another player's kill gives this client nothing, except in a real-time raid.
    vAlly->ResetHostID(9);
    vMonster->a_iHP(100);
    vMonster->OnCS_DEFEND_ACK(Ack(100), vAlly, m_vScreen, Stage(JQ_StageType::mission));
    EXPECT_EQ(vAllyDB->m_vEXPs.size(), 1u);
    EXPECT_TRUE(vAllyDB->m_vGolds.empty());

    auto vMainDB = Record(100);
    auto vMain = engine::Object::Create("Main")->AddComponent<JQ_CharacterCtrl>();
    vMain->ResetDB(vMainDB, nullptr, {}, {}, {}, 0, 0);
    m_vScreen->SetMainChar(vMain);
    m_vScreen->m_eStageType = JQ_StageType::realtimeraid;
    // No frame has run since the kill, so the monster has not left yet and can be filled up for
    // another one.
    vMonster->a_iHP(100);
    vMonster->OnCS_DEFEND_ACK(Ack(100), vAlly, m_vScreen, Stage(JQ_StageType::realtimeraid));
    // The remote ally strikes the blow, yet the main character gets the full 40 gold and, for 100
    // of 100 HP, the full 200 EXP.
    EXPECT_EQ(vMainDB->m_vGolds, (std::vector<std::int64_t>{40}));
    EXPECT_EQ(vMainDB->m_vEXPs, (std::vector<float>{200.0f}));
    EXPECT_TRUE(vAllyDB->m_vGolds.empty());
    EXPECT_TRUE(m_vScreen->m_vMissions.empty()) << "a remote attacker's kill counts no mission here";
}

} // namespace
