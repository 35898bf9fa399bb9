// Each action kind refuses the rows it cannot run, and the play scene carries out the
// kinds it handles: the damage rate, screen parts that close themselves, and unit,
// cutscene and spawn actions whose targets are missing do nothing.

#include "game/net/packets/CC_UNIT_DATA.h"
#include "game/stage/JQ_ActionCutscene.h"
#include "game/stage/JQ_ActionDamageRate.h"
#include "game/stage/JQ_ActionUI.h"
#include "game/stage/JQ_ActionUnit.h"
#include "game/ui/JQ_PauseCtrl.h"
#include "tests/unit/stage/StageScriptFixture.h"

using solvane::testing::StageScriptTest;
using AT = JQ_ActionType;

namespace {

// A popup that pauses play offline.
class JQ_StageTestPause : public JQ_PauseCtrl {
    ENGINE_CLASS(JQ_StageTestPause, JQ_PauseCtrl)
public:
    // The flag is set in the constructor, so it already holds when the test hands the component to
    // AddPauseCtrl.
    JQ_StageTestPause() { m_bPauseOnSingle = true; }
};

// One row of a table test: an action kind, its iParam values in order, and the expected CanInvoke
// answer. The missing-target test reuses the type for OnACTION and does not read bCanInvoke.
struct KindCase {
    AT eType;
    std::vector<int> vParams;
    bool bCanInvoke;
};

} // namespace

ENGINE_DESCRIBE(JQ_StageTestPause)

TEST_F(StageScriptTest, EachActionKindRunsOnlyWithTheParametersItNeeds)
{
    // A refusal can come from the number of values or from the values themselves. Unit {2, 5} is
    // one value short and passes as {2, 5, 3}, while unit {9, 1, 1} is long enough but names no
    // unit command; those run from 0 to 5. Unit {1} passes with a single value, so the length
    // needed depends on the command.
    const std::vector<KindCase> vCases = {
        {AT::none, {}, true},          {AT::timer, {}, true},        {AT::step, {}, true},
        {AT::camera, {}, true},        {AT::sound, {}, true},        {AT::exit, {}, true},
        {AT::reset, {}, false},        {AT::reset, {2}, false},      {AT::reset, {0}, true},
        {AT::reset, {1, 5}, true},     {AT::damagerate, {}, false},  {AT::damagerate, {150}, true},
        {AT::ui, {}, false},           {AT::ui, {0}, true},          {AT::tutorial, {0}, false},
        {AT::tutorial, {3, 1}, false}, {AT::tutorial, {2, 7}, true}, {AT::cutscene, {}, false},
        {AT::cutscene, {1}, true},     {AT::unit, {}, false},        {AT::unit, {0, 0}, false},
        {AT::unit, {0, 0, 3}, true},   {AT::unit, {1}, true},        {AT::unit, {2, 5}, false},
        {AT::unit, {2, 5, 3}, true},   {AT::unit, {3, 1, 3}, true},  {AT::unit, {4, 1, 0}, true},
        {AT::unit, {5, 1, 0}, true},   {AT::unit, {9, 1, 1}, false},
    };
    // The counter runs on through the checks after the loop, so no two rows put into the action
    // table share an id.
    int iID = 1;
    for (const auto& vCase : vCases) {
        auto vAction = JQ_ActionBase::CreateAction(AddAction(iID++, vCase.eType, 0, vCase.vParams), nullptr);
        ASSERT_TRUE(vAction);
        EXPECT_EQ(vAction->CanInvoke(m_vScreen), vCase.bCanInvoke)
            << "kind " << static_cast<int>(vCase.eType) << " with " << vCase.vParams.size() << " parameters";
    }
    // The factory answers null in two cases: a type value it has no class for, and a row whose
    // kind is not the class asked for, as with a step row requested as JQ_ActionUI.
    EXPECT_FALSE(JQ_ActionBase::CreateAction(AddAction(iID++, static_cast<AT>(20), 0), nullptr));
    EXPECT_FALSE(JQ_ActionBase::CreateAction<JQ_ActionUI>(AddAction(iID++, AT::step, 0), nullptr));

    auto vStep = JQ_ActionBase::CreateAction(AddAction(iID++, AT::step, 0), nullptr);
    m_vScreen->LockActions(true);
    EXPECT_FALSE(vStep->CanInvoke(m_vScreen)) << "the stage end locks every action";
    // The lock is lifted before the host is taken away, so the next refusal can only come from the
    // missing play scene.
    m_vScreen->LockActions(false);
    m_vGameMGR->a_vHostUI(nullptr);
    EXPECT_FALSE(vStep->CanInvoke(m_vScreen)) << "no play scene";
}

