#include "game/hub/JQ_SuppressResultCtrl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMerit.h"
#include "game/guild/JQ_GuildMethodType.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_SuppressionCtrl.h"
#include "game/inventory/JQ_AutoSellPopupCtrl.h"
#include "game/inventory/JQ_CallLocaleType.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_SellCondition.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_AcquisitionITEM, FIELD(m_vValues), FIELD(m_vListPanel), FIELD(m_vListGrid),
                FIELD(m_vHottimeCtrl))
ENGINE_DESCRIBE(JQ_SuppressResultCtrl, FIELD(m_vPopupUI), FIELD(m_vPrepareWindow),
                FIELD(m_vSuppressionButtons), FIELD(m_vCloseSprite), FIELD(m_vCloseCollider),
                FIELD(m_vTicketLabel), FIELD(m_vTicketSprite), FIELD(m_vTicketCollider), FIELD(m_vScrollView),
                FIELD(m_vGrid), FIELD(m_vViewPanel), FIELD(m_vResultAutoSell), FIELD(m_vResultGold),
                FIELD(m_vResultExp), FIELD(m_vResultMerit), FIELD(m_vResultGradeLabel),
                FIELD(m_vResultGradeTransform), FIELD(m_vLevelLabel), FIELD(m_vEXPLabel), FIELD(m_vLevelBar),
                METHOD(OnRewardResultAPIComplete), METHOD(OnSuppressionAutoSellSetting),
                METHOD(ResetResultLabel))

namespace {

constexpr int kFeedbackStageID = 30700;
constexpr float kRowStep = 0.4f;
constexpr int kSellBatch = 10;
constexpr int kAutoSellOff = 255;
constexpr int kGradeCount = 8;

constexpr const char* kGoldFormat = "text_key_format_result_gold";
constexpr const char* kExpFormat = "text_key_format_result_exp";
constexpr const char* kMeritFormat = "text_key_format_result_merit";
constexpr const char* kAutoSellFormat = "text_key_ui_format_supp_auto_sell";
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";

// What the server credits a guild member for each clear; none outside a guild.
std::int64_t MissionMerit()
{
    return JQ_GuildMerit::MissionClear();
}

float BoostRate(int iBoostID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vChartMGR ? vChartMGR->GetData<JQ_BoostData>(JQ_ChartType::Boost, iBoostID) : nullptr;
    return vRow ? vRow->a_fRate() : 0.0f;
}

// rate x (info / 2): the half in whole numbers first, the product in single precision.
std::int64_t BoostAmount(float fRate, std::int64_t lInfo)
{
    return static_cast<std::int64_t>(fRate * static_cast<float>(lInfo / 2));
}

std::string FormatKey(const char* strKey, std::int64_t lValue)
{
    return engine::Format(engine::Localization::Get(strKey), lValue);
}

void SetText(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

void ShowLabel(const Ref<engine::Label>& vLabel, bool bShow)
{
    if (vLabel) {
        vLabel->GetObject()->SetActive(bShow);
    }
}

template <class T> std::int64_t RepeatValue(const T& dicTable, std::uint8_t btRepeat)
{
    const auto vFound = dicTable.find(btRepeat);
    return vFound != dicTable.end() ? static_cast<std::int64_t>(vFound->second) : 0;
}

// Whole numbers shown in a row are 32-bit, as the row takes them.
int Low32(std::int64_t lValue)
{
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(lValue)));
}

} // namespace

// ---- One row ----

Ref<engine::Label> JQ_AcquisitionITEM::GetValueLabel(E_ValueLabels eTYPE)
{
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    return iIndex < m_vValues.size() ? m_vValues[iIndex] : nullptr;
}

