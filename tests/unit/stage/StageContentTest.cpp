// The sample game's stage files: between them they use every trigger kind and every
// action kind, and the intro's script starts its first lesson in the play scene.

#include <map>
#include <set>
#include <string>

#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/stage/JQ_ActionUnit.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/data/ChartFixture.h"
#include "tests/unit/stage/StageScriptFixture.h"

namespace {

using solvane::testing::ChartTest;
using T = JQ_ChartType;

// Works on the sample game's real charts: ChartTest supplies the global tables, and LoadStage adds
// the tables of one stage file through the game manager.
class StageContentTest : public ChartTest {
protected:
    // Runs the manager's Load routine and steps frames until it is done. A load that does not
    // finish is recorded as a failure, but the manager is still returned. Tests that go through
    // several stages destroy the manager's object and let a frame pass before the next call, so
    // that a stage is not loaded onto the manager of the one before.
    Ref<JQ_GameMGR> LoadStage(const std::string& strChartPath)
    {
        auto vGameMGR = JQ_GameMGR::a_inst();
        auto vHandle = vGameMGR->StartRoutine(vGameMGR->Load(strChartPath, glm::vec3(0.0f), glm::vec3(0.0f)));
        FramesUntil([&] { return vHandle.IsDone(); });
        EXPECT_TRUE(vHandle.IsDone()) << strChartPath;
        return vGameMGR;
    }
};

} // namespace

