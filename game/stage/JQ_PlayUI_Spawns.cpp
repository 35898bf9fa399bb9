/*
 * Turns rows of the spawn chart into units, directly when offline and through a message that goes
 * out and comes back in a networked stage. SpawnUnit either builds the unit or announces it;
 * OnCC_UNIT takes the relayed announcement and updates, removes, delays or creates the unit. Both
 * creating paths meet in DoSpawnUnit. m_dicSpawnDATA holds the units still waiting out their
 * delay, under the same instance ids as live units, so one id can be checked against both.
 */
#include "engine/core/Log.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/packets/CC_UNIT.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "game/net/packets/CS_MONSPAWN_ACK.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_TriggerUnitType.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// Gives null when there is no game manager, so callers can chain lookups and test the last result.
template <class T> Shared<T> StageChartRow(JQ_ChartType eType, int iID)
{
    auto vGameMGR = JQ_GameMGR::a_inst();
    return vGameMGR ? vGameMGR->GetData<T>(eType, iID) : nullptr;
}

// The instance id a spawn row's unit lives under: one live unit per row.
int SpawnInstID(const JQ_SpawnData& vSpawn)
{
    // ExistsAliveUnit subtracts the same base to get the row id back, so the two must change
    // together.
    return JQ_Util::GetUnitBaseID(JQ_UnitType::None) + vSpawn.a_iID();
}

Shared<JQ_UnitDB> MakeUnitRecord(const Shared<JQ_UnitData>& vUnitRow)
{
    return vUnitRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_UnitDB>(vUnitRow) : nullptr;
}

} // namespace

void JQ_PlayUI::OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG)
{
    // The id in the message is looked up in the SpawnGroup chart, so it names a group; Pick()
    // yields the rows to spawn.
    auto vGroup = vMSG ? StageChartRow<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, vMSG->iSpawnID) : nullptr;
    if (!vGroup) {
        return;
    }
    for (const auto& vSpawn : vGroup->Pick()) {
        SpawnUnit(vSpawn, glm::vec3(0.0f));
    }
}

void JQ_PlayUI::SpawnUnit(Shared<JQ_SpawnData> vSpawn, glm::vec3 vHostPOS)
{
    auto vUnitRow = vSpawn ? StageChartRow<JQ_UnitData>(JQ_ChartType::Unit, vSpawn->a_iUnitID()) : nullptr;
    if (!vUnitRow) {
        return;
    }
    const int iInstID = SpawnInstID(*vSpawn);
    // An id that is already live or waiting is skipped, so a repeated request makes no second unit
    // for the row.
    if (FindUnit<JQ_UnitBase>(iInstID) || m_dicSpawnDATA.contains(iInstID)) {
        return;
    }
    auto vUnitDB = MakeUnitRecord(vUnitRow);
    if (!vUnitDB) {
        return;
    }
    // Picked once, before the two modes part, so networked clients receive this position instead
    // of each picking their own.
    const glm::vec3 vBasePOS = vSpawn->PickPOS(vHostPOS);
    if (!a_bUseNET()) {
        DoSpawnUnit(vSpawn, vUnitDB, vBasePOS, vBasePOS, iInstID, vSpawn->a_fSpawnDelay(), nullptr);
        return;
    }
    // Networked: only announced here; every client, this one included, makes the unit
    // when the room relays the announcement.
    auto vData = Shared<CC_UNIT_DATA>::Make();
    vData->m_iHP = vUnitDB->GetMaxHP();
    vData->m_lEXP = vUnitDB->a_lEXP();
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vCharts ? vCharts->a_vAccountCtrl() : nullptr;
    vData->m_lHostID = vAccount ? vAccount->a_lSerialNO() : 0;
    const glm::vec3 vROT = vSpawn->a_vSpawnROT();
    vData->m_fRotX = vROT.x;
    vData->m_fRotY = vROT.y;
    vData->m_fRotZ = vROT.z;
    vData->m_fPosX = vBasePOS.x;
    vData->m_fPosY = vBasePOS.y;
    vData->m_fPosZ = vBasePOS.z;
    SendCC_UNIT(vData, vBasePOS, iInstID, vSpawn->a_iID(), vSpawn->a_fSpawnDelay(), false);
    if (a_eStageType() == JQ_StageType::realtimeraid) {
        ApplyRealTimeRaidSpawn(vSpawn->a_iUnitID());
    }
}