void JQ_AcquisitionITEM::ResetITEM(int iRepeatCount, int iGetExp, int iGetGold, int iGetBoostExp,
                                   int iGetBoostGold, std::vector<Shared<JQ_ItemBase>> vITEMs,
                                   std::vector<std::int64_t> vSELLs)
{
    ResetFormatKEY(GetValueLabel(E_ValueLabels::RepeatCount), "text_key_ui_battlecount", {iRepeatCount + 1});
    const std::string strExp = FormatKey(kWealthFormat, iGetExp);
    const std::string strGold = FormatKey(kWealthFormat, iGetGold);
    SetText(GetValueLabel(E_ValueLabels::Exp),
            iGetBoostExp > 0 ? strExp + " (+" + FormatKey(kWealthFormat, iGetBoostExp) + ")" : strExp);
    SetText(GetValueLabel(E_ValueLabels::Gold),
            iGetBoostGold > 0 ? strGold + " (+" + FormatKey(kWealthFormat, iGetBoostGold) + ")" : strGold);
    SetText(GetValueLabel(E_ValueLabels::Merit), FormatKey(kWealthFormat, MissionMerit()));

    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (vScreen && m_vListGrid) {
        for (const auto& vITEM : vITEMs) {
            auto vIcon =
                vScreen->AddDynamicUI("Prefabs/UI/Common/ui_item_suppression", m_vListGrid->GetObject());
            auto vCtrl = vIcon ? vIcon->GetComponent<JQ_ItemCtrl>() : nullptr;
            if (!vCtrl || !vITEM) {
                continue;
            }
            vCtrl->ResetITEM(vITEM, JQ_InventoryIconType::small);
            if (!vSELLs.empty()) {
                vCtrl->a_vAutoSell(std::find(vSELLs.begin(), vSELLs.end(), vITEM->a_lGUID()) != vSELLs.end());
            }
        }
    }
    if (m_vListGrid) {
        m_vListGrid->RepositionLater();
    }
    if (m_vHottimeCtrl) {
        m_vHottimeCtrl->ResetEvent(JQ_StageType::mission, false);
    }
}

// ---- The window ----

Ref<JQ_AccountCtrl> JQ_SuppressResultCtrl::a_vAccountCtrl() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

bool JQ_SuppressResultCtrl::a_bLocked() const
{
    return m_vCloseCollider && !m_vCloseCollider->IsEnabled();
}

void JQ_SuppressResultCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (m_vGrid) {
        m_fGAP = m_vGrid->CellHeight();
    }
    if (m_vScrollView) {
        m_vScrollPosition = m_vScrollView->GetObject()->LocalPosition();
    }
    if (m_vViewPanel) {
        m_vPanelPosition = m_vViewPanel->ClipOffset();
    }
}

void JQ_SuppressResultCtrl::Enable(int iRepeatCount)
{
    m_iRepeatCount = iRepeatCount;
    if (!GetObject()->IsActiveSelf()) {
        GetObject()->SetActive(true);
    }
    ResetSuppressResultWindow();
}

void JQ_SuppressResultCtrl::ResetSuppressResultWindow()
{
    // A sweep started again from this window shows its own totals from the top of the
    // list, as a freshly opened window does.
    if (!m_bGoFlag) {
        ClearResult();
    }
    auto vAccount = a_vAccountCtrl();
    m_vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
    m_vStageDB = m_vCHAR ? m_vCHAR->GetStageDB(CurrentStageID()) : nullptr;
    if (m_vTempCHAR && m_vCHAR) {
        if (m_vTempCHAR->a_lEXP() != m_vCHAR->a_lEXP()) {
            m_vTempCHAR->a_lEXP(m_vCHAR->a_lEXP());
        }
    } else if (m_vCHAR && vAccount) {
        // Character slot k holds the class of id k + 1.
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vClass =
            vChartMGR ? vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, vAccount->a_btSlotIndex() + 1)
                      : nullptr;
        m_vTempCHAR = vClass ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClass) : nullptr;
        if (m_vTempCHAR) {
            m_vTempCHAR->a_lEXP(m_vCHAR->a_lEXP());
        }
    }
    if (m_vTempCHAR) {
        m_vTempCHAR->UpdateSTATs();
    }
    if (m_vGrid) {
        for (const auto& vRow : m_vGrid->GetObject()->Children()) {
            if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
                vScreen->DestroyUI(vRow);
            }
        }
    }
    ResetScrollView();
    ResetSuppressButtons();
    RewardResultToAPI();
    SuppressButtonsLock();
    ResetCharEXP(false);
}

