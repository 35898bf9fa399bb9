/*
 * Reads a stage row, links it to the rows it names and grades a clear by time. Load comes first,
 * because ArrangeData looks rows up by the ids that Load stored and CalcResult compares against
 * the limits it read. The links go through the global chart manager, so the stage and item group
 * tables must be filled before ArrangeData runs. Bots and battlefield rules do not come from the
 * row itself but are handed in through the two Entry methods.
 */
#include "game/data/charts/JQ_StageData.h"

#include <string>

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// Returns an empty string for a missing column, so a text field is overwritten on each Load, while
// most numeric columns pass their current value as the fallback and keep it.
std::string Text(const engine::Json& vNode, std::string_view strKey)
{
    return JQ_JSONCtrl::GetData(vNode, strKey).value_or(std::string());
}

} // namespace

void JQ_StageData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The fallback is the member itself, so a missing column leaves the default from the header in
    // place.
    m_vStartPOS.x = JQ_JSONCtrl::GetFLOAT(vNode, "fStartX", m_vStartPOS.x);
    m_vStartPOS.y = JQ_JSONCtrl::GetFLOAT(vNode, "fStartY", m_vStartPOS.y);
    m_vStartPOS.z = JQ_JSONCtrl::GetFLOAT(vNode, "fStartZ", m_vStartPOS.z);
    m_vStartROT.x = JQ_JSONCtrl::GetFLOAT(vNode, "fRotX", m_vStartROT.x);
    m_vStartROT.y = JQ_JSONCtrl::GetFLOAT(vNode, "fRotY", m_vStartROT.y);
    m_vStartROT.z = JQ_JSONCtrl::GetFLOAT(vNode, "fRotZ", m_vStartROT.z);
    // Columns are numbered from 0: fTime0, fTime1 and fTime2 fill the slots of the same index,
    // which CalcResult later turns into the grade.
    for (std::size_t i = 0; i < m_vTimeLimit.size(); ++i) {
        m_vTimeLimit[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fTime" + std::to_string(i), m_vTimeLimit[i]);
    }
    m_lGoldinfo = JQ_JSONCtrl::GetLONG(vNode, "lGoldinfo", m_lGoldinfo);
    m_lEXPinfo = JQ_JSONCtrl::GetLONG(vNode, "lEXPinfo", m_lEXPinfo);
    m_lGold = JQ_JSONCtrl::GetLONG(vNode, "lGold", m_lGold);
    m_lEXP = JQ_JSONCtrl::GetLONG(vNode, "lEXP", m_lEXP);
    m_lUseAdventurePoint = JQ_JSONCtrl::GetLONG(vNode, "lUseAdventurePoint", m_lUseAdventurePoint);
    m_iSpawnAnimID = JQ_JSONCtrl::GetINT(vNode, "iSpawnAnim", m_iSpawnAnimID);
    m_iSpawnBlend = JQ_JSONCtrl::GetINT(vNode, "iSpawnBlend", m_iSpawnBlend);
    m_iRequiredID = JQ_JSONCtrl::GetINT(vNode, "iRequiredID", m_iRequiredID);
    m_iPrevID = JQ_JSONCtrl::GetINT(vNode, "iPrevID", m_iPrevID);
    m_iNextID = JQ_JSONCtrl::GetINT(vNode, "iNextID", m_iNextID);
    m_iLevelREV = JQ_JSONCtrl::GetINT(vNode, "iLevelREV", m_iLevelREV);
    m_iCoreLevel = JQ_JSONCtrl::GetINT(vNode, "iCoreLevel", m_iCoreLevel);
    m_iCamCenterUNIT = JQ_JSONCtrl::GetINT(vNode, "iCamCenter", m_iCamCenterUNIT);
    m_iDropGroupID = JQ_JSONCtrl::GetINT(vNode, "iDropGroup", m_iDropGroupID);
    m_iDropMAX = JQ_JSONCtrl::GetINT(vNode, "iDropMAX", m_iDropMAX);
    m_iDropGradeMIN = JQ_JSONCtrl::GetINT(vNode, "iDropGradeMIN", m_iDropGradeMIN);
    m_iDropGradeMAX = JQ_JSONCtrl::GetINT(vNode, "iDropGradeMAX", m_iDropGradeMAX);
    m_iGambleGroup = JQ_JSONCtrl::GetINT(vNode, "iGambleGroup", m_iGambleGroup);
    m_iAddRewardID = JQ_JSONCtrl::GetINT(vNode, "iAddRewardID", m_iAddRewardID);
    m_iChapter = JQ_JSONCtrl::GetINT(vNode, "iChapter", m_iChapter);
    m_iMission = JQ_JSONCtrl::GetINT(vNode, "iMission", m_iMission);
    // The current enum value passes through its byte form to serve as the fallback, so a missing
    // column keeps it.
    m_eDifficulty = static_cast<JQ_Difficulty>(
        JQ_JSONCtrl::GetBYTE(vNode, "btDifficulty", static_cast<std::uint8_t>(m_eDifficulty)));
    m_eType =
        static_cast<JQ_StageType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", static_cast<std::uint8_t>(m_eType)));
    m_eCamType = static_cast<JQ_StageCamType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btCamType", static_cast<std::uint8_t>(m_eCamType)));
    // Any nonzero byte turns the flag on; a missing column turns it off.
    m_bUseNET = JQ_JSONCtrl::GetBYTE(vNode, "btUseNET", 0) != 0;
    m_fRevivalRemainSec = JQ_JSONCtrl::GetFLOAT(vNode, "fRevivalRemainSec", m_fRevivalRemainSec);
    m_iRevivalCost = JQ_JSONCtrl::GetINT(vNode, "iRevivalCost", m_iRevivalCost);
    m_strScenePath = Text(vNode, "strScenePath");
    m_strChartPath = Text(vNode, "strChartPath");
    m_strNameKey = Text(vNode, "strNameKey");
    m_strStageImageNameKey = Text(vNode, "strStageImageNameKey");
    m_fRewardRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRewardRate", m_fRewardRate);
    m_fCenterDIR = JQ_JSONCtrl::GetFLOAT(vNode, "fCenterDIR", m_fCenterDIR);
    m_fCamPitch = JQ_JSONCtrl::GetFLOAT(vNode, "fCamPitch", m_fCamPitch);
    m_fCamDIR = JQ_JSONCtrl::GetFLOAT(vNode, "fCamDIR", m_fCamDIR);
    m_btServiceablePotion = JQ_JSONCtrl::GetBYTE(vNode, "btPotion", m_btServiceablePotion);
    m_fRechargePotionTime = JQ_JSONCtrl::GetFLOAT(vNode, "fPotionTime", m_fRechargePotionTime);
    m_btRevivalLimitCount = JQ_JSONCtrl::GetBYTE(vNode, "btRevival", m_btRevivalLimitCount);
    m_iNpcCount = JQ_JSONCtrl::GetINT(vNode, "iNpcCount", m_iNpcCount);
    m_strNPCTalkKey = Text(vNode, "strNpcTalkkey");
    m_strNPCSprite = Text(vNode, "strNpcSprite");
    m_strTabIcon = Text(vNode, "strTabIcon");
    m_iMsgNPCSprite = JQ_JSONCtrl::GetINT(vNode, "iMsgNPCIndex", 0);
    m_strMsgText = Text(vNode, "strMsgText");
    m_strGainMaxGrade = Text(vNode, "strGainMaxGrade");
    // Cleared first, so that loading the same object again still gives four entries, not eight.
    // The columns count from 1, so iBossID1 lands at index 0 and iBossID4 at index 3.
    m_vBossID.clear();
    for (int i = 1; i <= 4; ++i) {
        m_vBossID.push_back(JQ_JSONCtrl::GetINT(vNode, "iBossID" + std::to_string(i), 0));
    }
}

