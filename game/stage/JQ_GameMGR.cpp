/*
 * Turns a stage's flat chart rows into linked objects and routes its trigger events. Load waits
 * for the tables, then the Arrange methods resolve the ids in the rows into direct references. At
 * run time the DoTRIGGER overloads narrow from a kind to a list to a single row, which ends in the
 * receiver's OnTRIGGER. Events are dropped until a_vHostUI has registered a play scene.
 */
#include "game/stage/JQ_GameMGR.h"

#include <array>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_AIData.h"
#include "game/data/charts/JQ_ChartFILE.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/charts/JQ_UnitSkillData.h"
#include "game/data/model/JQ_SkillType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TrapType.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/stage/JQ_TriggerType.h"

const std::string JQ_GameMGR::m_strLocalPath = "stage/";
Shared<JQ_SubjugateBossAppear> JQ_GameMGR::m_vSubjugateBossAppear = Shared<JQ_SubjugateBossAppear>::Make();

namespace {

// Enum values serve as array indexes below, with count as the exclusive upper bound.
constexpr std::size_t kTriggerTypeCount = static_cast<std::size_t>(JQ_TriggerType::count);
constexpr std::size_t kTrapTypeCount = static_cast<std::size_t>(JQ_TrapType::count);
const std::string kResultWindowPath = "Prefabs/UI/Stage/result_window";

// The rows of one trap, one list per trigger kind.
using TriggerGroup = std::array<JQ_GameMGR::TriggerList, kTriggerTypeCount>;

// Collects the rows of a table that really are of type T. A missing table gives an empty list, so
// the arranging steps simply have nothing to do.
template <class T> std::vector<Shared<T>> RowsOf(const Shared<JQ_ChartDB>& vDB)
{
    std::vector<Shared<T>> vRows;
    if (!vDB) {
        return vRows;
    }
    for (const auto& [iID, vRow] : vDB->GetDIC()) {
        if (auto vTyped = vRow.template As<T>()) {
            vRows.push_back(vTyped);
        }
    }
    return vRows;
}

std::vector<JQ_GameMGR::TriggerList> ToTriggerArrays(const TriggerGroup& vGroup)
{
    return {vGroup.begin(), vGroup.end()};
}

} // namespace

bool JQ_GameMGR::InitChartRange()
{
    m_eMIN = JQ_ChartType::LocalStart;
    m_eMAX = JQ_ChartType::LocalEnd;
    return true;
}

void JQ_GameMGR::OnSceneLoaded(const std::string& sceneName)
{
    JQ_ChartMGR::OnSceneLoaded(sceneName);
    if (!m_bDestroyOnLoad) {
        return;
    }
    // The next a_inst makes a fresh manager for the next stage.
    m_vInstance.Destroy();
    engine::Object::Destroy(GetObject());
}

engine::Routine JQ_GameMGR::Load(std::string strFileName, glm::vec3 vStartPOS, glm::vec3 vStartDIR)
{
    m_vStartPOS = vStartPOS;
    m_vStartDIR = vStartDIR;
    using T = JQ_ChartType;
    // Sheet names and chart types correspond by position, JQ_TRIGGER_CHART with T::Trigger and so
    // on, so both lists have to be changed together.
    JQ_ChartFILE vFILE(m_strLocalPath + strFileName,
                       {"JQ_TRIGGER_CHART", "JQ_ACTION_CHART", "JQ_UNIT_CHART", "JQ_UNITSKILL_CHART",
                        "JQ_AI_CHART", "JQ_SPAWN_CHART", "JQ_SPAWNGROUP_CHART"},
                       {T::Trigger, T::Action, T::Unit, T::UnitSkill, T::AI, T::Spawn, T::SpawnGroup});
    // The rows have to be in the tables before the steps below look them up by id.
    co_await StartRoutine(JQ_ChartMGR::Load(std::move(vFILE)));

    ArrangeUnitData();
    ArrangeTrigger();
    ArrangeAI();
    ArrangeSpawn();
}