void JQ_SuppressResultCtrl::RewardResultToAPI()
{
    auto vAccount = a_vAccountCtrl();
    auto vStageRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vAccount || !m_vCHAR || !vStageRow) {
        return;
    }
    const int iStageID = CurrentStageID();
    std::int64_t lGold = 0;
    std::int64_t lExp = 0;
    for (int k = 0; k < m_iRepeatCount; ++k) {
        const auto btRepeat = static_cast<std::uint8_t>(k);
        for (int i = 0; i < vStageRow->a_iDropMAX(); ++i) {
            m_vCHAR->AddDropITEM(vStageRow->a_vDropGroup(), btRepeat);
        }
        const float fGoldRate = k < vAccount->a_iUsedBoostGold() ? BoostRate(1) : 0.0f;
        const float fExpRate = k < vAccount->a_iUsedBoostEXP() ? BoostRate(2) : 0.0f;
        SetText(m_vTicketLabel, InsertComma(engine::ToText(vAccount->a_iBoostSUPPRESSIONPoint())));
        m_vCHAR->RewardGold(vStageRow->a_lGoldinfo());
        m_vCHAR->RewardEXP(vStageRow->a_lEXPinfo());
        m_vCHAR->BoostGold(BoostAmount(fGoldRate, vStageRow->a_lGoldinfo()));
        m_vCHAR->BoostEXP(BoostAmount(fExpRate, vStageRow->a_lEXPinfo()));
        m_vCHAR->EventGold(static_cast<float>(vStageRow->a_lGoldinfo()) * 0.5f);
        // The hot-time bonus is only worked out there; crediting it is this side's.
        m_vCHAR->AddEXP(0.0f, m_vCHAR->EventEXP(static_cast<float>(vStageRow->a_lEXPinfo()) * 0.5f));

        m_vCHAR->a_vStageGOLDs().insert_or_assign(btRepeat,
                                                  m_vCHAR->a_lStageGold() + m_vCHAR->a_lRewardGold());
        m_vCHAR->a_vStageEXPs().insert_or_assign(btRepeat, m_vCHAR->a_lStageEXP() + m_vCHAR->a_lRewardEXP());
        m_vCHAR->a_vStageBoostGOLDs().insert_or_assign(btRepeat, m_vCHAR->a_lBoostGold());
        m_vCHAR->a_vStageBoostEXPs().insert_or_assign(btRepeat, m_vCHAR->a_lBoostEXP());
        m_vCHAR->a_vStageEventGOLDs().insert_or_assign(btRepeat, m_vCHAR->a_lEventGold());
        m_vCHAR->a_vStageEventEXPs().insert_or_assign(btRepeat, m_vCHAR->a_lEventEXP());

        m_lOneChanceGainExp = Low32(m_vCHAR->a_lStageEXP()) + Low32(m_vCHAR->a_lRewardEXP()) +
                              Low32(m_vCHAR->a_lBoostEXP()) + Low32(m_vCHAR->a_lEventEXP());
        lExp += m_lOneChanceGainExp;
        lGold += m_vCHAR->a_lStageGold() + m_vCHAR->a_lRewardGold() + m_vCHAR->a_lBoostGold() +
                 m_vCHAR->a_lEventGold();
        m_vCHAR->ResetSuppressTime(iStageID);
    }
    m_lTotalGold = lGold;
    m_lTotalExp = lExp;

    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        const int iClassID = m_vCHAR->a_vClassData() ? m_vCHAR->a_vClassData()->a_iID() : 0;
        auto vNext = vStageRow->a_vNext();
        if (vNext && vNext->a_iChapter() != vStageRow->a_iChapter()) {
            JQ_MissionMGR::ValueSet vChapter;
            vChapter.insert_or_assign(JQ_MissionConditionType::chapter_complete, 1);
            vChapter.insert_or_assign(JQ_MissionConditionType::condition_chapter, vStageRow->a_iChapter());
            vChapter.insert_or_assign(JQ_MissionConditionType::condition_class, iClassID);
            vMissionMGR->AddMissionValue(vChapter);
        }
        JQ_MissionMGR::ValueSet vComplete;
        vComplete.insert_or_assign(JQ_MissionConditionType::adv_complete, m_iRepeatCount);
        vComplete.insert_or_assign(JQ_MissionConditionType::condition_chapter, vStageRow->a_iChapter());
        vComplete.insert_or_assign(JQ_MissionConditionType::condition_stage, vStageRow->a_iMission());
        vComplete.insert_or_assign(JQ_MissionConditionType::condition_class, iClassID);
        vMissionMGR->AddMissionValue(vComplete);
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::adv_try, m_iRepeatCount);
        vMissionMGR->ProgressMission();
    }

    StartRoutine(vAccount->DoAPI_STAGE_RESULT(
        false, true, iStageID, m_iRepeatCount, 0, m_lTotalGold, m_lTotalExp, false,
        ENGINE_CALLBACK(SelfAs<JQ_SuppressResultCtrl>(), JQ_SuppressResultCtrl, OnRewardResultAPIComplete)));
}

