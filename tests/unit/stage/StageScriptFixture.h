#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/stage/JQ_TriggerData.h"
#include "tests/support/WorldTest.h"

// A play scene without its stage set-up: it records every action it receives, takes
// the network flag and the living spawn groups from the test, and otherwise carries
// actions out as the play scene does.
class JQ_StageScriptScreen : public JQ_PlayUI {
    ENGINE_CLASS(JQ_StageScriptScreen, JQ_PlayUI)
public:
    bool a_bUseNET() override { return m_bNet; }
    bool ExistsAliveUnit(int iGroupID) override { return m_vAliveGroups.contains(iGroupID); }
    // Units are not under test: each creation is only noted by its instance id.
    Ref<JQ_UnitBase> CreateUnit(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, JQ_UnitType eUnitTYPE,
                                glm::vec3 vBasePOS, glm::vec3 vPOS, glm::vec3 vROT, bool bDoSpawnANI,
                                int iInstID) override
    {
        m_vCreated.push_back(iInstID);
        return nullptr;
    }
    bool OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost) override
    {
        const bool bTaken = JQ_PlayUI::OnACTION(vAction, vHost);
        if (bTaken) {
            m_vDone.push_back(vAction->a_vActionData()->a_iID());
        }
        return bTaken;
    }
    // The stage end is not under test: an exit is only counted.
    void OnACTION_EXIT(Shared<JQ_ActionExit> vAction, Ref<JQ_OBJBase> vHost) override { ++m_iExits; }
    float StageDR() const { return m_fDR; }
    void LockActions(bool bLock) { m_bLockAction = bLock; }

    bool m_bNet = false;
    int m_iExits = 0;
    std::set<int> m_vAliveGroups;
    std::vector<int> m_vCreated;
    // Ids of the actions carried out, in order.
    std::vector<int> m_vDone;

protected:
    // The stage set-up, the game room and the unit passes are not under test.
    void OnCreate() override { JQ_UIBase::OnCreate(); }
    void OnStart() override {}
    void OnFrame() override {}
    void OnDestroy() override { JQ_UIBase::OnDestroy(); }
};

// An object on which local triggers are counted and local actions carried out.
class JQ_StageScriptProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageScriptProbe, JQ_SimpleComp)
public:
    bool OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost) override
    {
        const bool bTaken = JQ_SimpleComp::OnACTION(vAction, vHost);
        if (bTaken) {
            m_vDone.push_back(vAction->a_vActionData()->a_iID());
        }
        return bTaken;
    }
    std::vector<int> m_vDone;
};

namespace solvane::testing {

using StageRow = std::vector<std::pair<std::string, std::string>>;

// A stage manager with the test play scene as its host and a running game clock;
// rows are written into the stage tables directly and arranged on demand.
class StageScriptTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        m_vGameMGR = JQ_GameMGR::a_inst();
        ASSERT_TRUE(m_vGameMGR);
        m_vScreen = engine::Object::Create("Play")->AddComponent<JQ_StageScriptScreen>();
        m_vGameMGR->a_vHostUI(m_vScreen);
        ASSERT_TRUE(JQ_TimeMGR::a_inst());
        Frames(2);
    }

    template <class T> static Shared<T> LoadRow(const StageRow& vRow)
    {
        auto vNode = engine::Json::Object();
        for (const auto& [strKey, strValue] : vRow) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        auto vData = Shared<T>::Make();
        vData->Load(vNode);
        return vData;
    }

    static void AddIndexed(StageRow& vRow, const std::string& strCountKey, const std::string& strKey,
                           const std::vector<int>& vValues)
    {
        vRow.emplace_back(strCountKey, std::to_string(vValues.size()));
        for (std::size_t i = 0; i < vValues.size(); ++i) {
            vRow.emplace_back(strKey + std::to_string(i), std::to_string(vValues[i]));
        }
    }

    // A trigger row with one slot per (trap id, count), added to the stage tables.
    Shared<JQ_TriggerData> AddTrigger(int iID, JQ_TriggerType eType, JQ_TrapType eTrapType,
                                      const std::vector<std::pair<int, int>>& vTraps,
                                      const std::vector<int>& vParams = {}, bool bLocal = false)
    {
        StageRow vRow = {{"iID", std::to_string(iID)},
                         {"btType", std::to_string(static_cast<int>(eType))},
                         {"btTrapType", std::to_string(static_cast<int>(eTrapType))},
                         {"btIsLocalTrigger", bLocal ? "1" : "0"},
                         {"iTrapCount", std::to_string(vTraps.size())}};
        for (std::size_t i = 0; i < vTraps.size(); ++i) {
            vRow.emplace_back("iTrap" + std::to_string(i), std::to_string(vTraps[i].first));
            vRow.emplace_back("iCount" + std::to_string(i), std::to_string(vTraps[i].second));
        }
        AddIndexed(vRow, "iParamCount", "iParam", vParams);
        auto vData = LoadRow<JQ_TriggerData>(vRow);
        Table(JQ_ChartType::Trigger)->PushData(vData);
        return vData;
    }

    // An action row; vExtra carries flags and delays ("btAutoReset", "fResetDelay"...).
    Shared<JQ_ActionData> AddAction(int iID, JQ_ActionType eType, int iTriggerID,
                                    const std::vector<int>& vParams = {}, const StageRow& vExtra = {})
    {
        StageRow vRow = {{"iID", std::to_string(iID)},
                         {"btType", std::to_string(static_cast<int>(eType))},
                         {"iTriggerID", std::to_string(iTriggerID)}};
        AddIndexed(vRow, "iParamCount", "iParam", vParams);
        vRow.insert(vRow.end(), vExtra.begin(), vExtra.end());
        auto vData = LoadRow<JQ_ActionData>(vRow);
        Table(JQ_ChartType::Action)->PushData(vData);
        return vData;
    }

    Shared<JQ_ChartDB> Table(JQ_ChartType eType) { return m_vGameMGR->GetChartDB(eType); }
    void Arrange() { m_vGameMGR->ArrangeTrigger(); }
    // One stage-wide event of that kind.
    void Fire(JQ_TriggerType eType) { m_vGameMGR->DoTRIGGER(eType, nullptr); }
    Ref<JQ_TriggerCtrl> SceneCtrl() { return m_vScreen->a_vTriggerCtrl(); }
    bool Running(int iActionID) { return SceneCtrl() && SceneCtrl()->a_dicACTION().contains(iActionID); }
    int TimesDone(int iActionID) const
    {
        return static_cast<int>(std::count(m_vScreen->m_vDone.begin(), m_vScreen->m_vDone.end(), iActionID));
    }

    // A described field of a component, for layout-set fields that have no setter.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    Ref<JQ_GameMGR> m_vGameMGR;
    Ref<JQ_StageScriptScreen> m_vScreen;
};

} // namespace solvane::testing
