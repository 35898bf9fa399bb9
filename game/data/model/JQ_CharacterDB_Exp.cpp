/*
 * Books the experience, gold, points and drops a character earns in a stage, keeping stage totals
 * and passing the amounts on to JQ_UnitBaseDB. Fractional experience gathers in m_fEXP until it
 * makes whole points, which AddCharEXP adds to m_lEXP, the value that decides a level-up. Running
 * events, buffs and item boosts add to this as percentages or as extra copies of a drop.
 * ResetSTAGE and ResetSuppressTime zero the totals and set the drop limit, so one of them belongs
 * before a stage's first reward.
 */
#include <algorithm>
#include <vector>

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/missions/JQ_EventType.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr int iBoostItemRowID = 3;

// The whole points of a single-precision experience carry. A kill's blows add up to
// its drop experience exactly, but their float shares may sum to a hair under it
// (0.99999994 in place of 1); without the slack that point would wait for the
// next blow, and the last kill of a stage would lose it, so the total would depend on
// how the blows happened to split the monster's HP.
constexpr double kWholePointSlack = 1e-3;

std::int64_t WholePoints(float fEXP)
{
    // The sum is done in double, so the slack is not lost to float rounding on larger values.
    return engine::TruncToLong(static_cast<double>(fEXP) + kWholePointSlack);
}

// Takes the whole points out of the carry; what the slack took beyond it is noise.
void DrainCarry(float& fCarry, std::int64_t lPoints)
{
    // A carry of 0.99999994 that paid out 1 point would go slightly negative; the clamp leaves 0,
    // so the next blow does not start with a debt.
    fCarry = std::max(fCarry - static_cast<float>(lPoints), 0.0f);
}

// Returns an empty list when the event manager is gone, so callers can loop without a check of
// their own.
std::vector<Shared<JQ_EventDB>> EventsOf(JQ_EventType eType)
{
    auto vEventMGR = JQ_EventMGR::a_inst().TryLock();
    return vEventMGR ? vEventMGR->GetEventData(eType) : std::vector<Shared<JQ_EventDB>>{};
}

// The values of the running events of a kind, added up.
float HotTimeSum(JQ_EventType eType)
{
    float fSum = 0.0f;
    for (const auto& vEvent : EventsOf(eType)) {
        if (vEvent && vEvent->IsEvent()) {
            fSum += static_cast<float>(vEvent->a_iValue());
        }
    }
    return fSum;
}

// The item event's share: the last running event decides.
int ItemEventShare()
{
    int iShare = 0;
    for (const auto& vEvent : EventsOf(JQ_EventType::hottime_itemboost)) {
        if (vEvent && vEvent->IsEvent()) {
            // The event value is a percentage and the share counts extra copies: 200 gives 2,
            // while integer division turns 150 into 1.
            iShare = vEvent->a_iValue() / 100;
        }
    }
    return iShare;
}

// Without a buff manager or its controller the value is 0, which leaves the callers' percentage
// sums unchanged.
float BuffValue(JQ_BuffType eType)
{
    auto vBuffMGR = JQ_BuffMGR::a_inst().TryLock();
    auto vCtrl = vBuffMGR ? vBuffMGR->a_vMGRCTRL().TryLock() : nullptr;
    return vCtrl ? vCtrl->GetUsingBuffValue(eType) : 0.0f;
}

float RaidRewardBuffs()
{
    float fSum = 0.0f;
    for (const auto eType : {JQ_BuffType::RTRaidRewardBuff1, JQ_BuffType::RTRaidRewardBuff2,
                             JQ_BuffType::RTRaidRewardBuff3, JQ_BuffType::RTRaidRewardBuff4}) {
        fSum += BuffValue(eType);
    }
    return fSum;
}

// The item boost's share for a repeat bought with an item boost; 0 otherwise.
int ItemBoostShare(std::uint8_t btSuppressionTime)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl().TryLock() : nullptr;
    // Only suppression times below the used boost count qualify: with 3 boosts used, times 0, 1
    // and 2 get the share and time 3 does not.
    if (!vAccount || btSuppressionTime >= vAccount->a_iUsedBoostItem()) {
        return 0;
    }
    auto vBoost = vChartMGR->GetData<JQ_BoostData>(JQ_ChartType::Boost, iBoostItemRowID);
    return vBoost ? engine::TruncToInt(vBoost->a_fRate()) : 0;
}