void JQ_SuppressResultCtrl::OnRewardResultAPIComplete()
{
    auto vAccount = a_vAccountCtrl();
    // A report the server did not take credited nothing: the rows of this side's own
    // reckoning would show rewards that were never won.
    m_bResultFailed = !vAccount || !vAccount->a_bStageReportAccepted();
    if (m_vPrepareWindow) {
        m_vPrepareWindow->ResetExploreMission();
    }
    DoAutoSellBySetting();
    StartRoutine(ResetAcquisitionITEM());
    const int iStageID = CurrentStageID();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!m_bResultFailed && iStageID == kFeedbackStageID && vResMGR &&
        vResMGR->a_iFeedbackStageClear3_7() != 1) {
        vResMGR->a_iFeedbackStageClear3_7(1);
        vResMGR->SaveFeedbackRelation();
    }
}

bool JQ_SuppressResultCtrl::IsAutoSellTarget(const Shared<JQ_ItemBase>& vITEM, int iCode)
{
    if (!vITEM) {
        return false;
    }
    const int iCeiling = iCode & 0xFF;
    const int iGrade = static_cast<int>(vITEM->a_eGrade());
    if (iGrade > iCeiling) {
        return false;
    }
    const auto iOptions = vITEM->a_dicItemOptions().size();
    switch (static_cast<JQ_SellCondition>((iCode >> 8) & 0xFF)) {
    case JQ_SellCondition::none:
        return true;
    case JQ_SellCondition::under3:
        return iGrade < iCeiling || iOptions <= 2;
    case JQ_SellCondition::under2:
        return iGrade < iCeiling || iOptions <= 1;
    default:
        return false;
    }
}

void JQ_SuppressResultCtrl::DoAutoSellBySetting()
{
    m_vSELLITEMs.clear();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vResMGR || !vScreen || !m_vCHAR || m_bResultFailed) {
        return;
    }
    // Off whenever the grade ceiling is none, whatever the condition byte says.
    const int iCode = vResMGR->a_iSuppressionAutoSellCode();
    auto& vResultITEMs = vScreen->a_vSuppressionResultITEMs();
    if ((iCode & 0xFF) == kAutoSellOff || vResultITEMs.empty()) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    for (int k = 0; k < m_iRepeatCount; ++k) {
        const auto btRepeat = static_cast<std::uint8_t>(k);
        std::int64_t lSum = 0;
        const auto vFound = m_vCHAR->a_vStageITEMs().find(btRepeat);
        if (vFound != m_vCHAR->a_vStageITEMs().end()) {
            for (const auto& vITEM : vFound->second) {
                if (!vITEM || !vITEM->a_vItemData() || vITEM->a_dicItemOptions().empty() ||
                    !IsAutoSellTarget(vITEM, iCode)) {
                    continue;
                }
                auto vCore = vChartMGR ? vChartMGR->GetData<JQ_CoreLevelData>(JQ_ChartType::CoreLevel,
                                                                              vITEM->GetItemCoreLevel(true))
                                       : nullptr;
                if (vCore) {
                    lSum += static_cast<std::int64_t>(static_cast<float>(vCore->a_iSalePrice()) *
                                                      vITEM->a_vItemData()->a_fCostRate());
                }
            }
        }
        m_lAutoSellTotal += lSum;
        m_vCHAR->a_vStageAutoSellCOSTs().insert_or_assign(btRepeat, lSum);
    }
    const auto& vHeld = m_vCHAR->a_vITEMs();
    for (const auto& vGear : vResultITEMs) {
        if (!vGear || std::find(vHeld.begin(), vHeld.end(), Shared<JQ_ItemBase>(vGear)) == vHeld.end()) {
            continue;
        }
        if (IsAutoSellTarget(vGear, iCode)) {
            m_vSELLITEMs.push_back(vGear->a_lGUID());
        }
    }
    if (m_vSELLITEMs.empty()) {
        return;
    }
    const int iCount = static_cast<int>(m_vSELLITEMs.size());
    auto vPadded = m_vSELLITEMs;
    vPadded.resize((vPadded.size() + kSellBatch - 1) / kSellBatch * kSellBatch, 0);
    if (auto vAccount = a_vAccountCtrl()) {
        StartRoutine(vAccount->DoAPI_ITEM_SELL(iCount, std::move(vPadded)));
    }
}

