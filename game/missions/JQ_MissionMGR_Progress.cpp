// How the game's reported events become pending counts, and pending counts progress.

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionMGR.h"

namespace {

using CT = JQ_MissionConditionType;

// The sum goes to the virtual value and leaves the progress alone, so events reported between two
// ProgressMission calls add up: 2 and then 3 leave 5 pending.
void AddPending(JQ_MissionConditionBase& vCondition, int iValue)
{
    vCondition.a_iVirtualValue(engine::WrapAdd(vCondition.a_iVirtualValue(), iValue));
}

// Whether a condition that does not count the progress lets the reported value pass.
bool FilterPasses(CT eType, int iValue, int iGoal)
{
    // Equality passes for every condition kind, which is also how a one-digit grade goal works:
    // goal 3 accepts grade 3 and no other.
    if (iValue == iGoal) {
        return true;
    }
    switch (eType) {
    case CT::armor_lv:
    case CT::weapon_lv:
    case CT::accessory_lv:
        // Level goals are minimums: goal 10 accepts level 12 but not 9.
        return iValue >= iGoal;
    case CT::condition_itemgrade:
        // Two digits name a range: the tens the lowest grade, the units the highest.
        return iGoal >= 10 && iGoal / 10 <= iValue && iValue <= iGoal % 10;
    default:
        // Other kinds, stage_type among them, pass on an exact match only.
        return false;
    }
}

// The tab's own gain kind; none for tabs that count only as gear.
bool TabCondition(JQ_ItemTabType eTab, CT& eType)
{
    switch (eTab) {
    case JQ_ItemTabType::weapon:
        eType = CT::earn_weapon;
        return true;
    case JQ_ItemTabType::sub_weapon:
        eType = CT::earn_subweapon;
        return true;
    case JQ_ItemTabType::armor:
        eType = CT::earn_armor;
        return true;
    case JQ_ItemTabType::accessory:
        eType = CT::earn_accessory;
        return true;
    default:
        // eType keeps the caller's value here, so callers must test the result before they use it.
        return false;
    }
}

} // namespace

// Feeds missions with a single condition of this type; those with several conditions get their
// counts from the ValueSet overload. That overload also accepts most single-condition missions, so
// reporting one event through both counts it twice for them. A lone gear_levelup condition is the
// exception: it counts only here.
void JQ_MissionMGR::AddMissionValue(JQ_MissionConditionType eType, int iValue)
{
    for (const auto& [eKey, vList] : m_dicMission) {
        for (const auto& vMission : vList) {
            if (!vMission) {
                continue;
            }
            const auto& vData = vMission->a_vMissionData();
            if (vData) {
                // The link is looked up among the challenges, whatever the type of the mission
                // itself. A linked challenge holds the mission back until it is both complete and
                // rewarded; a link that finds no mission holds nothing back. Loop missions whose
                // row lacks the loop flag ignore the link.
                auto vLink = GetMission(JQ_MissionType::challenge, vData->a_iLinkMission());
                const bool bLoopWithoutFlag =
                    vData->a_eMissionType() == JQ_MissionType::loop && !vData->a_bLoop();
                if (vLink && !(vLink->a_bComplete() && vLink->a_bRewarded()) && !bLoopWithoutFlag) {
                    continue;
                }
            }
            auto vProgress = vMission->a_vProgressCondition();
            // Stage-loop missions are left to the ValueSet overload, which can compare their GUID
            // with the current stage and slot.
            if (vMission->a_vCondition().size() > 1 || !vProgress ||
                (vData && vData->a_eMissionType() == JQ_MissionType::advloop)) {
                continue;
            }
            const auto& vRow = vProgress->a_vConditionData();
            if (!vRow || vRow->a_eConditionType() != eType) {
                continue;
            }
            const int iGoal = vRow->a_iGoalCount();
            if (eType == CT::arena_winstreak) {
                // One step for a streak not yet counted within the current goal cycle.
                if (iGoal > 0 && vProgress->a_iProgressValue() % iGoal < iValue) {
                    AddPending(*vProgress, 1);
                }
            } else if (eType == CT::challenge_complete) {
                if (iGoal == iValue) {
                    // Assigned, not added: with goal 12 a report of 12 puts the whole goal in
                    // pending at once, and a repeat before the next fold still leaves 12.
                    vProgress->a_iVirtualValue(iValue);
                }
            } else {
                AddPending(*vProgress, iValue);
            }
        }
    }
}

