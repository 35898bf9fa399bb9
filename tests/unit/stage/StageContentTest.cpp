// The sample game's stage files: between them they use every trigger kind and every
// action kind, and the intro's script starts its first lesson in the play scene.

#include <set>

#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/stage/JQ_ActionUnit.h"
#include "tests/unit/data/ChartFixture.h"
#include "tests/unit/stage/StageScriptFixture.h"

namespace {

using solvane::testing::ChartTest;
using T = JQ_ChartType;

class StageContentTest : public ChartTest {
protected:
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
    std::set<std::string> vPaths;
    for (const auto& [iID, vRow] : m_vChartMGR->GetChartDB(T::Stage)->GetDIC()) {
        vPaths.insert(vRow.As<JQ_StageData>()->a_strChartPath());
    }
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
            auto vLive = JQ_ActionBase::CreateAction<JQ_ActionUnit>(vAction, nullptr);
            if (vLive) {
                vUnitActions.insert(static_cast<int>(vLive->a_eActionUnitType()));
            }
        }
        engine::Object::Destroy(vGameMGR->GetObject());
        Frames(1);
    }
    EXPECT_EQ(vTriggerKinds.size(), static_cast<std::size_t>(JQ_TriggerType::count));
    EXPECT_EQ(vTrapTypes.size(), static_cast<std::size_t>(JQ_TrapType::count));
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
    vGameMGR->DoTRIGGER(JQ_TriggerType::none, nullptr);
    ASSERT_FALSE(vScreen->m_vDone.empty());
    auto vFirst = vGameMGR->GetData<JQ_ActionData>(T::Action, vScreen->m_vDone[0]);
    EXPECT_EQ(vFirst->a_eType(), JQ_ActionType::tutorial);
    EXPECT_EQ(vFirst->a_vParam()[0], 0) << "the move lesson comes first";
    Frames(2);
    EXPECT_EQ(vScreen->m_vCreated, (std::vector<int>{10001, 10002}))
        << "the two dummies of spawn rows 1 and 2";
    // The move lesson locks every button: walking into a dummy, not a kill, opens the
    // attack lesson.
    auto vDummies = vGameMGR->GetData<JQ_SpawnGroupData>(T::SpawnGroup, 1);
    ASSERT_TRUE(vDummies);
    const auto& vTouched = vDummies->a_vTriggers()[static_cast<int>(JQ_TriggerType::collision)];
    ASSERT_EQ(vTouched.size(), 1u);
    ASSERT_FALSE(vTouched[0]->a_vActions().empty());
    const auto& vLesson = vTouched[0]->a_vActions()[0];
    EXPECT_EQ(vLesson->a_eType(), JQ_ActionType::tutorial);
    EXPECT_EQ(vLesson->a_vParam()[0], 1) << "the attack lesson";
}