// Null whenever the current UI is not a play UI or has no panel, so each use needs a check.
std::shared_ptr<JQ_GamePanelCtrl> PlayPanel()
{
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>().TryLock();
    return vPlayUI ? vPlayUI->a_vGamePanel().TryLock() : nullptr;
}

} // namespace

// Experience earned inside the current level. The row's total is where the level ends and its own
// amount is the level's length: with a total of 300, a length of 200 and 150 owned, the result is
// 50.
std::int64_t JQ_CharacterDB::a_lLevelEXP() const
{
    return m_vLevelData ? m_lEXP + m_vLevelData->a_lEXP() - m_vLevelData->a_lTotalEXP() : 0;
}

// Returns true only if the level row changed. The points are added even when no level is gained,
// but nothing is added without a level row.
bool JQ_CharacterDB::AddCharEXP(std::int64_t lEXP)
{
    if (!m_vLevelData) {
        return false;
    }
    m_lEXP += lEXP;
    if (m_lEXP < m_vLevelData->a_lTotalEXP()) {
        return false;
    }
    // Past the top level's total the level row stays the same: no level was gained.
    const auto vBefore = m_vLevelData;
    // The row is compared by identity before and after this call, so detecting a level-up relies
    // on UpdateSTATs replacing m_vLevelData.
    UpdateSTATs();
    return m_vLevelData != vBefore;
}

bool JQ_CharacterDB::AddEXP(float fEXP, float fEventExp)
{
    if (!m_vLevelData) {
        return false;
    }
    m_fEXP += fEXP;
    const std::int64_t w = WholePoints(m_fEXP);
    if (w > 0) {
        DrainCarry(m_fEXP, w);
        m_lStageEXP += w;
    }
    // Added only after the base points are drained; otherwise the event share would be counted in
    // m_lStageEXP.
    m_fEXP += fEventExp;
    const std::int64_t v = WholePoints(m_fEXP);
    if (v > 0) {
        DrainCarry(m_fEXP, v);
        m_lEventEXP += v;
    }
    const std::int64_t t = w + v;
    // Nothing whole yet: the fraction stays in m_fEXP for the next call.
    if (t <= 0) {
        return false;
    }
    const bool bLevelUp = AddCharEXP(t);
    JQ_UnitBaseDB::AddEXP(t);
    return bLevelUp;
}

// Reward experience arrives in whole points, so it bypasses the m_fEXP carry and has its own stage
// total.
bool JQ_CharacterDB::RewardEXP(std::int64_t lEXP)
{
    if (!m_vLevelData) {
        return false;
    }
    m_lRewardEXP += lEXP;
    const bool bLevelUp = AddCharEXP(lEXP);
    JQ_UnitBaseDB::RewardEXP(lEXP);
    return bLevelUp;
}

// Works like RewardEXP but counts into m_lBoostEXP, which keeps the two sources apart.
bool JQ_CharacterDB::BoostEXP(std::int64_t lEXP)
{
    if (!m_vLevelData) {
        return false;
    }
    m_lBoostEXP += lEXP;
    const bool bLevelUp = AddCharEXP(lEXP);
    JQ_UnitBaseDB::BoostEXP(lEXP);
    return bLevelUp;
}

// Returns only the extra experience, not the base: events worth 50 and 30 turn 200 into 160. The
// raid reward buffs join the sum in mission and subjugate stages alone.
float JQ_CharacterDB::EventEXP(float fEXP)
{
    float fSum = HotTimeSum(JQ_EventType::hottime_expboost);
    auto vResMGR = JQ_ResMGR::a_inst().TryLock();
    auto vStage = vResMGR ? GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    auto vRow = vStage ? vStage->a_vStageData() : nullptr;
    if (vRow && (vRow->a_eType() == JQ_StageType::mission || vRow->a_eType() == JQ_StageType::subjugate)) {
        // In these stages an amount of 0 stands for the stage row's own listed experience.
        if (fEXP == 0.0f) {
            fEXP = static_cast<float>(vRow->a_lEXPinfo());
        }
        fSum += RaidRewardBuffs();
    }
    return fEXP * (fSum / 100.0f);
}

// Previews AddEXP without changing any state. Returns 0 if the amount would not reach the level's
// total, otherwise the truncated gain plus 1. With 290 of 300 points, a carry of 0.5 and a gain of
// 9.6, 10 whole points reach 300 and the result is 10.
int JQ_CharacterDB::CanLevelup(float fEXP)
{
    if (!m_vLevelData) {
        return 0;
    }
    // No level is left to reach from the top level.
    if (m_vLevelData->a_iLevel() >= JQ_LevelData::a_iLevelMAX()) {
        return 0;
    }
    const float fTotal = EventEXP(fEXP) + fEXP;
    // The pending carry is included because AddEXP would pay it out together with this gain.
    const std::int64_t w = WholePoints(m_fEXP + fTotal);
    if (w <= 0 || m_lEXP + w < m_vLevelData->a_lTotalEXP()) {
        return 0;
    }
    return engine::TruncToInt(fTotal) + 1;
}