TEST_F(StageScriptTest, WipedSpawnWaitsWhileOneOfItsGroupsLives)
{
    // The second parameter selects the spawn type, 1 for wiped and 0 for normal, and the values
    // after it are the spawn groups 3 and 4.
    auto vWiped =
        JQ_ActionBase::CreateAction<JQ_ActionUnit>(AddAction(1, AT::unit, 0, {0, 1, 3, 4}), nullptr);
    auto vNormal =
        JQ_ActionBase::CreateAction<JQ_ActionUnit>(AddAction(2, AT::unit, 0, {0, 0, 3, 4}), nullptr);
    ASSERT_TRUE(vWiped && vNormal);
    EXPECT_EQ(vWiped->a_eActionSpawnType(), JQ_ActionSpawnType::wiped);
    // Group 4 is the last one listed, so the check has to look past group 3, which has no living
    // unit.
    m_vScreen->m_vAliveGroups = {4};
    EXPECT_FALSE(vWiped->CanInvoke(m_vScreen));
    EXPECT_TRUE(vNormal->CanInvoke(m_vScreen));
    m_vScreen->m_vAliveGroups.clear();
    EXPECT_TRUE(vWiped->CanInvoke(m_vScreen));
}

TEST_F(StageScriptTest, PlaySceneSetsTheDamageRateAndRefusesAnActionWithoutHost)
{
    auto vRate =
        JQ_ActionBase::CreateAction<JQ_ActionDamageRate>(AddAction(1, AT::damagerate, 0, {150}), nullptr);
    // The refused call comes first, while the rate is still 1.0, so a change made without a host
    // would show. The accepted call then turns the parameter 150 into 150 / 100 = 1.5.
    EXPECT_FALSE(m_vScreen->OnACTION(vRate, nullptr));
    EXPECT_FLOAT_EQ(m_vScreen->StageDR(), 1.0f);
    EXPECT_TRUE(m_vScreen->OnACTION(vRate, m_vScreen));
    EXPECT_FLOAT_EQ(m_vScreen->StageDR(), 1.5f);
}

