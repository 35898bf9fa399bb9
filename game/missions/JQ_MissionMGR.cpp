// The mission manager's lookups, archive marks and saved table.

#include "game/missions/JQ_MissionMGR.h"

#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"
#include "engine/scene/World.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_TableType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"

ENGINE_DESCRIBE(JQ_MissionMGR)

namespace {

// A null mission or one without data has id 0, so sorting by id puts it ahead of the real ones.
int RowID(const Shared<JQ_MissionBase>& vMission)
{
    return vMission && vMission->a_vMissionData() ? vMission->a_vMissionData()->a_iID() : 0;
}

// Reads the mission without a null check; callers test it first.
bool IsDone(const Shared<JQ_MissionBase>& vMission)
{
    return vMission->a_bComplete() && vMission->a_bRewarded();
}

// The challenge order: ascending row id, made once for the class.
bool ChallengeOrder(const Shared<JQ_MissionBase>& a, const Shared<JQ_MissionBase>& b)
{
    // A strict comparison, as sorting requires; entries with equal ids keep their order because
    // the sort is stable.
    return RowID(a) < RowID(b);
}

} // namespace

Ref<JQ_MissionMGR> JQ_MissionMGR::a_inst()
{
    return m_vInstance.a_inst();
}

Ref<JQ_AccountCtrl> JQ_MissionMGR::Account() const
{
    // Searches the world on first use and keeps what it finds. While no account exists nothing is
    // kept, so the next call searches again.
    if (!m_vAccountCtrl) {
        m_vAccountCtrl = engine::World::FindFirst<JQ_AccountCtrl>();
    }
    return m_vAccountCtrl;
}

