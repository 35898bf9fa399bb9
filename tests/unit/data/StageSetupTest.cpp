// The stage manager's tables: the stage file read into the seven stage charts, rows
// linked to one another (missing rows and links to nothing skipped), trigger rows
// hung on their traps, and trigger events handed to the object that counts them.

#include <chrono>
#include <memory>
#include <thread>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/data/charts/JQ_AIData.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/charts/JQ_UnitSkillData.h"
#include "game/foundation/JQ_Components.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/stage/JQ_TriggerType.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Records the trigger rows handed to it instead of counting them.
struct TriggerCall {
    // The row as passed on by the manager. The tests compare it with the row they loaded or built,
    // to see which trigger arrived.
    Shared<JQ_TriggerData> vData;
    // The object the event is counted for: the unit for its own events, or the play scene when a
    // local row comes without a host.
    Ref<JQ_OBJBase> vHost;
    // The trap id given to DoTRIGGER, passed through unchanged; stage-wide events arrive with 0.
    int iTrap = 0;
};

// Takes the place of a unit's component. The override does not call the base, so no counting runs
// and a test sees just the order and arguments of the calls.
class JQ_TriggerProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TriggerProbe, JQ_SimpleComp)
public:
    void OnTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap) override
    {
        // The braces fill TriggerCall by position, so its fields must stay in the order row, host,
        // trap. The two handles were taken by value and can be moved.
        m_vCalls.push_back({std::move(vData), std::move(vHost), iTrap});
    }
    std::vector<TriggerCall> m_vCalls;
};

// The same recorder for the play scene. It derives from JQ_PlayUI because it has to be registered
// through a_vHostUI before the manager delivers anything.
class JQ_PlayProbe : public JQ_PlayUI {
    ENGINE_CLASS(JQ_PlayProbe, JQ_PlayUI)
public:
    void OnTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap) override
    {
        m_vCalls.push_back({std::move(vData), std::move(vHost), iTrap});
    }
    std::vector<TriggerCall> m_vCalls;
};

// Turns a row of text cells into the JSON object that Load reads. The cells go through
// JQ_JSONCtrl::SetData, so they are stored in that class's own form and not as bare members.
engine::Json Node(const ChartRow& vRow)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vRow) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Makes a single row without any stage file. The row is in no table and has no links until a test
// pushes it and calls ArrangeTrigger.
template <class T> Shared<T> LoadRow(const ChartRow& vRow)
{
    auto vData = Shared<T>::Make();
    vData->Load(Node(vRow));
    return vData;
}

// A trigger row with one trap slot per (trap id, count).
Shared<JQ_TriggerData> Trigger(int iID, int iTrapType, int iType, std::vector<std::pair<int, int>> vTraps,
                               ChartRow vExtra = {})
{
    // The trap count is taken from the list, so count and slots agree unless vExtra says
    // otherwise.
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"btTrapType", std::to_string(iTrapType)},
                     {"btType", std::to_string(iType)},
                     {"iTrapCount", std::to_string(vTraps.size())}};
    // Slots are numbered from 0: the pairs {100, 2}, {200, 1} become iTrap0=100, iCount0=2,
    // iTrap1=200, iCount1=1.
    for (std::size_t i = 0; i < vTraps.size(); ++i) {
        vRow.emplace_back("iTrap" + std::to_string(i), std::to_string(vTraps[i].first));
        vRow.emplace_back("iCount" + std::to_string(i), std::to_string(vTraps[i].second));
    }
    // The extra cells go last, so a key written above can be set a second time; the damaged row
    // below does this with iTrapCount.
    vRow.insert(vRow.end(), vExtra.begin(), vExtra.end());
    return LoadRow<JQ_TriggerData>(vRow);
}

// Only the id and the link are given. The trigger id is what ArrangeTrigger uses to put the action
// into its trigger's list.
Shared<JQ_ActionData> Action(int iID, int iTriggerID)
{
    return LoadRow<JQ_ActionData>({{"iID", std::to_string(iID)}, {"iTriggerID", std::to_string(iTriggerID)}});
}

class StageSetupTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The chart fixture is set up first, so the manager is fetched with that setup in place.
        ChartTest::SetUp();
        m_vGameMGR = JQ_GameMGR::a_inst();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // manager without checking it again.
        ASSERT_TRUE(m_vGameMGR);
    }

    // Starts the routine on its owner and runs frames until it is done. The answer is read from
    // the handle afterwards, so a wait that ends before the routine does gives false.
    bool RunToEnd(const Ref<JQ_GameMGR>& vOwner, engine::Routine vRoutine)
    {
        auto vHandle = vOwner->StartRoutine(std::move(vRoutine));
        FramesUntil([&] { return vHandle.IsDone(); });
        return vHandle.IsDone();
    }

    // Loads a stage by its bare name: the file written as stage/test_field is asked for as
    // test_field. True means only that the routine ended, since a stage with no file gives true as
    // well. The start position and direction are fixed, and the first test checks that they are
    // kept.
    bool LoadStage(const std::string& strFile)
    {
        return RunToEnd(m_vGameMGR,
                        m_vGameMGR->Load(strFile, glm::vec3(1.0f, 0.0f, -4.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    }

    // Puts a row straight into a table, as reading a sheet would, but links nothing. The kind must
    // be one the manager has a table for; for a global kind such as Stage, GetChartDB gives none.
    void Push(JQ_ChartType eType, const Shared<JQ_ChartData>& vRow)
    {
        m_vGameMGR->GetChartDB(eType)->PushData(vRow);
    }

    // The caller has to pair T with the right table, since nothing here ties the two together.
    template <class T> Shared<T> Row(JQ_ChartType eType, int iID)
    {
        return m_vGameMGR->GetData<T>(eType, iID);
    }

    // A Ref does not keep the manager alive: it tests false once the manager is destroyed, which
    // the scene test relies on.
    Ref<JQ_GameMGR> m_vGameMGR;
};

TEST_F(StageSetupTest, StageFileLinksUnitsSkillsAndSpawnsAndSkipsWhatIsMissing)
{
    // AI rows 1, 3 and 6 are complete. Row 2 uses skill 11, whose btType 3 makes it a series step;
    // row 4 names unit 999 and row 5 skill 77, which have no rows. Spawn row 3 names group 8,
    // which has no row either. There is no trigger or action sheet at all.
    WritePatched(
        "stage/test_field",
        {{"JQ_UNIT_CHART",
          {{{"iID", "100"}, {"strModel", "Models/Monster/wolf"}},
           {{"iID", "200"}, {"strModel", "Models/Monster/bat"}}}},
         {"JQ_UNITSKILL_CHART", {{{"iID", "10"}, {"btType", "1"}}, {{"iID", "11"}, {"btType", "3"}}}},
         {"JQ_AI_CHART",
          {
              {{"iID", "1"}, {"iUnitID", "100"}, {"iSetID", "0"}, {"iSkill", "10"}},
              {{"iID", "2"}, {"iUnitID", "100"}, {"iSetID", "0"}, {"iSkill", "11"}},
              {{"iID", "3"}, {"iUnitID", "100"}, {"iSetID", "1"}, {"iSkill", "10"}},
              {{"iID", "4"}, {"iUnitID", "999"}, {"iSetID", "0"}, {"iSkill", "10"}},
              {{"iID", "5"}, {"iUnitID", "100"}, {"iSetID", "0"}, {"iSkill", "77"}},
              {{"iID", "6"}, {"iUnitID", "100"}, {"iSetID", "0"}, {"iSkill", "10"}},
          }},
         {"JQ_SPAWN_CHART",
          {{{"iID", "1"}, {"iGroupID", "7"}, {"iUnitID", "100"}},
           {{"iID", "2"}, {"iGroupID", "7"}, {"iUnitID", "200"}},
           {{"iID", "3"}, {"iGroupID", "8"}, {"iUnitID", "100"}}}},
         {"JQ_SPAWNGROUP_CHART", {{{"iID", "7"}}}}});
    ASSERT_TRUE(LoadStage("test_field"));

    EXPECT_EQ(m_vGameMGR->a_vStartPOS(), glm::vec3(1.0f, 0.0f, -4.0f));
    EXPECT_EQ(m_vGameMGR->a_vStartDIR(), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(m_vGameMGR->GetChartDB(JQ_ChartType::Stage)) << "the global tables are not reachable here";
    EXPECT_TRUE(m_vGameMGR->GetChartDB(JQ_ChartType::Trigger)->GetDIC().empty()) << "a missing sheet";
    // With no trigger rows the list stays empty; it does not become a set of empty slots, one for
    // each kind.
    EXPECT_TRUE(m_vGameMGR->a_vTriggers().empty());

    auto vWolf = Row<JQ_UnitData>(JQ_ChartType::Unit, 100);
    ASSERT_TRUE(vWolf);
    // The sets are keyed by iSetID. Row 3 alone makes set 1, and the rows left out add no key of
    // their own.
    EXPECT_EQ(vWolf->a_dicAI().Keys(), (std::vector<int>{0, 1}));
    const auto vSet0 = vWolf->GetAIs(0);
    // Rows 1, 2, 5 and 6 all name unit 100 and set 0. Taking out 2 and 5 leaves 1 and 6, in the
    // order of the sheet.
    ASSERT_EQ(vSet0.size(), 2u) << "a series step and a row without a skill join no set";
    EXPECT_EQ(vSet0[0]->a_iID(), 1);
    EXPECT_EQ(vSet0[1]->a_iID(), 6);
    EXPECT_EQ(vWolf->GetAIs(1).size(), 1u);
    EXPECT_TRUE(Row<JQ_UnitData>(JQ_ChartType::Unit, 200)->a_dicAI().empty());

    auto vSkill = Row<JQ_UnitSkillData>(JQ_ChartType::UnitSkill, 10);
    EXPECT_EQ(Row<JQ_AIData>(JQ_ChartType::AI, 1)->a_vSkill(), vSkill);
    // Finding the skill and joining a set are separate results: row 2 gets the first without the
    // second.
    EXPECT_EQ(Row<JQ_AIData>(JQ_ChartType::AI, 2)->a_vSkill(),
              Row<JQ_UnitSkillData>(JQ_ChartType::UnitSkill, 11))
        << "a series step still knows its skill";
    EXPECT_FALSE(Row<JQ_AIData>(JQ_ChartType::AI, 5)->a_vSkill());
    EXPECT_EQ(Row<JQ_AIData>(JQ_ChartType::AI, 4)->a_vSkill(), vSkill) << "linked though its unit is missing";

    auto vGroup = Row<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, 7);
    ASSERT_TRUE(vGroup);
    ASSERT_EQ(vGroup->a_vSpawnData().size(), 2u);
    EXPECT_EQ(vGroup->a_vSpawnData()[0]->a_iID(), 1);
    EXPECT_EQ(vGroup->a_vSpawnData()[1]->a_iID(), 2);
    // The link runs both ways: the group lists its spawn rows and each of those rows knows the
    // group.
    EXPECT_EQ(Row<JQ_SpawnData>(JQ_ChartType::Spawn, 2)->a_vSpawnGroup(), vGroup);
    EXPECT_FALSE(Row<JQ_SpawnData>(JQ_ChartType::Spawn, 3)->a_vSpawnGroup()) << "its group has no row";
}

TEST_F(StageSetupTest, StageFileTriggersAndActionsAreReadAndHungOnTheirTraps)
{
    // Each trigger row has another trap type. Type 0 is stage-wide, type 2 names spawn groups (7
    // and 8 here), and type 1 names an action, so trap 11 of row 3 is action 11. The actions point
    // back by iTriggerID: 11 to row 1, 12 to row 2 and 13 to row 3.
    WritePatched(
        "stage/script_field",
        {{"JQ_TRIGGER_CHART",
          {
              {{"iID", "1"},
               {"btTrapType", "0"},
               {"btType", "0"},
               {"iTrapCount", "1"},
               {"iTrap0", "0"},
               {"iCount0", "3"}},
              {{"iID", "2"},
               {"btTrapType", "2"},
               {"btType", "6"},
               {"btIsLocalTrigger", "1"},
               {"iParamCount", "3"},
               {"iParam0", "0"},
               {"iParam1", "1"},
               {"iParam2", "30"},
               {"iTrapCount", "2"},
               {"iTrap0", "7"},
               {"iCount0", "1"},
               {"iTrap1", "8"},
               {"iCount1", "2"}},
              {{"iID", "3"},
               {"btTrapType", "1"},
               {"btType", "12"},
               {"iTrapCount", "1"},
               {"iTrap0", "11"},
               {"iCount0", "1"}},
          }},
         {"JQ_ACTION_CHART",
          {
              {{"iID", "11"},
               {"btType", "5"},
               {"iTriggerID", "1"},
               {"fLoopDelay", "2"},
               {"btAutoLoop", "1"},
               {"iParamCount", "3"},
               {"iParam0", "0"},
               {"iParam1", "0"},
               {"iParam2", "7"}},
              {{"iID", "12"}, {"btType", "3"}, {"iTriggerID", "2"}},
              {{"iID", "13"}, {"btType", "2"}, {"iTriggerID", "3"}, {"iParamCount", "1"}, {"iParam0", "150"}},
          }},
         {"JQ_SPAWN_CHART", {{{"iID", "1"}, {"iGroupID", "7"}}, {{"iID", "2"}, {"iGroupID", "8"}}}},
         {"JQ_SPAWNGROUP_CHART", {{{"iID", "7"}}, {{"iID", "8"}}}}});
    ASSERT_TRUE(LoadStage("script_field"));

    auto vStart = Row<JQ_TriggerData>(JQ_ChartType::Trigger, 1);
    auto vHP = Row<JQ_TriggerData>(JQ_ChartType::Trigger, 2);
    auto vChain = Row<JQ_TriggerData>(JQ_ChartType::Trigger, 3);
    ASSERT_TRUE(vStart && vHP && vChain) << "the trigger sheet makes trigger rows";
    EXPECT_EQ(vHP->a_eType(), JQ_TriggerType::hp);
    // iParamCount says how many of the iParam cells are read, starting at iParam0, so 3 gives 0, 1
    // and 30.
    EXPECT_EQ(vHP->a_vParam(), (std::vector<int>{0, 1, 30}));
    EXPECT_EQ(vHP->a_vTrap(), (std::vector<int>{7, 8}));
    EXPECT_EQ(vHP->a_vCount(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(vHP->a_bIsLocalTrigger());

    auto vSpawn = Row<JQ_ActionData>(JQ_ChartType::Action, 11);
    auto vExit = Row<JQ_ActionData>(JQ_ChartType::Action, 12);
    auto vRate = Row<JQ_ActionData>(JQ_ChartType::Action, 13);
    ASSERT_TRUE(vSpawn && vExit && vRate) << "the action sheet makes action rows";
    EXPECT_EQ(vSpawn->a_eType(), JQ_ActionType::unit);
    EXPECT_EQ(vSpawn->a_vParam(), (std::vector<int>{0, 0, 7}));
    EXPECT_EQ(vSpawn->a_fLoopDelay(), 2.0f);
    EXPECT_TRUE(vSpawn->a_bAutoLoop());
    EXPECT_EQ(vRate->a_vParam(), (std::vector<int>{150}));

    EXPECT_EQ(vStart->a_vActions(), (std::vector<Shared<JQ_ActionData>>{vSpawn}));
    EXPECT_EQ(vHP->a_vActions(), (std::vector<Shared<JQ_ActionData>>{vExit}));
    EXPECT_EQ(vChain->a_vActions(), (std::vector<Shared<JQ_ActionData>>{vRate}));

    // There are 17 slots, indexed by the number of the trigger type. Row 1 has btType 0 and so
    // lands in slot 0.
    ASSERT_EQ(m_vGameMGR->a_vTriggers().size(), 17u);
    EXPECT_EQ(m_vGameMGR->a_vTriggers()[0], (JQ_GameMGR::TriggerList{vStart}));
    // One row with two traps hangs on both spawn groups.
    for (int iGroup : {7, 8}) {
        auto vGroup = Row<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, iGroup);
        ASSERT_TRUE(vGroup);
        EXPECT_EQ(vGroup->GetTriggers(JQ_TriggerType::hp), (JQ_GameMGR::TriggerList{vHP})) << iGroup;
        EXPECT_EQ(vGroup->a_vSpawnData().size(), 1u) << iGroup;
    }
    // Doing the spawn action fires the chained row at the action's id.
    EXPECT_EQ(vSpawn->GetTriggers(JQ_TriggerType::action), (JQ_GameMGR::TriggerList{vChain}));
    // No trigger has action 12 as its trap, so its list is left empty and is not filled with 17
    // empty slots.
    EXPECT_TRUE(vExit->a_vTriggers().empty());

    // The loaded rows reach the play scene: the local row its host, the others the scene.
    auto vPlay = engine::Object::Create("play")->AddComponent<JQ_PlayProbe>();
    auto vUnit = engine::Object::Create("unit")->AddComponent<JQ_TriggerProbe>();
    // The play scene has to be registered before the events below, because DoTRIGGER delivers
    // nothing without one.
    m_vGameMGR->a_vHostUI(vPlay);
    // Type none picks slot 0, where row 1 hangs. No host is needed, as that row is not local.
    m_vGameMGR->DoTRIGGER(JQ_TriggerType::none, nullptr);
    m_vGameMGR->DoTRIGGER(
        Row<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, 8)->GetTriggers(JQ_TriggerType::hp), vUnit, 8);
    // Exactly one call: the local row went to the unit and was not sent to the scene as well.
    ASSERT_EQ(vPlay->m_vCalls.size(), 1u);
    EXPECT_EQ(vPlay->m_vCalls[0].vData, vStart);
    ASSERT_EQ(vUnit->m_vCalls.size(), 1u);
    EXPECT_EQ(vUnit->m_vCalls[0].vData, vHP);
    // The row also lists trap 7, but the call carries the trap that was passed in.
    EXPECT_EQ(vUnit->m_vCalls[0].iTrap, 8);
}

TEST_F(StageSetupTest, MissingStageFileLeavesEmptyTablesAndEnds)
{
    // A missing file is no failure of the routine: it still ends, and the tables exist but hold no
    // rows.
    ASSERT_TRUE(LoadStage("no_such_stage"));
    EXPECT_TRUE(m_vGameMGR->GetChartDB(JQ_ChartType::Unit)->GetDIC().empty());
    EXPECT_TRUE(m_vGameMGR->a_vTriggers().empty());
    // Without unit rows only the result window is preloaded; the preload still ends.
    EXPECT_TRUE(RunToEnd(m_vGameMGR, m_vGameMGR->WarmingUP(0.3f, 0.3f)));
}

TEST_F(StageSetupTest, ManagerLivesThroughAStageLoadAndDiesAtTheNextScene)
{
    // Before any notice the boss record exists and tells of no boss.
    const auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    ASSERT_TRUE(vBoss);
    EXPECT_EQ(vBoss->m_btAction, 0);
    EXPECT_TRUE(vBoss->m_strMapNameKey.empty());

    // With the flag off, the manager outlasts the change of scene that follows.
    m_vGameMGR->a_bDestroyOnLoad(false);
    engine::World::ReplaceScene(std::make_shared<engine::Scene>("loading"));
    EXPECT_TRUE(JQ_GameMGR::a_inst() == m_vGameMGR) << "kept while a stage loads";

    // The flag is turned on again before the next change of scene, which must now take the manager
    // with it.
    m_vGameMGR->a_bDestroyOnLoad(true);
    // Both values are set while the old manager lives and read after it is gone, to show that they
    // are not kept in the instance.
    JQ_GameMGR::a_bConsecutivelyFlag(true);
    JQ_GameMGR::a_strFindTargetName("Mira");
    engine::World::ReplaceScene(std::make_shared<engine::Scene>("town"));
    // One frame is run before the check, so that the destruction has time to take effect.
    Frames(1);
    EXPECT_FALSE(m_vGameMGR);
    // Asking again makes a new manager. The fixture's own Ref still points at the dead one.
    auto vNext = JQ_GameMGR::a_inst();
    ASSERT_TRUE(vNext);
    EXPECT_TRUE(vNext->a_bDestroyOnLoad()) << "made outside a stage load, it dies at the next one";
    EXPECT_TRUE(JQ_GameMGR::a_bConsecutivelyFlag()) << "the shared values outlive the manager";
    EXPECT_EQ(JQ_GameMGR::a_strFindTargetName(), "Mira");
    EXPECT_EQ(JQ_GameMGR::a_vSubjugateBossAppear(), vBoss);
}

TEST_F(StageSetupTest, TriggerRowsReadTheirListsFromIndexZero)
{
    // Trap 100 is named in slots 0 and 2 with different counts, 2 and 5. The plain lists keep all
    // three slots, and only the lookup by trap drops the repeat.
    auto vRow = Trigger(40, 2, 6, {{100, 2}, {200, 1}, {100, 5}},
                        {{"iParamCount", "3"},
                         {"iParam0", "0"},
                         {"iParam1", "1"},
                         {"iParam2", "30"},
                         {"btIsLocalTrigger", "2"},
                         {"iStep", "4"}});
    EXPECT_EQ(vRow->a_eType(), JQ_TriggerType::hp);
    EXPECT_EQ(vRow->a_eTrapType(), JQ_TrapType::unit);
    EXPECT_EQ(vRow->a_vParam(), (std::vector<int>{0, 1, 30}));
    EXPECT_EQ(vRow->a_vTrap(), (std::vector<int>{100, 200, 100}));
    EXPECT_EQ(vRow->a_vCount(), (std::vector<int>{2, 1, 5}));
    // The cell holds 2, so a flag does not have to be exactly 1 to count as set.
    EXPECT_TRUE(vRow->a_bIsLocalTrigger());
    EXPECT_EQ(vRow->a_iStep(), 4);
    // A trap named twice keeps its first slot.
    EXPECT_EQ(vRow->a_dicTRAP().Keys(), (std::vector<int>{100, 200}));
    // The lookup gives the slot and not the count: trap 100 leads to slot 0, so its count is 2 and
    // the 5 in slot 2 is not reached this way.
    EXPECT_EQ(vRow->a_dicTRAP().at(100), 0);
    EXPECT_EQ(vRow->a_dicTRAP().at(200), 1);

    auto vAction = LoadRow<JQ_ActionData>({{"iID", "9"},
                                           {"btType", "2"},
                                           {"fResetDelay", "1.5"},
                                           {"btAutoLoop", "1"},
                                           {"iParamCount", "1"},
                                           {"iParam0", "150"},
                                           {"iTriggerID", "40"}});
    EXPECT_EQ(vAction->a_eType(), JQ_ActionType::damagerate);
    EXPECT_EQ(vAction->a_vParam(), (std::vector<int>{150}));
    EXPECT_EQ(vAction->a_fResetDelay(), 1.5f);
    EXPECT_TRUE(vAction->a_bAutoLoop());
    // The row has no cells for this flag or the next one, and both read as false.
    EXPECT_FALSE(vAction->a_bAutoReset());
    EXPECT_FALSE(vAction->a_bIsLocalAction());
    EXPECT_EQ(vAction->a_iTriggerID(), 40);

    // Damaged counts give no huge lists and no endless reads.
    auto vDamaged = Trigger(41, 0, 0, {}, {{"iTrapCount", "2000000000"}, {"iParamCount", "2000000000"}});
    // The exact bound is left open. What must hold is that the list is as long as the count the
    // row reports, so a loop over the count stays inside the list.
    EXPECT_EQ(vDamaged->a_vTrap().size(), static_cast<std::size_t>(vDamaged->a_iTrapCount()));
    EXPECT_LT(vDamaged->a_vParam().size(), 10u);
    auto vNegative = LoadRow<JQ_ActionData>({{"iID", "10"}, {"iParamCount", "-1"}});
    EXPECT_TRUE(vNegative->a_vParam().empty());
}

TEST_F(StageSetupTest, TriggersHangOnTheirTrapsAndEachGroupReplacesItsTarget)
{
    // Stage-wide groups at traps 0 and 5; a spawn group used by unit and tutorial traps;
    // an action chained to another; a trap and a trigger id that name nothing.
    const std::vector<Shared<JQ_ActionData>> vActions = {Action(1, 10), Action(2, 10), Action(3, 20),
                                                         Action(4, 30), Action(5, 99), Action(6, 40),
                                                         Action(7, 50), Action(8, 60), Action(9, 80)};
    for (const auto& vAction : vActions) {
        Push(JQ_ChartType::Action, vAction);
    }
    // The arguments are id, trap type, trigger type and the traps with their counts. So trigger 10
    // is stage-wide at trap 0 with type 6, and trigger 20 is stage-wide at trap 5 with type 8.
    auto vHP = Trigger(10, 0, 6, {{0, 1}});
    auto vDie = Trigger(20, 0, 8, {{5, 1}});
    auto vTouch = Trigger(30, 2, 1, {{7, 1}});
    auto vTutorial = Trigger(40, 3, 8, {{7, 2}});
    auto vChain = Trigger(50, 1, 12, {{1, 1}});
    auto vNowhere = Trigger(60, 2, 8, {{88, 1}});
    auto vUnused = Trigger(70, 0, 8, {{0, 1}});
    auto vOddTrap = Trigger(80, 9, 8, {{7, 1}});
    for (const auto& vTrigger : {vHP, vDie, vTouch, vTutorial, vChain, vNowhere, vUnused, vOddTrap}) {
        Push(JQ_ChartType::Trigger, vTrigger);
    }
    // Only group 7 gets a row, so trap 88 of trigger 60 leads nowhere.
    Push(JQ_ChartType::SpawnGroup, LoadRow<JQ_SpawnGroupData>({{"iID", "7"}}));

    // Called after all three tables are filled, because the links are looked up across them.
    m_vGameMGR->ArrangeTrigger();

    EXPECT_EQ(vHP->a_vActions(), (std::vector<Shared<JQ_ActionData>>{vActions[0], vActions[1]}));
    EXPECT_EQ(vDie->a_vActions(), (std::vector<Shared<JQ_ActionData>>{vActions[2]}));
    // Taking on actions does not depend on the trap: triggers 60 and 80 get theirs although
    // neither hangs on anything.
    EXPECT_EQ(vNowhere->a_vActions().size(), 1u);
    EXPECT_EQ(vOddTrap->a_vActions().size(), 1u);
    EXPECT_TRUE(vUnused->a_vActions().empty()) << "no action names it";

    const auto& vStage = m_vGameMGR->a_vTriggers();
    ASSERT_EQ(vStage.size(), 17u);
    // Triggers are hung one trap at a time, and each trap's group replaces the whole set of slots.
    // Trap 5 comes after trap 0, so slot 8 holds trigger 20 and slot 6 has lost trigger 10.
    EXPECT_EQ(vStage[8], (JQ_GameMGR::TriggerList{vDie})) << "the group met last stays";
    EXPECT_TRUE(vStage[6].empty()) << "the earlier group's kinds are gone too";

    auto vGroup = Row<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, 7);
    ASSERT_EQ(vGroup->a_vTriggers().size(), 17u);
    // The same replacement happens on a spawn group: triggers 30 and 40 both name group 7, and the
    // later trap type takes over every slot. Trigger 80, with trap type 9, does not appear.
    EXPECT_EQ(vGroup->GetTriggers(JQ_TriggerType::die), (JQ_GameMGR::TriggerList{vTutorial}));
    EXPECT_TRUE(vGroup->GetTriggers(JQ_TriggerType::collision).empty()) << "the tutorial group replaced it";

    // Trigger 50 has trap 1 and so hangs on action 1 alone; action 2 keeps an empty list.
    EXPECT_EQ(vActions[0]->GetTriggers(JQ_TriggerType::action), (JQ_GameMGR::TriggerList{vChain}));
    EXPECT_TRUE(vActions[1]->a_vTriggers().empty());
}

TEST_F(StageSetupTest, EventsGoToTheCountingObjectOnlyWhileAPlaySceneIsRegistered)
{
    auto vLocal = Trigger(1, 2, 8, {{7, 1}}, {{"btIsLocalTrigger", "1"}});
    auto vShared = Trigger(2, 2, 8, {{7, 1}});
    auto vStageWide = Trigger(3, 0, 8, {{0, 1}});
    Push(JQ_ChartType::Trigger, vLocal);
    Push(JQ_ChartType::Trigger, vShared);
    Push(JQ_ChartType::Trigger, vStageWide);
    // Action i names trigger i, so every trigger has one action.
    for (int i = 1; i <= 3; ++i) {
        Push(JQ_ChartType::Action, Action(i, i));
    }
    m_vGameMGR->ArrangeTrigger();

    auto vUnit = engine::Object::Create("unit")->AddComponent<JQ_TriggerProbe>();
    // The list is handed over directly, so neither row needs a spawn group to hang on.
    const JQ_GameMGR::TriggerList vRows = {vLocal, vShared};
    // Both forms of the call, by list and by type, are tried before a play scene is registered.
    // The events are dropped and not kept for later.
    m_vGameMGR->DoTRIGGER(vRows, vUnit, 7);
    m_vGameMGR->DoTRIGGER(JQ_TriggerType::die, vUnit);
    EXPECT_TRUE(vUnit->m_vCalls.empty()) << "no play scene yet";

    auto vPlay = engine::Object::Create("play")->AddComponent<JQ_PlayProbe>();
    m_vGameMGR->a_vHostUI(vPlay);
    // The same call as before now delivers each row once: the local one to the unit, the shared
    // one to the scene.
    m_vGameMGR->DoTRIGGER(vRows, vUnit, 7);
    ASSERT_EQ(vUnit->m_vCalls.size(), 1u);
    EXPECT_EQ(vUnit->m_vCalls[0].vData, vLocal);
    EXPECT_EQ(vUnit->m_vCalls[0].iTrap, 7);
    ASSERT_EQ(vPlay->m_vCalls.size(), 1u);
    EXPECT_EQ(vPlay->m_vCalls[0].vData, vShared);
    EXPECT_TRUE(vPlay->m_vCalls[0].vHost == Ref<JQ_TriggerProbe>(vUnit)) << "the host is the unit";

    // Without a host a local row goes to the play scene, which is then its host.
    m_vGameMGR->DoTRIGGER(vLocal, nullptr, 7);
    ASSERT_EQ(vPlay->m_vCalls.size(), 2u);
    EXPECT_TRUE(vPlay->m_vCalls[1].vHost == Ref<JQ_PlayProbe>(vPlay));

    // By type only the stage-wide rows are looked up, so the two trap type 2 rows stay out
    // although they are of type die too. The row is not local, so the scene gets it despite the
    // unit being passed.
    m_vGameMGR->DoTRIGGER(JQ_TriggerType::die, vUnit);
    ASSERT_EQ(vPlay->m_vCalls.size(), 3u);
    EXPECT_EQ(vPlay->m_vCalls[2].vData, vStageWide);
    EXPECT_EQ(vPlay->m_vCalls[2].iTrap, 0) << "stage-wide rows fire at trap 0";
    m_vGameMGR->DoTRIGGER(JQ_TriggerType::hp, vUnit);
    // 40 lies beyond the last slot, 16, so the manager must leave the event out and not index with
    // it.
    m_vGameMGR->DoTRIGGER(static_cast<JQ_TriggerType>(40), vUnit);
    EXPECT_EQ(vPlay->m_vCalls.size(), 3u) << "no stage-wide rows of those kinds";
}

} // namespace

// The probes sit in the unnamed namespace above but can still be named here, in the same source
// file.
ENGINE_DESCRIBE(JQ_TriggerProbe)
ENGINE_DESCRIBE(JQ_PlayProbe)