// A mission counts only when each of its conditions finds its type in the set. One condition
// supplies the amount and the others act as filters; types in the set that the mission does not
// ask for are ignored.
void JQ_MissionMGR::AddMissionValue(const ValueSet& vValues)
{
    auto vAccount = Account();
    // Built the same way as the GUID in AddStageLoopMission, so the two must change together:
    // stage 40012 with slot 2 gives 400122. The cast comes before the multiplication so that the
    // product is computed in 64 bits.
    const std::int64_t lCurrentLoop = static_cast<std::int64_t>(CurrentStageID()) * m_iDIV_ADVLOOP_GUID_ID +
                                      (vAccount ? vAccount->a_btSlotIndex() : 0);

    for (const auto& [eKey, vList] : m_dicMission) {
        for (const auto& vMission : vList) {
            if (!vMission) {
                continue;
            }
            const auto& vData = vMission->a_vMissionData();
            if (eKey != JQ_MissionType::loop && vData) {
                // Unlike in the single-value overload, the link is sought in the mission's own
                // type list, and loop missions skip the test altogether.
                auto vLink = GetMission(eKey, vData->a_iLinkMission());
                if (vLink && !(vLink->a_bComplete() && vLink->a_bRewarded())) {
                    continue;
                }
            }
            auto vProgress = vMission->a_vProgressCondition();
            const auto& vConditions = vMission->a_vCondition();
            bool bPasses = true;
            for (const auto& vCondition : vConditions) {
                const auto& vRow = vCondition ? vCondition->a_vConditionData() : nullptr;
                if (!vRow) {
                    bPasses = false;
                    break;
                }
                const auto eType = vRow->a_eConditionType();
                auto vValue = vValues.find(eType);
                if (vValue == vValues.end()) {
                    bPasses = false;
                    break;
                }
                // Growth counts through a set only together with another condition.
                if (eType == CT::gear_levelup && vConditions.size() == 1) {
                    bPasses = false;
                    break;
                }
                // The set does not say which stage was finished, so a stage-loop mission with this
                // condition must match the current stage and slot by its GUID.
                if (eType == CT::adv_complete && vData &&
                    vData->a_eMissionType() == JQ_MissionType::advloop &&
                    vMission->a_lGUID() != lCurrentLoop) {
                    bPasses = false;
                    break;
                }
                // The progress condition is exempt from the filter because its value is the amount
                // to add, not a limit to meet.
                if (vCondition != vProgress && !FilterPasses(eType, vValue->second, vRow->a_iGoalCount())) {
                    bPasses = false;
                    break;
                }
            }
            if (!bPasses || !vProgress || !vProgress->a_vConditionData()) {
                continue;
            }
            const auto eProgress = vProgress->a_vConditionData()->a_eConditionType();
            auto vValue = vValues.find(eProgress);
            if (vValue == vValues.end()) {
                continue;
            }
            if (eProgress == CT::earn_star || eProgress == CT::char_levelup) {
                // A level, not a count: only the rise above the progress counts.
                const int iRise = engine::WrapSub(vValue->second, vProgress->a_iProgressValue());
                if (iRise > 0) {
                    AddPending(*vProgress, iRise);
                }
            } else {
                AddPending(*vProgress, vValue->second);
            }
        }
    }
}

void JQ_MissionMGR::AddMissionValue(const Shared<JQ_ItemBase>& vItem)
{
    if (!vItem || !vItem->a_vItemData()) {
        return;
    }
    const int iGrade = static_cast<int>(vItem->a_eGrade());
    // The item is reported as gear and then again under its tab's kind, each time with the grade,
    // so that "any gear" and "weapons only" missions can both filter by grade. Missions with a
    // stage_type condition do not advance here, since neither set holds that type.
    AddMissionValue(ValueSet{{CT::earn_gear, 1}, {CT::condition_itemgrade, iGrade}});
    CT eTab = CT::count;
    if (TabCondition(vItem->a_vItemData()->a_eTabType(), eTab)) {
        AddMissionValue(ValueSet{{eTab, 1}, {CT::condition_itemgrade, iGrade}});
    }
}

// Missions without a stage condition advance here too, so a dropped item must go through this
// overload or the one without a stage type, not both.
void JQ_MissionMGR::AddMissionValue(const Shared<JQ_ItemBase>& vItem, JQ_StageType eStageType)
{
    if (!vItem || !vItem->a_vItemData()) {
        return;
    }
    const int iGrade = static_cast<int>(vItem->a_eGrade());
    const int iStageType = static_cast<int>(eStageType);
    AddMissionValue(
        ValueSet{{CT::earn_gear, 1}, {CT::condition_itemgrade, iGrade}, {CT::stage_type, iStageType}});
    CT eTab = CT::count;
    if (TabCondition(vItem->a_vItemData()->a_eTabType(), eTab)) {
        AddMissionValue(ValueSet{{eTab, 1}, {CT::condition_itemgrade, iGrade}, {CT::stage_type, iStageType}});
    }
}

void JQ_MissionMGR::AddMissionValue(const std::vector<Shared<JQ_ItemBase>>& vItems, JQ_StageType eStageType)
{
    for (const auto& vItem : vItems) {
        // Items are reported one at a time because a set holds a single value per type and each
        // item brings its own grade.
        AddMissionValue(vItem, eStageType);
    }
}

void JQ_MissionMGR::ProgressMission()
{
    for (const auto& [eType, vList] : m_dicMission) {
        // Attendance days are completed by the passing of time in CheckMissionResetTime, not by
        // counts.
        if (eType == JQ_MissionType::attend || eType == JQ_MissionType::newbie_attend) {
            continue;
        }
        for (const auto& vMission : vList) {
            auto vProgress = vMission ? vMission->a_vProgressCondition() : nullptr;
            // A mission with nothing pending is left before the update mark is set, so it does not
            // become dirty for the next save.
            if (!vProgress || !vProgress->a_vConditionData() || vProgress->a_iVirtualValue() <= 0) {
                continue;
            }
            vMission->a_bUpdate(true);
            vProgress->a_iProgressValue(
                engine::WrapAdd(vProgress->a_iProgressValue(), vProgress->a_iVirtualValue()));
            // Cleared once folded in, or the next call would add the same count again.
            vProgress->a_iVirtualValue(0);
            const int iGoal = vProgress->a_vConditionData()->a_iGoalCount();
            if (vProgress->a_iProgressValue() >= iGoal) {
                vMission->a_bComplete(true);
                // Repeating missions keep counting past the goal.
                if (eType != JQ_MissionType::loop && eType != JQ_MissionType::advloop) {
                    // With goal 10, progress 9 and 4 pending, an ordinary mission ends at 10,
                    // while a repeating one stays at 13 and keeps the surplus.
                    vProgress->a_iProgressValue(iGoal);
                }
            }
        }
    }
    // Runs after the walk because the archive mark depends on the completion flags set above.
    SetCompleteArchive();
}