void JQ_PlayUI::OnCC_UNIT(Shared<CC_UNIT> vMSG, std::int64_t lNetObjID)
{
    if (!vMSG) {
        return;
    }
    // The low 32 bits carry the instance id: 0x500000007 gives 7.
    const int iInstID = static_cast<int>(static_cast<std::uint32_t>(lNetObjID));
    if (auto vUnit = FindUnit<JQ_UnitBase>(iInstID)) {
        if (vMSG->m_bDeleted) {
            // Before the room's list is complete the unit is a leftover: it goes at once.
            if (!m_bOBJReady) {
                vUnit->Remove();
            } else {
                vUnit->OnLEAVE(false);
            }
            return;
        }
        auto vDB = vUnit->a_vUnitBaseDB();
        auto vSpawn = vUnit->a_vSpawnData();
        if (vUnit->a_eTriggerUnitTYPE() == JQ_TriggerUnitType::None && vDB && vSpawn && m_vGamePanel) {
            m_vGamePanel->ResetUnitGaugeHP(vUnit, vDB->a_strNameKey(), vSpawn->a_iGaugeHP());
        }
        vUnit->OnCC_UNIT_DATA(vMSG->m_vDATA, false);
        return;
    }
    // Until the room's list is complete, a delete for a unit that isn't live is ignored;
    // afterwards it can still cancel a waiting one.
    if (vMSG->m_bDeleted && !m_bOBJReady) {
        return;
    }
    // A waiting unit has three outcomes: a delete drops its entry, a delay above zero replaces its
    // snapshot and leaves the wait running, and otherwise the entry is cleared so that the unit
    // can be made below.
    if (m_dicSpawnDATA.contains(iInstID)) {
        if (vMSG->m_bDeleted) {
            UnRegSpawnDATA(iInstID);
            return;
        }
        if (vMSG->m_fSpawnDELAY > 0.0f) {
            RegSpawnDATA(iInstID, vMSG->m_vDATA);
            return;
        }
        UnRegSpawnDATA(iInstID);
    }
    if (vMSG->m_bDeleted || vMSG->m_iSpawnID == 0) {
        return;
    }
    auto vSpawn = StageChartRow<JQ_SpawnData>(JQ_ChartType::Spawn, vMSG->m_iSpawnID);
    auto vUnitRow = vSpawn ? StageChartRow<JQ_UnitData>(JQ_ChartType::Unit, vSpawn->a_iUnitID()) : nullptr;
    auto vUnitDB = MakeUnitRecord(vUnitRow);
    if (!vUnitDB) {
        return;
    }
    const auto& vDATA = vMSG->m_vDATA;
    const glm::vec3 vBasePOS(vMSG->m_fBaseX, vMSG->m_fBaseY, vMSG->m_fBaseZ);
    // A unit may have moved away from its base position, so the snapshot's position wins when
    // there is one.
    const glm::vec3 vPOS = vDATA ? glm::vec3(vDATA->m_fPosX, vDATA->m_fPosY, vDATA->m_fPosZ) : vBasePOS;
    DoSpawnUnit(vSpawn, vUnitDB, vBasePOS, vPOS, iInstID, vMSG->m_fSpawnDELAY, vDATA);
}

void JQ_PlayUI::DoSpawnUnit(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB, glm::vec3 vBasePOS,
                            glm::vec3 vPOS, int iInstID, float fSpawnDELAY, Shared<CC_UNIT_DATA> vMSG)
{
    if (!vSpawn || !vUnitDB) {
        return;
    }
    if (fSpawnDELAY <= 0.0f) {
        SpawnUNIT(vSpawn, vUnitDB, vBasePOS, vPOS, iInstID, vMSG);
        return;
    }
    // A repeated announcement only refreshes the snapshot the running wait will use.
    if (RegSpawnDATA(iInstID, vMSG)) {
        StartRoutine(SpawnUNIT(vSpawn, vUnitDB, vBasePOS, vPOS, iInstID, fSpawnDELAY));
    }
}

// Returns true when the id was not waiting yet, which is DoSpawnUnit's cue to start a wait. The
// key alone marks a unit as waiting; the stored snapshot may be null, as it is offline.
bool JQ_PlayUI::RegSpawnDATA(int iInstID, Shared<CC_UNIT_DATA> vMSG)
{
    // Must be read before the insert, after which the id is always present.
    const bool bNew = !m_dicSpawnDATA.contains(iInstID);
    m_dicSpawnDATA.insert_or_assign(iInstID, std::move(vMSG));
    return bNew;
}

void JQ_PlayUI::UnRegSpawnDATA(int iInstID)
{
    m_dicSpawnDATA.erase(iInstID);
}

// Units still waiting out their delay count as alive, so a group doesn't look finished before they
// appear. The base class is asked when no waiting unit matches.
bool JQ_PlayUI::ExistsAliveUnit(int iGroupID)
{
    // Group 0 matches a waiting unit of any group.
    if (iGroupID == 0 && !m_dicSpawnDATA.empty()) {
        return true;
    }
    const int iBaseID = JQ_Util::GetUnitBaseID(JQ_UnitType::None);
    for (const int iInstID : m_dicSpawnDATA.Keys()) {
        const int iSpawnID = iInstID - iBaseID;
        // An id equal to the base gives 0, which is not taken as a spawn row.
        if (iSpawnID < 1) {
            continue;
        }
        auto vSpawn = StageChartRow<JQ_SpawnData>(JQ_ChartType::Spawn, iSpawnID);
        if (vSpawn && vSpawn->a_iGroupID() == iGroupID) {
            return true;
        }
    }
    return JQ_UIBaseMMO::ExistsAliveUnit(iGroupID);
}