Shared<JQ_CharacterDB> JQ_MissionMGR::SelectedCharacter() const
{
    auto vAccount = Account();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// Returns a copy of the list, empty for an unknown type. Sorting or trimming it leaves the
// manager's list alone, but the missions in it are the shared ones.
JQ_MissionMGR::MissionList JQ_MissionMGR::GetMissionBase(JQ_MissionType eType) const
{
    auto vFound = m_dicMission.find(eType);
    return vFound == m_dicMission.end() ? MissionList() : vFound->second;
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

// The type is not known here, so all lists are searched and the first match wins.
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
    // Stage and slot are packed into one number. If the divisor were 100, stage 12 and slot 3
    // would give 1203. The slot must stay below the divisor, or two pairs could share a GUID.
    // Widening the stage id before multiplying keeps the product from overflowing an int.
    const std::int64_t lGUID = static_cast<std::int64_t>(iStageID) * m_iDIV_ADVLOOP_GUID_ID + iSlotIndex;
    for (const auto& vMission : vFound->second) {
        if (vMission && vMission->a_lGUID() == lGUID) {
            return vMission;
        }
    }
    return nullptr;
}

// Follows the link backwards: it finds the mission that names iID as the one to finish first. Pass
// a real id, since links below 1 mean no link elsewhere in this class and 0 could match any of
// those.
Shared<JQ_MissionBase> JQ_MissionMGR::GetNextMission(JQ_MissionType eType, int iID) const
{
    auto vFound = m_dicMission.find(eType);
    if (vFound == m_dicMission.end()) {
        return nullptr;
    }
    for (const auto& vMission : vFound->second) {
        if (vMission && vMission->a_vMissionData() && vMission->a_vMissionData()->a_iLinkMission() == iID) {
            return vMission;
        }
    }
    return nullptr;
}

// Gives the first challenge not yet claimed, even if it is already complete: with the first of
// three claimed, it is the second. Without challenges it falls back to the start id.
int JQ_MissionMGR::GetLastChallengeMissionID()
{
    auto vFound = m_dicMission.find(JQ_MissionType::challenge);
    if (vFound == m_dicMission.end() || vFound->second.empty()) {
        return m_iSTART_CHALLENGE_MISSION_ID;
    }
    auto& vList = vFound->second;
    // Sorts the held list itself, not a copy. The challenge pages of JQ_MissionInfoCtrl take
    // missions by position and depend on this order.
    engine::StableSort(vList, ChallengeOrder);
    for (const auto& vMission : vList) {
        if (vMission && !vMission->a_bRewarded()) {
            return RowID(vMission);
        }
    }
    // Every challenge is done: the last one stays shown.
    return RowID(vList.back());
}

// The remainder gives the place, while GetChallengeChapter takes the quotient by a different
// constant. Both count from zero.
int JQ_MissionMGR::GetChallengeIndex(int iID)
{
    return (iID - m_iSTART_CHALLENGE_MISSION_ID) % m_iCHALLENGE_DIV_COUNT;
}

int JQ_MissionMGR::GetChallengeChapter(int iID)
{
    return (iID - m_iSTART_CHALLENGE_MISSION_ID) / m_iCHAPTER_DIV_COUNT;
}

// Tells whether the list holds a reward that can be claimed now. Types not named in the switch,
// attendance among them, give false; CheckAttendReward covers attendance.
bool JQ_MissionMGR::IsCompleteArchive(JQ_MissionType eType) const
{
    switch (eType) {
    case JQ_MissionType::daily:
    case JQ_MissionType::weekly:
    case JQ_MissionType::monthly:
    case JQ_MissionType::loop:
    case JQ_MissionType::challenge:
        break;
    default:
        return false;
    }
    auto vFound = m_dicMission.find(eType);
    if (vFound == m_dicMission.end()) {
        return false;
    }
    auto vAccount = Account();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vFinal = vCharacter ? vCharacter->GetFinalClearStageDB() : nullptr;
    // Chapter and class are worked out as in the window's list: chapter 1 when no stage is
    // cleared, and the slot index plus one for the class.
    const int iChapter = vFinal && vFinal->a_vStageData() ? vFinal->a_vStageData()->a_iChapter() : 1;
    const int iClass = vAccount ? vAccount->a_btSlotIndex() + 1 : 0;

    for (const auto& vMission : vFound->second) {
        // Passes over missions still in progress and those already claimed, leaving the complete
        // and unclaimed ones.
        if (!vMission || !vMission->a_bComplete() || vMission->a_bRewarded()) {
            continue;
        }
        const auto& vData = vMission->a_vMissionData();
        if (vData && vData->a_iLinkMission() >= 1) {
            auto vLink = GetMission(eType, vData->a_iLinkMission());
            // A linked mission that is found but not done keeps this one from counting.
            if (vLink && !IsDone(vLink)) {
                continue;
            }
        }
        // These chapter and class tests mirror IsHiddenInList in JQ_MissionInfoCtrl. Change both
        // together, or a tab could be marked for a mission that its list hides.
        bool bBlocked = false;
        for (const auto& vCondition : vMission->a_vCondition()) {
            const auto& vRow = vCondition ? vCondition->a_vConditionData() : nullptr;
            if (!vRow) {
                continue;
            }
            if (vRow->a_eConditionType() == JQ_MissionConditionType::condition_chapter &&
                iChapter < vRow->a_iGoalCount()) {
                bBlocked = true;
            }
            if (vRow->a_eConditionType() == JQ_MissionConditionType::condition_class &&
                vRow->a_iGoalCount() != iClass) {
                bBlocked = true;
            }
        }
        if (!bBlocked) {
            return true;
        }
    }
    return false;
}

// One waiting reward is enough, so the search stops at the first type that has one. When none has,
// false is written, which clears an earlier mark.
void JQ_MissionMGR::SetCompleteArchive()
{
    bool bArchive = false;
    for (const auto& [eType, vList] : m_dicMission) {
        if (IsCompleteArchive(eType)) {
            bArchive = true;
            break;
        }
    }
    if (auto vAccount = Account()) {
        vAccount->a_bMissionArchive(bArchive);
    }
}

void JQ_MissionMGR::CheckCompleteArchive()
{
    SetCompleteArchive();
}

bool JQ_MissionMGR::CheckAttendReward() const
{
    const auto eType = JQ_AccountCtrl::IsNewbie() ? JQ_MissionType::newbie_attend : JQ_MissionType::attend;
    for (const auto& vMission : GetMissionBase(eType)) {
        if (vMission && vMission->a_bComplete() && !vMission->a_bRewarded()) {
            return true;
        }
    }
    return false;
}

void JQ_MissionMGR::SaveMISSIONs(engine::Json& vNode, int iTableIndex)
{
    auto vValues = engine::Json::Array();
    for (const auto& [eType, vList] : m_dicMission) {
        for (const auto& vMission : vList) {
            // Saves just the missions flagged as changed. The flag is not cleared here, so a
            // second call writes the same missions again until something else resets it.
            if (!vMission || !vMission->a_bUpdate()) {
                continue;
            }
            auto vRecord = vMission->ToJSON();
            if (vRecord.IsEmpty()) {
                continue;
            }
            // The id is added on top of the mission's own record, under the key by which
            // LoadMISSIONs finds the chart row again.
            JQ_JSONCtrl::SetData(vRecord, m_strMissionIDKEY, engine::ToText(RowID(vMission)));
            vValues.Add(std::move(vRecord));
        }
    }
    // The table is written even when no mission changed, with an empty value list. Its key is the
    // prefix followed by the index, so each table in vNode needs an index of its own.
    auto vTable = engine::Json::Object();
    JQ_JSONCtrl::SetData(vTable, m_strTableTypeKEY, engine::ToText(static_cast<int>(JQ_TableType::Mission)));
    vTable.Set(m_strValuesKEY, std::move(vValues));
    vNode.Set(m_strTablePrefix + std::to_string(iTableIndex), std::move(vTable));
}

// Replaces all held missions with those in vDATA; a mission without a row there is gone
// afterwards. Empty data returns false and changes nothing.
bool JQ_MissionMGR::LoadMISSIONs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Built aside, so that a damaged row (which throws) leaves the held missions as
    // they were.
    engine::OrderedMap<JQ_MissionType, MissionList> dicMission;
    for (const auto& vRow : vDATA.Items()) {
        const int iID = JQ_JSONCtrl::GetINT(vRow, m_strMissionIDKEY, 0);
        auto vData = vChartMGR ? vChartMGR->GetData<JQ_MissionData>(JQ_ChartType::Mission, iID) : nullptr;
        auto vMission = JQ_MissionBase::CreateMission(vData);
        // Rows for which no mission can be made are left out and the rest still load. The lines
        // below read vData unchecked, so they rely on a mission existing only where its chart data
        // does.
        if (!vMission) {
            continue;
        }
        // The chart's conditions go in before the saved row is read, so that the row is applied to
        // a mission that already has them.
        vMission->SetConditionData(vData->a_vCondition());
        vMission->FromJSON(vRow);
        // Cleared after reading the row, so SaveMISSIONs does not send back what was just loaded.
        vMission->a_bUpdate(false);
        dicMission[vData->a_eMissionType()].push_back(vMission);
    }
    m_dicMission = std::move(dicMission);
    // Has to follow the move, because the lookup works on m_dicMission; it also puts the new
    // challenge list in id order.
    m_iLastChallegeMissionID = GetLastChallengeMissionID();
    return true;
}
