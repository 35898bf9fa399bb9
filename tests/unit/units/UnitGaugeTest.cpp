// The floating gauge a unit makes for itself: the name it shows and the boss mark of squads.
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// Used both for the row put into the stage chart and for the current stage, which must agree for
// the unit to find its stage type.
constexpr int kStageID = 4100;

// A unit builds its gauge while it registers, from the template it was given. GaugedUnit therefore
// returns it unregistered, the test adds a name key or a spawn row, and RegUNIT comes last.
// Anything set after that would miss the gauge's setup.
class UnitGaugeTest : public UnitBaseTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the screen changed below is made there.
        UnitBaseTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_unit_gate,Iron Gate\n").Ok());
        // The screen gives gauges to scene units and monsters.
        FieldOf<std::vector<bool>>(m_vScreen, "m_useDynamicGauge") = {true, true, false};
    }

    void TearDown() override
    {
        // The texts are shared by the whole process, so they are cleared here to keep them out of
        // other tests.
        engine::Localization::Clear();
        UnitBaseTest::TearDown();
    }

    // A gauge template with a name label, a team mark and a hidden boss mark.
    static Ref<engine::Object> GaugeTemplate()
    {
        auto vTemplate = engine::Object::Create("GaugeTemplate");
        auto vGauge = vTemplate->AddComponent<JQ_DynamicGaugeCtrl>();
        auto vName = engine::Object::Create("Name", vTemplate)->AddComponent<engine::Label>();
        auto vMark = engine::Object::Create("Mark", vTemplate);
        vMark->AddComponent<engine::Sprite>();
        auto vBoss = engine::Object::Create("Boss", vTemplate);
        // Hidden in the template, so a boss mark that shows later must have been switched on by
        // the registration.
        vBoss->SetActive(false);
        FieldOf<Ref<engine::Label>>(vGauge, "m_vNameLabel") = vName;
        // The parts are linked through private fields, but Shown finds them by object name, so
        // "Mark" and "Boss" must stay the same in both places.
        FieldOf<Ref<engine::Object>>(vGauge, "m_vTeamSymbol") = vMark;
        FieldOf<Ref<engine::Sprite>>(vGauge, "m_vTBossSymbol") = vBoss->AddComponent<engine::Sprite>();
        return vTemplate;
    }

    static void UseStage(JQ_StageType eType)
    {
        // The chart is shared and gets a row with the same ID on each call. The row pushed last
        // has to win, or the mission case would still see the subjugation stage.
        JQ_GlobalChartMGR::a_inst()
            ->GetChartDB(JQ_ChartType::Stage)
            ->PushData(LoadRow<JQ_StageData>(
                {{"iID", std::to_string(kStageID)}, {"btType", std::to_string(static_cast<int>(eType))}}));
        JQ_ResMGR::a_inst()->a_iCurrentStageID(kStageID);
    }

    // An unregistered unit of that kind that makes its gauge from the template.
    Ref<JQ_ProbeUnit> GaugedUnit(JQ_UnitType eKind)
    {
        auto vUnit = engine::Object::Create("U")->AddComponent<JQ_ProbeUnit>();
        vUnit->a_eUnitTYPE(eKind);
        vUnit->ResetDB(Record(100), nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0, 0);
        vUnit->m_vDynamicGaugeObject = GaugeTemplate();
        return vUnit;
    }

    static bool Shown(const Ref<JQ_DynamicGaugeCtrl>& vGauge, const char* strChild)
    {
        auto vChild = vGauge->GetObject()->Find(strChild);
        // A missing child counts as not shown, just like a hidden one. Only the child's own switch
        // is read, not that of its parents.
        return vChild && vChild->IsActiveSelf();
    }
};

TEST_F(UnitGaugeTest, ASceneUnitShowsItsNameKeyLocalised)
{
    auto vUnit = GaugedUnit(JQ_UnitType::Scene);
    FieldOf<std::string>(vUnit, "m_strUnitNameKEY") = "text_key_unit_gate";
    // The key is already in place at this point, so the gauge can look up its text, "Iron Gate",
    // while it is being made.
    vUnit->RegUNIT(0);
    auto vGauge = vUnit->a_vDynamicGaugeCtrl();
    ASSERT_TRUE(vGauge);
    EXPECT_EQ(vGauge->a_strNickname(), "Iron Gate");
}

TEST_F(UnitGaugeTest, ASquadMonsterShowsTheBossMarkInSubjugationAndLeavesItsTeamMarkAlone)
{
    struct Case {
        JQ_StageType eStage;
        int iSquad;
        bool bBoss;
    };
    // The mark needs both conditions: the second case takes away the squad flag, the third the
    // subjugation stage, and each alone is enough to keep it hidden.
    for (const Case& c : {Case{JQ_StageType::subjugate, 1, true}, Case{JQ_StageType::subjugate, 0, false},
                          Case{JQ_StageType::mission, 1, false}}) {
        // The stage must be current before the unit registers, because the choice of mark is made
        // then.
        UseStage(c.eStage);
        auto vUnit = GaugedUnit(JQ_UnitType::None);
        vUnit->m_vSpawnData = LoadRow<JQ_SpawnData>({{"iID", "3"}, {"btSquad", std::to_string(c.iSquad)}});
        vUnit->RegUNIT(0);
        auto vGauge = vUnit->a_vDynamicGaugeCtrl();
        ASSERT_TRUE(vGauge);
        EXPECT_EQ(Shown(vGauge, "Boss"), c.bBoss) << static_cast<int>(c.eStage) << " squad " << c.iSquad;
        // No frame is run in this test, so the team mark still has the active state it got from
        // the template.
        EXPECT_TRUE(Shown(vGauge, "Mark")) << "the registration leaves the team mark to the late frame";
    }
}

} // namespace
