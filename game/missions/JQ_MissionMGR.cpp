#include "game/missions/JQ_MissionMGR.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/missions/JQ_MissionBase.h"

ENGINE_DESCRIBE(JQ_MissionMGR)

Ref<JQ_MissionMGR> JQ_MissionMGR::a_inst()
{
    return m_vInstance.a_inst();
}

void JQ_MissionMGR::CheckCompleteArchive()
{
    NotBuilt();
}

Shared<JQ_MissionBase> JQ_MissionMGR::GetMission(JQ_MissionType eType, int iID) const
{
    auto vFound = m_dicMission.find(eType);
    if (vFound == m_dicMission.end()) {
        return nullptr;
    }
    for (const auto& vMission : vFound->second) {
        if (vMission && vMission->a_vMissionData() && vMission->a_vMissionData()->a_iID() == iID) {
            return vMission;
        }
    }
    return nullptr;
}

Shared<JQ_MissionBase> JQ_MissionMGR::GetMission(std::int64_t lGUID) const
{
    for (const auto& [eType, vList] : m_dicMission) {
        for (const auto& vMission : vList) {
            if (vMission && vMission->a_lGUID() == lGUID) {
                return vMission;
            }
        }
    }
    return nullptr;
}

Shared<JQ_MissionBase> JQ_MissionMGR::GetMission(JQ_MissionType eType, int iSlotIndex, int iStageID) const
{
    auto vFound = m_dicMission.find(eType);
    if (vFound == m_dicMission.end()) {
        return nullptr;
    }
    const std::int64_t lGUID =
        static_cast<std::int64_t>(iStageID) * JQ_MissionBase::m_iDIV_ADVLOOP_GUID_ID + iSlotIndex;
    for (const auto& vMission : vFound->second) {
        if (vMission && vMission->a_lGUID() == lGUID) {
            return vMission;
        }
    }
    return nullptr;
}

void JQ_MissionMGR::AddMissionValue(JQ_MissionConditionType eType, int iValue)
{
    NotBuilt();
}

void JQ_MissionMGR::AddMissionValue(const engine::OrderedMap<JQ_MissionConditionType, int>& vValues)
{
    NotBuilt();
}

void JQ_MissionMGR::AddMissionValue(const Shared<JQ_ItemBase>& vItem)
{
    NotBuilt();
}

void JQ_MissionMGR::ProgressMission()
{
    NotBuilt();
}

bool JQ_MissionMGR::LoadMISSIONs(const engine::Json& vDATA)
{
    NotBuilt();
    return !vDATA.IsEmpty();
}