engine::Routine JQ_GameMGR::WarmingUP(float fMIN, float fRANGE)
{
    std::vector<std::string> vPATHs;
    // The paths come from the unit table, so this has to run after Load; before it only the result
    // window would be preloaded. Units that share a model add its path more than once.
    for (const auto& vUnit : RowsOf<JQ_UnitData>(GetChartDB(JQ_ChartType::Unit))) {
        vPATHs.push_back(vUnit->a_strModel());
    }
    vPATHs.push_back(kResultWindowPath);
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        co_return;
    }
    // The routine is started on the resource manager, not on this object.
    co_await vResMGR->StartRoutine(vResMGR->PreLoadOBJs(std::move(vPATHs), fMIN, fRANGE));
}

void JQ_GameMGR::ArrangeUnitData()
{
    for (const auto& vUnit : RowsOf<JQ_UnitData>(GetChartDB(JQ_ChartType::Unit))) {
        vUnit->ArrangeData();
    }
}

// Works from the action rows, not the trigger rows, so a trigger that no action names is put in no
// list. It first gathers actions by trigger, then sorts the triggers by what they hang on, and
// finally hands the finished lists to their targets.
void JQ_GameMGR::ArrangeTrigger()
{
    // The actions of each trigger id, the ids in the order they are first named.
    engine::OrderedMap<int, std::vector<Shared<JQ_ActionData>>> dicActions;
    // For example, actions with trigger ids 7, 3 and 7 give two entries: 7 with two actions, then
    // 3 with one.
    for (const auto& vAction : RowsOf<JQ_ActionData>(GetChartDB(JQ_ChartType::Action))) {
        dicActions[vAction->a_iTriggerID()].push_back(vAction);
    }

    // Trap type, then trap id, then trigger kind.
    std::array<engine::OrderedMap<int, TriggerGroup>, kTrapTypeCount> vGroups;
    for (const auto& [iTriggerID, vActions] : dicActions) {
        auto vTrigger = GetData<JQ_TriggerData>(JQ_ChartType::Trigger, iTriggerID);
        if (!vTrigger || vActions.empty()) {
            continue;
        }
        vTrigger->a_vActions(vActions);
        const auto iTrapType = static_cast<std::size_t>(vTrigger->a_eTrapType());
        const auto iType = static_cast<std::size_t>(vTrigger->a_eType());
        // A row of a kind or trap type that has no list keeps its actions but hangs nowhere.
        if (iTrapType >= kTrapTypeCount || iType >= kTriggerTypeCount) {
            continue;
        }
        // A trigger can name several traps. With trap ids 4 and 9 the same shared row goes into
        // both groups, under the same kind, so both places refer to one object.
        for (const auto& [iTrap, iSlot] : vTrigger->a_dicTRAP()) {
            vGroups[iTrapType][iTrap][iType].push_back(vTrigger);
        }
    }

    // Each group replaces all the lists of its target, so for the stage-wide rows the
    // group met last is the one that stays.
    m_vTriggers.clear();
    for (std::size_t iTrapType = 0; iTrapType < kTrapTypeCount; ++iTrapType) {
        for (const auto& [iTrap, vGroup] : vGroups[iTrapType]) {
            switch (static_cast<JQ_TrapType>(iTrapType)) {
            case JQ_TrapType::none:
                m_vTriggers = ToTriggerArrays(vGroup);
                break;
            case JQ_TrapType::act:
                // For this trap type the trap id is the id of an action row; an unknown id drops
                // the group.
                if (auto vAction = GetData<JQ_ActionData>(JQ_ChartType::Action, iTrap)) {
                    vAction->a_vTriggers(ToTriggerArrays(vGroup));
                }
                break;
            case JQ_TrapType::unit:
            case JQ_TrapType::Tutorial:
                // Both trap types use the trap id as a spawn group id. If both name the same
                // group, the type with the higher enum value sets its lists last, as the outer
                // loop runs upwards.
                if (auto vSpawnGroup = GetData<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, iTrap)) {
                    vSpawnGroup->a_vTriggers(ToTriggerArrays(vGroup));
                }
                break;
            default:
                break;
            }
        }
    }
}