engine::Routine JQ_SuppressResultCtrl::ResetAcquisitionITEM()
{
    if (m_vScrollView) {
        m_vScrollView->SetEnabled(false);
    }
    for (int i = 0; i < m_iRepeatCount && !m_bResultFailed; ++i) {
        std::vector<Shared<JQ_ItemBase>> vITEMs;
        if (m_vCHAR) {
            const auto vFound = m_vCHAR->a_vStageITEMs().find(static_cast<std::uint8_t>(i));
            if (vFound != m_vCHAR->a_vStageITEMs().end()) {
                vITEMs = vFound->second;
            }
        }
        co_await AddAcquisitionITEM(i, std::move(vITEMs), m_vSELLITEMs);
        const auto iRows = m_vGrid ? m_vGrid->GetObject()->Children().size() : 0;
        if (m_vScrollView && !m_vScrollView->IsEnabled() && iRows > 1) {
            m_vScrollView->SetEnabled(true);
        }
        if (iRows > 2) {
            CalcRepositionITEM();
        }
    }
    co_await engine::WaitSeconds{kRowStep};
    SuppressButtonsUnLock();
    if (m_bResultFailed) {
        co_return;
    }
    if (auto vShiftItemMGR = JQ_ShiftItemMGR::a_inst()) {
        vShiftItemMGR->DoOpenShiftCtrl(nullptr);
    }
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->SkillNewCheck();
        if (auto vTopMenu = vScreen->a_vTopMenu(); vTopMenu && JQ_UIBase::a_bNewSkillCheckAtOnce()) {
            vTopMenu->SetNewObject(JQ_TopMenuCtrl::JQ_MenuObjects::Skill, true);
        }
    }
}

engine::Routine JQ_SuppressResultCtrl::AddAcquisitionITEM(int iRepeatCount,
                                                          std::vector<Shared<JQ_ItemBase>> vITEMs,
                                                          std::vector<std::int64_t> vSELLs)
{
    if (vITEMs.empty()) {
        co_return;
    }
    co_await engine::WaitSeconds{kRowStep};
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen || !m_vGrid || !m_vCHAR) {
        co_return;
    }
    // The items the server made for this repeat, when it sent at least as many.
    std::vector<Shared<JQ_ItemBase>> vShown = vITEMs;
    auto& vServerITEMs = vScreen->a_vSuppressionResultITEMs();
    if (!vServerITEMs.empty() && vServerITEMs.size() >= vITEMs.size()) {
        vShown.assign(vServerITEMs.begin(),
                      vServerITEMs.begin() + static_cast<std::ptrdiff_t>(vITEMs.size()));
        vServerITEMs.erase(vServerITEMs.begin(),
                           vServerITEMs.begin() + static_cast<std::ptrdiff_t>(vITEMs.size()));
    }
    auto vRow = vScreen->AddDynamicUI(m_strAcquisitionITEM, m_vGrid->GetObject());
    auto vItemRow = vRow ? vRow->GetComponent<JQ_AcquisitionITEM>() : nullptr;
    if (!vItemRow) {
        co_return;
    }
    const auto btRepeat = static_cast<std::uint8_t>(iRepeatCount);
    vItemRow->ResetITEM(iRepeatCount, Low32(RepeatValue(m_vCHAR->a_vStageEXPs(), btRepeat)),
                        Low32(RepeatValue(m_vCHAR->a_vStageGOLDs(), btRepeat)),
                        Low32(RepeatValue(m_vCHAR->a_vStageBoostEXPs(), btRepeat) +
                              RepeatValue(m_vCHAR->a_vStageEventEXPs(), btRepeat)),
                        Low32(RepeatValue(m_vCHAR->a_vStageBoostGOLDs(), btRepeat) +
                              RepeatValue(m_vCHAR->a_vStageEventGOLDs(), btRepeat)),
                        vShown, std::move(vSELLs));
    m_vGrid->RepositionLater();
    UpdateResultInfo(vShown, iRepeatCount);
    if (auto vTopMenu = vScreen->a_vTopMenu()) {
        vTopMenu->ResetTopValue();
    }
    ResetCharEXP(true);
    if (m_bGoFlag) {
        m_bGoFlag = false;
        const float fTime = static_cast<float>(m_iRepeatCount) * kRowStep;
        vScreen->StartRoutine(
            JQ_UIBase::OnRealtimeChangeLabelValue(m_vResultGold, kGoldFormat, 0, m_lTotalGold, fTime));
        vScreen->StartRoutine(
            JQ_UIBase::OnRealtimeChangeLabelValue(m_vResultExp, kExpFormat, 0, m_lTotalExp, fTime));
        vScreen->StartRoutine(JQ_UIBase::OnRealtimeChangeLabelValue(m_vResultAutoSell, kAutoSellFormat, 0,
                                                                    m_lAutoSellTotal, fTime));
    }
}