// Resolves ids to rows, so it must run after Load and once the other stages exist. Without a chart
// manager it returns early and leaves the links as they were.
void JQ_StageData::ArrangeData()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return;
    }
    m_vDropGroup = vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, m_iDropGroupID);
    m_vRequired = vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, m_iRequiredID);
    m_vPrev = vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, m_iPrevID);
    m_vNext = vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, m_iNextID);
}

// Walks the limits in index order and casts the index of the first match to the grade, so the
// enum's values must follow the order of the limits, and the limits should rise. With limits 60,
// 120 and 180, a time of 59 gives index 0, a time of 60 is not below 60 and gives index 1, and 180
// matches none. A limit left at 0 can't match a time of zero or more.
JQ_StageResult JQ_StageData::CalcResult(std::int64_t lTime) const
{
    const auto fTime = static_cast<float>(lTime);
    for (std::size_t i = 0; i < m_vTimeLimit.size(); ++i) {
        if (fTime < m_vTimeLimit[i]) {
            return static_cast<JQ_StageResult>(i);
        }
    }
    return JQ_StageResult::NotBad;
}

void JQ_StageData::EntryBotData(const Shared<JQ_StageBotData>& vData)
{
    if (vData) {
        m_vStageBotData.push_back(vData);
    }
}

void JQ_StageData::EntryBattleFieldData(const Shared<JQ_BattleFieldData>& vData)
{
    if (vData) {
        m_vStageBattleFieldData = vData;
    }
}

// Locks the link on each call and gives none when ArrangeData found no row, so callers must check
// the result before using it.
Shared<JQ_ItemGroupData> JQ_StageData::a_vDropGroup() const
{
    return m_vDropGroup.TryLock();
}

Shared<JQ_StageData> JQ_StageData::a_vRequired() const
{
    return m_vRequired.TryLock();
}

Shared<JQ_StageData> JQ_StageData::a_vPrev() const
{
    return m_vPrev.TryLock();
}

Shared<JQ_StageData> JQ_StageData::a_vNext() const
{
    return m_vNext.TryLock();
}