// The gold and point methods keep a stage total per source here, then hand the same amount to the
// base class.
void JQ_CharacterDB::RewardGold(std::int64_t lGold)
{
    m_lRewardGold += lGold;
    JQ_UnitBaseDB::RewardGold(lGold);
}

void JQ_CharacterDB::AddGold(std::int64_t lGold)
{
    m_lStageGold += lGold;
    JQ_UnitBaseDB::AddGold(lGold);
}

void JQ_CharacterDB::BoostGold(std::int64_t lGold)
{
    m_lBoostGold += lGold;
    JQ_UnitBaseDB::BoostGold(lGold);
}

// Adds up percentages from events, shop goods and, depending on the stage type, buffs or the
// battlefield gauge, then applies the sum to fGold. Without a stage row only the events count.
void JQ_CharacterDB::EventGold(float fGold)
{
    float fSum = HotTimeSum(JQ_EventType::hottime_goldboost);
    const auto vPanel = PlayPanel();
    auto vResMGR = JQ_ResMGR::a_inst().TryLock();
    auto vStage = vResMGR ? GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    auto vRow = vStage ? vStage->a_vStageData() : nullptr;
    if (vRow) {
        const auto eType = vRow->a_eType();
        if (auto vShopMGR = JQ_ShopMGR::a_inst().TryLock()) {
            fSum += vShopMGR->ShopBoostTypeGoodsGoldValue(eType);
        }
        if (eType == JQ_StageType::mission) {
            fSum += RaidRewardBuffs();
        } else if (eType == JQ_StageType::subjugate) {
            fSum += BuffValue(JQ_BuffType::SubjugateGoldDown);
            fSum += RaidRewardBuffs();
        } else if (eType == JQ_StageType::battlefield && vPanel) {
            if (auto vGauge = vPanel->a_vBattleFieldTeamGaugeCtrl().TryLock()) {
                fSum += vGauge->a_fPercent();
            }
        }
    }
    const float fEventGold = fSum / 100.0f * fGold;
    // The total takes whole gold while the base class gets the fraction too: 50 percent of 33 adds
    // 16 here and passes on 16.5.
    m_lEventGold += engine::TruncToLong(fEventGold);
    if (vPanel) {
        // Called after m_lEventGold has changed, so the new total is already in place when the
        // panel is told.
        vPanel->AddGold(true);
    }
    JQ_UnitBaseDB::EventGold(fEventGold);
}

void JQ_CharacterDB::AddPoint(std::int64_t lPoint)
{
    m_lTerritoryPoint += lPoint;
    JQ_UnitBaseDB::AddPoint(lPoint);
}

void JQ_CharacterDB::AddPlunderPoint(std::int64_t lPoint)
{
    m_lPlunderPoint += lPoint;
    JQ_UnitBaseDB::AddPlunderPoint(lPoint);
}

void JQ_CharacterDB::AddBattlePoint(std::int64_t lPoint)
{
    m_lBattlePoint += lPoint;
    JQ_UnitBaseDB::AddBattlePoint(lPoint);
}