void JQ_SuppressResultCtrl::UpdateResultInfo(const std::vector<Shared<JQ_ItemBase>>& vITEMs, int iIndex)
{
    auto vStageRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vStageRow) {
        return;
    }
    ShowLabel(m_vResultAutoSell, true);
    ShowLabel(m_vResultGold, true);
    ShowLabel(m_vResultExp, true);
    ShowLabel(m_vResultMerit, true);
    const int iMin = vStageRow->a_iDropGradeMIN();
    const int iMax = vStageRow->a_iDropGradeMAX();
    for (int g = 0; g < kGradeCount && g < static_cast<int>(m_vResultGradeLabel.size()); ++g) {
        ShowLabel(m_vResultGradeLabel[g], iMin <= g && g <= iMax);
    }
    const bool bMaxInRange = iMax >= 0 && iMax < kGradeCount;
    const int iMaxBefore = bMaxInRange ? m_iGradeCount[iMax] : 0;
    for (const auto& vITEM : vITEMs) {
        const int iGrade = vITEM ? static_cast<int>(vITEM->a_eGrade()) : -1;
        if (iGrade >= 0 && iGrade < kGradeCount) {
            ++m_iGradeCount[iGrade];
        }
    }
    for (int j = 0; iMin + j <= iMax; ++j) {
        const int g = iMin + j;
        if (g < 0 || g >= static_cast<int>(m_vResultGradeLabel.size()) ||
            j >= static_cast<int>(m_vResultGradeTransform.size())) {
            continue;
        }
        if (m_vResultGradeLabel[g] && m_vResultGradeTransform[j]) {
            m_vResultGradeLabel[g]->GetObject()->SetLocalPosition(
                m_vResultGradeTransform[j]->LocalPosition());
        }
    }
    for (int g = 0; g < kGradeCount && g < static_cast<int>(m_vResultGradeLabel.size()); ++g) {
        ResetFormatKEY(m_vResultGradeLabel[g], m_strGradeFormat[g], {m_iGradeCount[g]});
    }
    const auto lMerit = MissionMerit();
    SetText(m_vResultMerit, FormatKey(kMeritFormat, m_iCurrentMeritPoint + lMerit));
    m_iCurrentMeritPoint += static_cast<int>(lMerit);
    if (bMaxInRange && iMax < static_cast<int>(m_vResultGradeLabel.size()) &&
        m_iGradeCount[iMax] != iMaxBefore) {
        if (const auto& vLabel = m_vResultGradeLabel[iMax]) {
            if (auto vTween = vLabel->GetObject()->GetComponent<engine::TweenScale>()) {
                vTween->ResetToBeginning();
                vTween->PlayForward();
            }
        }
    }
}

void JQ_SuppressResultCtrl::ResetCharEXP(bool bScale)
{
    if (!m_vTempCHAR) {
        return;
    }
    SetText(m_vLevelLabel, "Lv. " + engine::ToText(m_vTempCHAR->a_iLevel()));
    const std::int64_t lMaxEXP = m_vTempCHAR->a_lMaxEXP();
    const std::int64_t lPercent = lMaxEXP > 0 ? m_vTempCHAR->a_lLevelEXP() * 100 / lMaxEXP : 0;
    if (m_vLevelBar) {
        m_vLevelBar->SetValue(static_cast<float>(lPercent) / 100.0f);
    }
    if (m_vEXPLabel && lPercent != m_lCurrentPercent) {
        m_lCurrentPercent = lPercent;
        m_vEXPLabel->SetText(FormatKey("text_key_ui_format_val_rate", lPercent));
        if (auto vTween = bScale ? m_vEXPLabel->GetObject()->GetComponent<engine::TweenScale>() : nullptr) {
            vTween->PlayForward();
        }
    }
    m_vTempCHAR->a_lEXP(m_vTempCHAR->a_lEXP() + m_lOneChanceGainExp);
    m_vTempCHAR->UpdateSTATs();
}