TEST_F(StageContentTest, StageFilesTogetherUseEveryTriggerAndActionKind)
{
    ASSERT_TRUE(LoadAll());
    // A set, because several stage rows can name the same chart file and one load of each file is
    // enough.
    std::set<std::string> vPaths;
    for (const auto& [iID, vRow] : m_vChartMGR->GetChartDB(T::Stage)->GetDIC()) {
        vPaths.insert(vRow.As<JQ_StageData>()->a_strChartPath());
    }
    // The sets are filled across all files, so a kind counts as used if a single stage has it.
    std::set<int> vTriggerKinds, vTrapTypes, vActionKinds, vUnitActions;
    for (const auto& strPath : vPaths) {
        auto vGameMGR = LoadStage(strPath);
        for (const auto& [iID, vRow] : vGameMGR->GetChartDB(T::Trigger)->GetDIC()) {
            auto vTrigger = vRow.As<JQ_TriggerData>();
            vTriggerKinds.insert(static_cast<int>(vTrigger->a_eType()));
            vTrapTypes.insert(static_cast<int>(vTrigger->a_eTrapType()));
        }
        for (const auto& [iID, vRow] : vGameMGR->GetChartDB(T::Action)->GetDIC()) {
            auto vAction = vRow.As<JQ_ActionData>();
            vActionKinds.insert(static_cast<int>(vAction->a_eType()));
            // The typed factory returns null for an action of another class, so only unit actions
            // get past the check below and add their command.
            auto vLive = JQ_ActionBase::CreateAction<JQ_ActionUnit>(vAction, nullptr);
            if (vLive) {
                vUnitActions.insert(static_cast<int>(vLive->a_eActionUnitType()));
            }
        }
        engine::Object::Destroy(vGameMGR->GetObject());
        Frames(1);
    }
    // The sets hold distinct values, so a size equal to the enum's count means that no kind is
    // left out.
    EXPECT_EQ(vTriggerKinds.size(), static_cast<std::size_t>(JQ_TriggerType::count));
    EXPECT_EQ(vTrapTypes.size(), static_cast<std::size_t>(JQ_TrapType::count));
    // The twelve are none, timer, step, camera, sound, exit, reset, damagerate, ui, tutorial,
    // cutscene and unit. A new action kind needs this number raised and a stage that uses it.
    EXPECT_EQ(vActionKinds.size(), 12u);
    EXPECT_EQ(vUnitActions, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(StageContentTest, IntroStartsItsMoveLessonAndItsFirstDummies)
{
    ASSERT_TRUE(LoadAll());
    auto vIntro = m_vChartMGR->GetData<JQ_StageData>(T::Stage, 10100);
    ASSERT_TRUE(vIntro);
    auto vGameMGR = LoadStage(vIntro->a_strChartPath());
    auto vScreen = engine::Object::Create("Play")->AddComponent<JQ_StageScriptScreen>();
    vGameMGR->a_vHostUI(vScreen);
    Frames(1);
    // The test screen's OnStart and OnFrame are empty, so the test fires the opening event itself.
    // The host has to be set by then, since it is the screen that records what was carried out.
    vGameMGR->DoTRIGGER(JQ_TriggerType::none, nullptr);
    ASSERT_FALSE(vScreen->m_vDone.empty());
    auto vFirst = vGameMGR->GetData<JQ_ActionData>(T::Action, vScreen->m_vDone[0]);
    EXPECT_EQ(vFirst->a_eType(), JQ_ActionType::tutorial);
    EXPECT_EQ(vFirst->a_vParam()[0], 0) << "the move lesson comes first";
    Frames(2);
    // These are the instance ids noted by the screen's CreateUnit, which makes no real unit.
    EXPECT_EQ(vScreen->m_vCreated, (std::vector<int>{10001, 10002}))
        << "the two dummies of spawn rows 1 and 2";
    // The move lesson locks every button: walking into a dummy, not a kill, opens the
    // attack lesson.
    auto vDummies = vGameMGR->GetData<JQ_SpawnGroupData>(T::SpawnGroup, 1);
    ASSERT_TRUE(vDummies);
    // a_vTriggers holds one list per trigger kind, indexed by the enum value, so this picks the
    // triggers that react to touching a dummy of this group.
    const auto& vTouched = vDummies->a_vTriggers()[static_cast<int>(JQ_TriggerType::collision)];
    ASSERT_EQ(vTouched.size(), 1u);
    ASSERT_FALSE(vTouched[0]->a_vActions().empty());
    const auto& vLesson = vTouched[0]->a_vActions()[0];
    EXPECT_EQ(vLesson->a_eType(), JQ_ActionType::tutorial);
    EXPECT_EQ(vLesson->a_vParam()[0], 1) << "the attack lesson";
}

// Each day of the day dungeon plays a map of its own at every difficulty, and its boss is
// the one the dungeon is named after.
TEST_F(StageContentTest, EachDaysDungeonHasItsOwnMapAndBoss)
{
    // The boss is compared with the stage by displayed name, so the texts must be loaded first. A
    // fatal failure inside a helper leaves only the helper; the macro makes it end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(solvane::testing::LoadGameTexts());
    ASSERT_TRUE(LoadAll());
    std::map<std::string, std::set<int>> dicDaysByMap;
    int iDungeons = 0;
    for (const auto& [iID, vRow] : m_vChartMGR->GetChartDB(T::Stage)->GetDIC()) {
        auto vStage = vRow.As<JQ_StageData>();
        // Daily rows without a boss are left out of the count below, and the check also guards the
        // [0] access to the boss list.
        if (vStage->a_eType() != JQ_StageType::daily || vStage->a_vBossID().empty()) {
            continue;
        }
        ++iDungeons;
        // The day's element is the stage id's third digit from the right: 30102xx is ice.
        dicDaysByMap[vStage->a_strScenePath()].insert(iID / 100 % 10);
        auto vGameMGR = LoadStage(vStage->a_strChartPath());
        // The boss id names a spawn row, not a unit: the spawn row gives the unit id, and the unit
        // row gives the name key.
        auto vSpawn = vGameMGR->GetData<JQ_SpawnData>(T::Spawn, vStage->a_vBossID()[0]);
        ASSERT_TRUE(vSpawn) << iID;
        auto vBoss = vGameMGR->GetData<JQ_UnitData>(T::Unit, vSpawn->a_iUnitID());
        ASSERT_TRUE(vBoss) << iID;
        const std::string strBoss = engine::Localization::Get(vBoss->a_strNameKey());
        const std::string strStage = engine::Localization::Get(vStage->a_strNameKey());
        EXPECT_NE(strStage.find(strBoss), std::string::npos)
            << iID << ": " << strStage << " meets " << strBoss;
        engine::Object::Destroy(vGameMGR->GetObject());
        Frames(1);
    }
    EXPECT_EQ(iDungeons, 15);
    EXPECT_EQ(dicDaysByMap.size(), 5u);
    // Stages 3010201 and 3010203 both give 3010201 / 100 % 10 = 2, so a map they share keeps one
    // entry. A stage 3010301 on that map would add 3 and fail the check.
    for (const auto& [strMap, vDays] : dicDaysByMap) {
        EXPECT_EQ(vDays.size(), 1u) << strMap << " serves more than one day";
    }
    engine::Localization::Clear();
}