// Stores a drop under its suppression time. If grades were listed for that time, the drop takes
// the next one and is followed by e + b copies of the same grade; the base class is told of the
// original only.
void JQ_CharacterDB::AddDropITEM(const Shared<JQ_ItemBase>& vITEM, std::uint8_t btSuppressionTime)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    vITEM->CreateItemSkill();
    vITEM->CreateOption();
    vITEM->UpdateSTATs();
    auto& vList = m_vStageITEMs[btSuppressionTime];
    vList.push_back(vITEM);

    auto vRates = m_vStageItemRates.find(btSuppressionTime);
    if (vRates == m_vStageItemRates.end()) {
        JQ_UnitBaseDB::AddDropITEM(vITEM, btSuppressionTime);
        return;
    }
    const int e = ItemEventShare();
    const int n = static_cast<int>(vList.size());
    const int b = ItemBoostShare(btSuppressionTime);
    // A share from a damaged row must not make the group size 0 or below.
    const int iGroupSize = std::max(1, e + b + 1);
    // Each drop fills a group of one original and its copies, so the group number picks the grade.
    // With e = 1 and b = 1 the group size is 3: the first drop makes n = 1 and index 0, the second
    // makes n = 4 and index 1.
    const auto i = static_cast<std::size_t>((n - 1) / iGroupSize);
    if (i < vRates->second.size()) {
        vITEM->a_eGrade(static_cast<JQ_ItemGradeType>(vRates->second[i]));
    }
    for (int iCopy = 0; iCopy < e + b; ++iCopy) {
        auto vCopy = JQ_ItemBase::CreateItem<JQ_ItemBase>(vITEM->a_vItemData());
        if (!vCopy) {
            continue;
        }
        // Set before CreateOption, so the copy already has its grade when its options are made.
        vCopy->a_eGrade(vITEM->a_eGrade());
        vCopy->CreateOption();
        vList.push_back(vCopy);
    }
    JQ_UnitBaseDB::AddDropITEM(vITEM, btSuppressionTime);
}

// Picks an item from the group for the character's class and stores it through the other overload,
// unless the list for this time is full.
void JQ_CharacterDB::AddDropITEM(const Shared<JQ_ItemGroupData>& vDropGroup, std::uint8_t btSuppressionTime)
{
    if (!vDropGroup) {
        return;
    }
    const int e = ItemEventShare();
    const int b = ItemBoostShare(btSuppressionTime);
    auto vList = m_vStageITEMs.find(btSuppressionTime);
    // The stage limit counts original drops, so it is scaled by the group size: a limit of 5 with
    // one event copy and one boost copy allows 15 stored items.
    const std::int64_t lLimit = static_cast<std::int64_t>(m_iStageItemMAX) * (b + e + 1);
    if (vList != m_vStageITEMs.end() && static_cast<std::int64_t>(vList->second.size()) >= lLimit) {
        return;
    }
    auto vItemRow = vDropGroup->PickITEM(m_vClassData);
    // A failed creation is harmless here, since the other overload returns at once on null.
    AddDropITEM(JQ_ItemBase::CreateItem<JQ_GearItem>(vItemRow), btSuppressionTime);
    JQ_UnitBaseDB::AddDropITEM(vDropGroup, btSuppressionTime);
}

void JQ_CharacterDB::ClearStageCounters()
{
    // Any fraction of a point still in the carry is dropped here, so it does not pass into the
    // next stage.
    m_fEXP = 0.0f;
    m_lRewardGold = 0;
    m_lRewardEXP = 0;
    m_lStageGold = 0;
    m_lStageEXP = 0;
    m_lBoostGold = 0;
    m_lBoostEXP = 0;
    m_lEventGold = 0;
    m_lEventEXP = 0;
    m_lTerritoryPoint = 0;
    m_lPlunderPoint = 0;
    m_lBattlePoint = 0;
}

// Prepares a full new play: drop limit, totals, the per-time maps and, for many stage types, the
// stored drops. An unknown stage returns early and leaves everything as it was.
void JQ_CharacterDB::ResetSTAGE(int iStageID)
{
    auto vStage = GetStageDB(iStageID);
    auto vRow = vStage ? vStage->a_vStageData() : nullptr;
    if (!vRow) {
        return;
    }
    m_iStageItemMAX = vRow->a_iDropMAX();
    ClearStageCounters();
    // The loop takes the addresses as one list, so these maps must all have the same type.
    for (auto* vMap : {&m_vStageGOLDs, &m_vStageEXPs, &m_vStageBoostGOLDs, &m_vStageBoostEXPs,
                       &m_vStageEventGOLDs, &m_vStageEventEXPs, &m_vStageAutoSellCOSTs}) {
        vMap->clear();
    }
    const auto eType = vRow->a_eType();
    // Kaya, raid and territory runs keep the drops of the previous play.
    if (eType != JQ_StageType::kaya && eType != JQ_StageType::raid && eType != JQ_StageType::territory) {
        m_vStageITEMs.clear();
    }
}

// The lighter reset: it zeroes the totals but keeps the per-time maps and the stored drops. Unlike
// ResetSTAGE it goes on without a stage row, setting the drop limit to 0.
void JQ_CharacterDB::ResetSuppressTime(int iStageID)
{
    auto vStage = GetStageDB(iStageID);
    auto vRow = vStage ? vStage->a_vStageData() : nullptr;
    m_iStageItemMAX = vRow ? vRow->a_iDropMAX() : 0;
    ClearStageCounters();
}
