// A territory captain's fall earns the player's character one wave's points, once,
// whether an offline hit or the game room's acknowledgement saw it.
#include <gtest/gtest.h>

#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;
using Points = std::vector<std::int64_t>;

// Fells units on a territory stage and checks when the main character's record gains points. A
// unit can fall in two ways, through OnCS_DEFEND_ACK with a given damage or through CalcDAMAGE
// with a weapon's collider, and both must lead to the same single reward. What makes a unit a
// captain is its spawn row being in the stage's boss list, which SetUp and UseStage arrange in
// charts shared by the whole program.
constexpr int kTerritoryStage = 120101;
constexpr int kPlunderStage = 130101;
constexpr int kCaptainRow = 7;
// No boss field of the stage names this row, so a unit spawned from it is an ordinary one.
constexpr int kSoldierRow = 12;

class UnitTerritoryCaptainTest : public UnitBaseTest {
protected:
    void SetUp() override
    {
        UnitBaseTest::SetUp();
        // The points for one wave, and so the 100 expected in m_vPoints. The table is static,
        // which is why TearDown clears it.
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[JQ_GuildTerritoryBasicType::OneWaveClearPoint] = 100.0f;
        m_vMainDB = Record(100);
        auto vMain = engine::Object::Create("Main")->AddComponent<JQ_CharacterCtrl>();
        vMain->ResetDB(m_vMainDB, nullptr, {}, {}, {}, 0, 0);
        m_vScreen->SetMainChar(vMain);
        m_vScreen->m_eStageType = JQ_StageType::territory;
        m_vStage = UseStage(kTerritoryStage, JQ_StageType::territory);
    }
    void TearDown() override
    {
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.clear();
        UnitBaseTest::TearDown();
    }

    // The current stage of that kind, with the captain's spawn row in its boss list.
    static Shared<JQ_StageData> UseStage(int iStageID, JQ_StageType eType)
    {
        auto vStage = LoadRow<JQ_StageData>({{"iID", std::to_string(iStageID)},
                                             {"btType", std::to_string(static_cast<int>(eType))},
                                             {"iBossID1", std::to_string(kCaptainRow)}});
        JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::Stage)->PushData(vStage);
        JQ_ResMGR::a_inst()->a_iCurrentStageID(iStageID);
        return vStage;
    }

    Ref<JQ_ProbeUnit> Spawned(int iSpawnRow, int iHP)
    {
        auto vUnit = Unit("Spawn" + std::to_string(iSpawnRow), Record(iHP));
        vUnit->m_vSpawnData = LoadRow<JQ_SpawnData>({{"iID", std::to_string(iSpawnRow)}});
        return vUnit;
    }

    static Shared<CS_DEFEND_ACK> Ack(int iDamage)
    {
        auto vMSG = Shared<CS_DEFEND_ACK>::Make();
        vMSG->m_iDamage = iDamage;
        return vMSG;
    }

    // An attack collider of a fighter strong enough to take 100 HP a hit.
    Ref<JQ_ColliderCtrl> Weapon()
    {
        auto vDB = Record(100);
        vDB->SetStat(JQ_StatType::AP, 100);
        auto vFighter = Unit("Fighter", vDB, JQ_UnitType::Char);
        auto vObj = engine::Object::Create("Weapon", vFighter->GetObject());
        auto vHost = vObj->AddComponent<JQ_ColliderHostCtrl>();
        // These members are set by name through FieldOf. The chain must be complete, collider to
        // host to fighter, for a hit to be credited to the fighter's AP.
        FieldOf<Ref<JQ_UnitBase>>(vHost, "m_vHostUnit") = vFighter;
        vFighter->m_vColliderHost = vHost;
        auto vCollider = vObj->AddComponent<JQ_ColliderCtrl>();
        FieldOf<Ref<JQ_ColliderHostCtrl>>(vCollider, "m_vColliderHost") = vHost;
        return vCollider;
    }

    Shared<JQ_ProbeRecord> m_vMainDB;
    Shared<JQ_StageData> m_vStage;
};

TEST_F(UnitTerritoryCaptainTest, ACaptainsFallCountsOnceWhicheverPathSawIt)
{
    // Online: the acknowledgement that fells the captain counts it; later ones do not.
    auto vOnline = Spawned(kCaptainRow, 100);
    // 100 - 60 leaves 40, so the first acknowledgement earns nothing; the second fells the
    // captain, and the third meets a unit that is already dead.
    vOnline->OnCS_DEFEND_ACK(Ack(60), nullptr, m_vScreen, m_vStage);
    EXPECT_TRUE(m_vMainDB->m_vPoints.empty());
    vOnline->OnCS_DEFEND_ACK(Ack(60), nullptr, m_vScreen, m_vStage);
    vOnline->OnCS_DEFEND_ACK(Ack(60), nullptr, m_vScreen, m_vStage);
    EXPECT_EQ(m_vMainDB->m_vPoints, (Points{100}));
    EXPECT_EQ(m_vScreen->a_iTerritoryStage(), 1);

    // Offline: the hit that fells it counts it; a blow on the body does not.
    auto vOffline = Spawned(kCaptainRow, 100);
    auto vWeapon = Weapon();
    // With 100 AP the first hit takes the full 100 HP, so the second one lands on the body.
    vOffline->CalcDAMAGE(vWeapon);
    vOffline->CalcDAMAGE(vWeapon);
    // The list still holds the online captain's entry, so only the second 100 comes from this one.
    EXPECT_EQ(m_vMainDB->m_vPoints, (Points{100, 100}));
    EXPECT_EQ(m_vScreen->a_iTerritoryStage(), 2);
}

TEST_F(UnitTerritoryCaptainTest, OnlyACaptainOfATerritoryStageCounts)
{
    Spawned(kSoldierRow, 50)->OnCS_DEFEND_ACK(Ack(50), nullptr, m_vScreen, m_vStage);
    Spawned(kSoldierRow, 50)->CalcDAMAGE(Weapon());
    // The plunder stage lists the same captain row, and the screen's own stage type stays at
    // territory, so it is the stage row's type that rules the reward out.
    auto vPlunder = UseStage(kPlunderStage, JQ_StageType::plunder);
    Spawned(kCaptainRow, 50)->OnCS_DEFEND_ACK(Ack(50), nullptr, m_vScreen, vPlunder);
    Spawned(kCaptainRow, 50)->CalcDAMAGE(Weapon());
    EXPECT_TRUE(m_vMainDB->m_vPoints.empty());
    EXPECT_EQ(m_vScreen->a_iTerritoryStage(), 0);
}

} // namespace