void JQ_GameMGR::ArrangeAI()
{
    // Unit id, then AI set id, each in the order first met.
    engine::OrderedMap<int, engine::OrderedMap<int, std::vector<Shared<JQ_AIData>>>> dicUnits;
    for (const auto& vAI : RowsOf<JQ_AIData>(GetChartDB(JQ_ChartType::AI))) {
        auto vSkill = GetData<JQ_UnitSkillData>(JQ_ChartType::UnitSkill, vAI->a_iSkill());
        // Linked before the filter below, so a series row has its skill too, although it enters no
        // set.
        vAI->a_vSkill(vSkill);
        // A series step is reached only as the next step of another row.
        if (!vSkill || vSkill->a_eType() == JQ_SkillType::series) {
            continue;
        }
        dicUnits[vAI->a_iUnitID()][vAI->a_iSetID()].push_back(vAI);
    }
    for (const auto& [iUnitID, dicSets] : dicUnits) {
        auto vUnit = GetData<JQ_UnitData>(JQ_ChartType::Unit, iUnitID);
        if (!vUnit) {
            continue;
        }
        for (const auto& [iSetID, vRows] : dicSets) {
            // Replaces just the sets met in this pass; other sets already in the unit's map stay.
            vUnit->a_dicAI().insert_or_assign(iSetID, vRows);
        }
    }
}

void JQ_GameMGR::ArrangeSpawn()
{
    engine::OrderedMap<int, std::vector<Shared<JQ_SpawnData>>> dicGroups;
    for (const auto& vSpawn : RowsOf<JQ_SpawnData>(GetChartDB(JQ_ChartType::Spawn))) {
        dicGroups[vSpawn->a_iGroupID()].push_back(vSpawn);
    }
    for (const auto& [iGroupID, vSpawns] : dicGroups) {
        auto vSpawnGroup = GetData<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, iGroupID);
        // Spawns whose group row is missing are left without a group link.
        if (!vSpawnGroup) {
            continue;
        }
        vSpawnGroup->a_vSpawnData(vSpawns);
        for (const auto& vSpawn : vSpawns) {
            // The link runs both ways: the group lists its spawns, and each spawn can reach its
            // group.
            vSpawn->a_vSpawnGroup(vSpawnGroup);
        }
    }
}

void JQ_GameMGR::DoTRIGGER(const TriggerList& vTriggers, Ref<JQ_OBJBase> vHost, int iTrap)
{
    if (vTriggers.empty() || !m_vHostUI) {
        return;
    }
    // What a trigger starts may change the lists it came from.
    const auto vSnapshot = vTriggers;
    for (const auto& vData : vSnapshot) {
        DoTRIGGER(vData, vHost, iTrap);
    }
}

void JQ_GameMGR::DoTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap)
{
    // The locked pointer keeps the play scene alive until the call returns; a null means there is
    // none or it is already gone.
    auto vHostUI = m_vHostUI.TryLock();
    if (!vData || !vHostUI) {
        return;
    }
    // Filled in before the receiver is chosen, so a local row without a host goes to the play
    // scene instead of being lost.
    if (!vHost) {
        vHost = m_vHostUI;
    }
    // A local row whose host no longer exists locks to null and is dropped; it does not fall back
    // to the play scene.
    auto vReceiver = vData->a_bIsLocalTrigger() ? vHost.TryLock() : std::shared_ptr<JQ_OBJBase>(vHostUI);
    if (vReceiver) {
        vReceiver->OnTRIGGER(std::move(vData), std::move(vHost), iTrap);
    }
}

void JQ_GameMGR::DoTRIGGER(JQ_TriggerType eType, Ref<JQ_OBJBase> vHost)
{
    const auto iType = static_cast<std::size_t>(eType);
    // The size test also covers a stage without stage-wide rows: m_vTriggers is then empty, so
    // even kind 0 returns here.
    if (!m_vHostUI || iType >= m_vTriggers.size() || m_vTriggers[iType].empty()) {
        return;
    }
    if (!vHost) {
        vHost = m_vHostUI;
    }
    DoTRIGGER(m_vTriggers[iType], std::move(vHost), 0);
}

ENGINE_DESCRIBE(JQ_GameMGR)