TEST_F(StageScriptTest, ActionsWhoseTargetsAreMissingAreTakenAndDoNothing)
{
    // Kinds without a handler, cutscene commands other than play, unit actions naming
    // no unit or group, a play of a group without a row, and a screen part below 0.
    const std::vector<KindCase> vCases = {
        {AT::timer, {}, true},
        {AT::camera, {}, true},
        {AT::sound, {}, true},
        {AT::cutscene, {1, 5}, true},
        {AT::cutscene, {4, 5}, true},
        {AT::cutscene, {0, 77}, true},
        {AT::unit, {4, 12345, 0}, true},
        {AT::unit, {5, 12345, 0}, true},
        {AT::unit, {1, 99}, true},
        {AT::unit, {0, 0, 77}, true},
        {AT::unit, {2, 5, 77}, true},
        {AT::unit, {3, 1, 77}, true},
        {AT::ui, {-1}, true},
    };
    int iID = 1;
    for (const auto& vCase : vCases) {
        auto vAction = JQ_ActionBase::CreateAction(AddAction(iID++, vCase.eType, 0, vCase.vParams), nullptr);
        // OnACTION is called without asking CanInvoke first, so the handlers themselves have to
        // cope with ids that lead nowhere. A true result means only that the scene took the
        // action; the checks after the loop look for side effects.
        EXPECT_TRUE(m_vScreen->OnACTION(vAction, m_vScreen)) << "kind " << static_cast<int>(vCase.eType);
    }
    EXPECT_FLOAT_EQ(m_vScreen->StageDR(), 1.0f);
    EXPECT_EQ(m_vScreen->m_iExits, 0);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(StageScriptTest, ScreenPartActionEndsWhenThePartClosesOrItsDelayRunsOut)
{
    // UpdateAction answers true once the action is over. No a_vUI was set here, so there is
    // nothing to wait for.
    auto vNever = JQ_ActionBase::CreateAction<JQ_ActionUI>(AddAction(1, AT::ui, 0, {0}), nullptr);
    EXPECT_TRUE(vNever->UpdateAction(m_vScreen)) << "a part never opened";

    auto vClosed = JQ_ActionBase::CreateAction<JQ_ActionUI>(AddAction(2, AT::ui, 0, {0}), nullptr);
    auto vPart = engine::Object::Create("Part");
    vClosed->a_vUI(vPart);
    EXPECT_FALSE(vClosed->UpdateAction(m_vScreen));
    engine::Object::Destroy(vPart);
    // A frame passes between Destroy and the check, so the action is asked only after the
    // destruction has been carried out.
    Frames(1);
    EXPECT_TRUE(vClosed->UpdateAction(m_vScreen)) << "closed by the player";

    auto vTimed = JQ_ActionBase::CreateAction<JQ_ActionUI>(
        AddAction(3, AT::ui, 0, {0}, {{"btAutoReset", "1"}, {"fResetDelay", "1"}}), nullptr);
    auto vOpen = engine::Object::Create("Open");
    vTimed->a_vUI(vOpen);
    // Three frames of 0.25 s make 0.75 s, short of the 1 s delay. The 0.3 s frame after the loop
    // brings the total to 1.05 s, which ends the action although its part is still open.
    for (int i = 0; i < 3; ++i) {
        Frames(1, 0.25f);
        EXPECT_FALSE(vTimed->UpdateAction(m_vScreen));
    }
    Frames(1, 0.3f);
    EXPECT_TRUE(vTimed->UpdateAction(m_vScreen));
    Frames(1);
    EXPECT_FALSE(vOpen) << "the action closes what it opened";
}

TEST_F(StageScriptTest, DelayedSpawnWaitsOutPlayTimeAndGivesUpWhenItsSnapshotGoes)
{
    auto Spawn = [this](int iInstID, float fDelay) {
        // The snapshot has to be registered under the instance id before the routine starts,
        // because a spawn whose snapshot is gone creates nothing. The null rows do no harm, since
        // the test screen's CreateUnit notes only the id.
        m_vScreen->RegSpawnDATA(iInstID, Shared<CC_UNIT_DATA>::Make());
        m_vScreen->StartRoutine(
            m_vScreen->SpawnUNIT(nullptr, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), iInstID, fDelay));
    };
    Spawn(10001, 0.0f);
    EXPECT_EQ(m_vScreen->m_vCreated, (std::vector<int>{10001})) << "no delay: at once";
    // A finished spawn takes its own snapshot out of the table.
    EXPECT_FALSE(m_vScreen->a_dicSpawnDATA().contains(10001));

    Spawn(10005, 0.5f);
    Spawn(10006, 0.3f);
    Frames(3, 0.1f);
    m_vScreen->UnRegSpawnDATA(10006);
    auto vPause = engine::Object::Create("Pause")->AddComponent<JQ_StageTestPause>();
    JQ_UIBase::AddPauseCtrl(vPause);
    ASSERT_FALSE(JQ_UIBase::a_bCanPlay());
    // After the first three frames, spawn 10005 has about 0.2 s left. These 20 frames last 2 s, so
    // a delay that ran on during the pause would have created it. The 0.6 s after the pause is
    // lifted are enough for the rest.
    Frames(20, 0.1f);
    EXPECT_EQ(m_vScreen->m_vCreated.size(), 1u) << "a paused scene holds the spawn";
    JQ_UIBase::RemovePauseCtrl(vPause);
    Frames(6, 0.1f);
    EXPECT_EQ(m_vScreen->m_vCreated, (std::vector<int>{10001, 10005})) << "the unregistered one never comes";
    EXPECT_FALSE(m_vScreen->a_dicSpawnDATA().contains(10005));
}