void JQ_SuppressResultCtrl::ResetResultLabel()
{
    ClearResult();
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->OpenMailPreviewCTRL();
    }
}

void JQ_SuppressResultCtrl::ClearResult()
{
    ShowLabel(m_vResultGold, false);
    ShowLabel(m_vResultExp, false);
    ShowLabel(m_vResultMerit, false);
    ShowLabel(m_vResultAutoSell, false);
    SetText(m_vResultGold, FormatKey(kGoldFormat, 0));
    SetText(m_vResultExp, FormatKey(kExpFormat, 0));
    ResetWealth(m_vResultMerit, 0);
    SetText(m_vResultAutoSell, FormatKey(kAutoSellFormat, 0));
    m_iGradeCount.fill(0);
    for (int g = 0; g < kGradeCount && g < static_cast<int>(m_vResultGradeLabel.size()); ++g) {
        ResetFormatKEY(m_vResultGradeLabel[g], m_strGradeFormat[g], {0});
        ShowLabel(m_vResultGradeLabel[g], false);
    }
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(m_vScrollPosition);
    }
    if (m_vViewPanel) {
        m_vViewPanel->SetClipOffset(m_vPanelPosition);
    }
    m_lTotalGold = 0;
    m_lTotalExp = 0;
    m_lAutoSellTotal = 0;
    m_iCurrentMeritPoint = 0;
    m_bGoFlag = true;
}

void JQ_SuppressResultCtrl::OnSuppressionAutoSellSetting()
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->OpenSuppressionAutoSellSetPopupUI(JQ_CallLocaleType::Result, nullptr);
    }
}

Ref<JQ_SuppressionCtrl> JQ_SuppressResultCtrl::GetSuppresionButton(E_SuppresionButtons eTYPE)
{
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    return iIndex < m_vSuppressionButtons.size() ? m_vSuppressionButtons[iIndex] : nullptr;
}

void JQ_SuppressResultCtrl::ResetSuppressButtons()
{
    auto vSelf = SelfAs<JQ_SuppressResultCtrl>();
    for (auto eButton : {E_SuppresionButtons::UseTicket_One, E_SuppresionButtons::UseTicket_Many}) {
        if (auto vButton = GetSuppresionButton(eButton)) {
            vButton->ResetSuppression(m_vPrepareWindow, vSelf, m_vPopupUI);
        }
    }
}

void JQ_SuppressResultCtrl::SuppressButtonsLock()
{
    for (const auto& vCollider : {m_vCloseCollider, m_vTicketCollider}) {
        if (vCollider) {
            vCollider->SetEnabled(false);
        }
    }
    for (const auto& vSprite : {m_vCloseSprite, m_vTicketSprite}) {
        if (vSprite) {
            vSprite->SetAlpha(0.5f);
        }
    }
    for (auto eButton : {E_SuppresionButtons::UseTicket_One, E_SuppresionButtons::UseTicket_Many}) {
        if (auto vButton = GetSuppresionButton(eButton)) {
            vButton->Lock();
        }
    }
}

void JQ_SuppressResultCtrl::SuppressButtonsUnLock()
{
    for (const auto& vCollider : {m_vCloseCollider, m_vTicketCollider}) {
        if (vCollider) {
            vCollider->SetEnabled(true);
        }
    }
    for (const auto& vSprite : {m_vCloseSprite, m_vTicketSprite}) {
        if (vSprite) {
            vSprite->SetAlpha(1.0f);
        }
    }
    for (auto eButton : {E_SuppresionButtons::UseTicket_One, E_SuppresionButtons::UseTicket_Many}) {
        if (auto vButton = GetSuppresionButton(eButton)) {
            vButton->UnLock();
        }
    }
}

void JQ_SuppressResultCtrl::ResetScrollView()
{
    if (m_vGrid) {
        m_vGrid->RepositionLater();
        m_vGrid->Reposition();
    }
}

void JQ_SuppressResultCtrl::CalcRepositionITEM()
{
    if (!m_vViewPanel) {
        return;
    }
    m_vViewPanel->SetClipOffset(m_vViewPanel->ClipOffset() + glm::vec2(0.0f, -m_fGAP));
    auto vPanel = m_vViewPanel->GetObject();
    vPanel->SetLocalPosition(vPanel->LocalPosition() + glm::vec3(0.0f, m_fGAP, 0.0f));
}
