/*
 * Keeps one mission's state and converts it between the stored record, the server call and memory.
 * A mission is set up in order: Initialize binds the row and drops old conditions,
 * SetConditionData adds the new ones, and FromJSON then restores the saved state. Progress isn't
 * stored in the mission itself but read from and written to one chosen condition. Rewards and
 * links are looked up on demand through the chart and mission managers.
 */
#include "game/missions/JQ_MissionBase.h"

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionMGR.h"

namespace {

// FromJSON reads these flags back by comparing with 1, so the two forms must stay in step.
std::string Flag(bool bValue)
{
    return bValue ? "1" : "0";
}

} // namespace

Shared<JQ_MissionBase> JQ_MissionBase::CreateMission(const Shared<JQ_MissionData>& vData)
{
    if (!vData || static_cast<int>(vData->a_eMissionType()) >= static_cast<int>(JQ_MissionType::count)) {
        return nullptr;
    }
    // The new mission has no conditions yet, so its progress reads 0 until SetConditionData has
    // run.
    auto vMission = Shared<JQ_MissionBase>::Make();
    vMission->Initialize(vData);
    return vMission;
}

void JQ_MissionBase::FromJSON(const engine::Json& vNode)
{
    if (vNode.IsEmpty()) {
        return;
    }
    m_lGUID = JQ_JSONCtrl::GetLONG(vNode, m_strGUIDKEY, 0);
    // Only 1 counts as set; a missing key falls back to 0 and clears the flag.
    m_bComplete = JQ_JSONCtrl::GetBYTE(vNode, m_strCompleteKEY, 0) == 1;
    m_bRewarded = JQ_JSONCtrl::GetBYTE(vNode, m_strRewardedKEY, 0) == 1;
    m_lCreateTick = JQ_JSONCtrl::GetLONG(vNode, m_strCreateTickKEY, 0);
    // A tick count no date-time can hold means no period start.
    if (m_lCreateTick < 0 || m_lCreateTick > engine::DateTime::MaxTicks) {
        m_lCreateTick = 0;
    }
    // The same condition that ToJSON and ToAPI report, so a mission whose row flags
    // none keeps its count over a reload.
    if (auto vCondition = a_vProgressCondition()) {
        // The conditions must exist before this point, because without one the saved progress has
        // nowhere to go and is dropped.
        vCondition->a_iProgressValue(JQ_JSONCtrl::GetINT(vNode, m_strProgressKEY, 0));
    }
    // A daily mission also hands its period start to the manager, so the last one read decides the
    // manager's date. This comes after the range check, so FromTicks gets a tick count it can
    // hold.
    if (m_vMissionData && m_vMissionData->a_eMissionType() == JQ_MissionType::daily) {
        if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
            vMissionMGR->a_vDateTime(engine::DateTime::FromTicks(m_lCreateTick));
        }
    }
}

engine::Json JQ_MissionBase::ToJSON() const
{
    if (!m_vMissionData) {
        return {};
    }
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, m_strGUIDKEY, engine::ToText(m_lGUID));
    JQ_JSONCtrl::SetData(vNode, m_strCompleteKEY, Flag(m_bComplete));
    JQ_JSONCtrl::SetData(vNode, m_strRewardedKEY, Flag(m_bRewarded));
    JQ_JSONCtrl::SetData(vNode, m_strCreateTickKEY, engine::ToText(m_lCreateTick));
    JQ_JSONCtrl::SetData(vNode, m_strProgressKEY, engine::ToText(a_iProgressValue()));
    return vNode;
}

engine::Json JQ_MissionBase::ToAPI() const
{
    if (!m_vMissionData) {
        return {};
    }
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetString(vNode, "v4", engine::ToText(m_lGUID));
    // The row id is sent beside the GUID because the GUID can be changed after Initialize has set
    // it from the row.
    JQ_JSONCtrl::SetString(vNode, "v5", engine::ToText(m_vMissionData->a_iID()));
    JQ_JSONCtrl::SetString(vNode, "v6", Flag(m_bComplete));
    JQ_JSONCtrl::SetString(vNode, "v7", Flag(m_bRewarded));
    JQ_JSONCtrl::SetString(vNode, "v8", engine::ToText(m_lCreateTick));
    JQ_JSONCtrl::SetString(vNode, "v9", engine::ToText(a_iProgressValue()));
    return vNode;
}

void JQ_MissionBase::Initialize(const Shared<JQ_MissionData>& vData)
{
    m_vCondition.clear();
    // A re-drawn mission must not count on a condition of its former row.
    m_vProgressCondition = nullptr;
    m_vMissionData = vData;
    // The complete and rewarded flags, the create tick and the version keep their values here.
    m_lGUID = vData ? vData->a_iID() : 0;
}

void JQ_MissionBase::SetConditionData(const std::vector<Shared<JQ_MissionConditionData>>& vRows)
{
    for (const auto& vRow : vRows) {
        auto vCondition = JQ_MissionConditionBase::CreateCondition(vRow);
        if (!vCondition) {
            continue;
        }
        // A later flagged row replaces an earlier one as the progress counter, but both stay in
        // the condition list.
        if (vRow->a_bProgress()) {
            m_vProgressCondition = vCondition;
        }
        m_vCondition.push_back(vCondition);
    }
}

Shared<JQ_MissionConditionBase> JQ_MissionBase::a_vProgressCondition() const
{
    if (m_vProgressCondition) {
        return m_vProgressCondition;
    }
    return m_vCondition.empty() ? nullptr : m_vCondition.front();
}

int JQ_MissionBase::a_iProgressValue() const
{
    auto vCondition = a_vProgressCondition();
    return vCondition ? vCondition->a_iProgressValue() : 0;
}

int JQ_MissionBase::a_iStageID() const
{
    // The division drops the last decimal digit: a GUID of 1234 belongs to stage 123.
    return static_cast<int>(m_lGUID / m_iDIV_ADVLOOP_GUID_ID);
}

int JQ_MissionBase::a_iRewardValue() const
{
    if (!m_vMissionData) {
        return 0;
    }
    const int iValue = m_vMissionData->a_iRewardValue();
    // Only an advloop mission whose row asks for the rate is scaled; the others get the row's
    // value as it is.
    if (m_vMissionData->a_eMissionType() != JQ_MissionType::advloop || !m_vMissionData->a_bRewardRate()) {
        return iValue;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vStage = vCharacter ? vCharacter->GetStageDB(a_iStageID()) : nullptr;
    // Without the stage's data the rate is unknown, so the result is 0 and not the unscaled value.
    if (!vStage || !vStage->a_vStageData()) {
        return 0;
    }
    // Adding 0.5 before cutting rounds a positive reward to the nearest whole number: 5 at a rate
    // of 1.5 is 7.5, then 8.0, giving 8; at 0.25 it is 1.25, then 1.75, giving 1.
    const float fValue = vStage->a_vStageData()->a_fRewardRate() * static_cast<float>(iValue) + 0.5f;
    return engine::TruncToInt(fValue);
}

bool JQ_MissionBase::a_bLinkRewarded() const
{
    if (!m_vMissionData || m_vMissionData->a_iLinkMission() <= 0) {
        return true;
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    auto vLink = vMissionMGR ? vMissionMGR->GetMission(m_vMissionData->a_eMissionType(),
                                                       m_vMissionData->a_iLinkMission())
                             : nullptr;
    // The link is searched among missions of the same type. One that isn't held doesn't block,
    // while one that is held must be both complete and rewarded.
    return !vLink || (vLink->a_bComplete() && vLink->a_bRewarded());
}

ENGINE_DESCRIBE(JQ_MissionBase)
