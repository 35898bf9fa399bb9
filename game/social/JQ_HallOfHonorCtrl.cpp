#include "game/social/JQ_HallOfHonorCtrl.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_HallOfHonorData.h"
#include "game/social/JQ_SculptureExplanCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_HallOfHonorItemCtrl, FIELD(m_vRankTop3Icon), FIELD(m_vRankLessThan3Label),
                FIELD(m_vClassIcon), FIELD(m_vLevelLabel), FIELD(m_vNameLabel), FIELD(m_vRankInfoByCategory),
                FIELD(m_vTimeLabel), METHOD(OnDetailInfo), METHOD(OnDetailResponse))

ENGINE_DESCRIBE(JQ_HallOfHonorCtrl, FIELD(m_vCategoryButtons), FIELD(m_vPanel), FIELD(m_vScrollView),
                FIELD(m_vGrid), FIELD(m_vCategoryName), FIELD(m_vMyInfo), FIELD(m_vCategoryExplain),
                METHOD(ResetCTRL), METHOD(DoCategoryChange), METHOD(OnHallOfHonorListResponse),
                METHOD(OnResponseHallOfHonorList))

namespace {

constexpr const char* kFormatValKEY = "text_key_ui_format_val";

std::size_t CategoryIndex(JQ_HallOfHonorCategoryType eCategory)
{
    return static_cast<std::size_t>(eCategory);
}

bool IsListedCategory(JQ_HallOfHonorCategoryType eCategory)
{
    return eCategory == JQ_HallOfHonorCategoryType::accumulate ||
           eCategory == JQ_HallOfHonorCategoryType::duration;
}

// One part of a reign followed by one blank: some unit texts carry a blank of their own
// and some none, and the parts must neither run together nor double it.
std::string TimePart(const char* strKEY, int iValue)
{
    std::string strPart = engine::Format(engine::Localization::Get(strKEY), {iValue});
    while (!strPart.empty() && strPart.back() == ' ') {
        strPart.pop_back();
    }
    return strPart + " ";
}

} // namespace

// ---- the row ----

void JQ_HallOfHonorItemCtrl::ResetCTRL(JQ_HallOfHonorCategoryType eCategory, Shared<JQ_HallOfHonorData> vDATA)
{
    m_eCategory = eCategory;
    m_vDATA = std::move(vDATA);
    ResetCategory();
    ResetRanking();
    ResetClassIcon();
    ResetInfoLabel();
}

void JQ_HallOfHonorItemCtrl::ResetCategory()
{
    if (IsListedCategory(m_eCategory)) {
        ResetLocalizeKEY(m_vRankInfoByCategory, m_strRankInfoByCategoryKEYs[CategoryIndex(m_eCategory)]);
    }
}

void JQ_HallOfHonorItemCtrl::ResetRanking()
{
    if (!m_vDATA) {
        return;
    }
    SetActive(m_vRankTop3Icon, false);
    SetActive(m_vRankLessThan3Label, false);
    const int iRanking = m_vDATA->a_iRanking();
    if (iRanking >= 1 && iRanking <= 3) {
        SetActive(m_vRankTop3Icon, true);
        if (m_vRankTop3Icon) {
            m_vRankTop3Icon->SetSpriteName("rank_" + std::to_string(iRanking));
        }
        return;
    }
    SetActive(m_vRankLessThan3Label, true);
    if (iRanking == 0) {
        ResetFormatKEY(m_vRankLessThan3Label, kFormatValKEY, {"-"});
    } else {
        ResetFormatKEY(m_vRankLessThan3Label, kFormatValKEY, {iRanking});
    }
}

void JQ_HallOfHonorItemCtrl::ResetClassIcon()
{
    if (!m_vDATA) {
        return;
    }
    const std::string strIcon = m_vDATA->a_strIconName();
    SetActive(m_vClassIcon, !strIcon.empty());
    if (m_vClassIcon && !strIcon.empty()) {
        m_vClassIcon->SetSpriteName(strIcon);
    }
}

void JQ_HallOfHonorItemCtrl::ResetInfoLabel()
{
    if (!m_vDATA) {
        return;
    }
    ResetFormatKEY(m_vLevelLabel, "text_key_ui_format_level", {m_vDATA->a_iLevel()});
    ResetFormatKEY(m_vNameLabel, kFormatValKEY, {m_vDATA->a_strNickName()});
    if (m_vDATA->a_iSecond() == 0) {
        ResetFormatKEY(m_vTimeLabel, "text_key_ui_hall_of_honor_unregistered", {});
        return;
    }
    ResetFormatKEY(m_vTimeLabel, kFormatValKEY, {FormatReign(m_vDATA->a_iSecond())});
}

std::string JQ_HallOfHonorItemCtrl::FormatReign(int iSeconds)
{
    const int iDays = iSeconds / 86400;
    const int iHours = (iSeconds / 3600) % 24;
    const int iMinutes = (iSeconds / 60) % 60;
    const int iSecs = iSeconds % 60;
    // Every part below the largest one present is written, zero or not.
    std::string strText;
    if (iDays > 0) {
        strText += TimePart("text_key_days", iDays);
    }
    if (iSeconds >= 3600) {
        strText += TimePart("text_key_hours", iHours);
    }
    if (iSeconds >= 60) {
        strText += TimePart("text_key_minutes", iMinutes);
    }
    strText += TimePart("text_key_seconds", iSecs);
    strText.pop_back();
    return strText;
}

void JQ_HallOfHonorItemCtrl::OnDetailInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vDATA) {
        return;
    }
    auto vCHAR = vAccount->GetCharacterDB();
    if (m_vDATA->a_lAccNo() == vAccount->a_lSerialNO() ||
        (vCHAR && m_vDATA->a_lCharNo() == vCHAR->a_lSerialNO())) {
        return;
    }
    StartRoutine(vAccount->DoAPI_HALL_OF_HONOR_DETAILINFO(
        m_vDATA->a_strGameDB(), m_vDATA->a_lCharNo(),
        ENGINE_CALLBACK(SelfAs<JQ_HallOfHonorItemCtrl>(), JQ_HallOfHonorItemCtrl, OnDetailResponse)));
}

void JQ_HallOfHonorItemCtrl::OnDetailResponse(std::vector<Shared<JQ_GearItem>> vITEMs,
                                              std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                              std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                              std::vector<Shared<JQ_AncientForce>> vANCIENT,
                                              std::string strGuildName, int iGuildSymbolID,
                                              JQ_GearSetType eGearSet)
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub || !m_vDATA) {
        return;
    }
    const auto& vCharDB = m_vDATA->a_vCharDB();
    const std::int64_t lExp = vCharDB ? m_vDATA->a_lExp() : 1;
    const auto& vExplan = vHub->a_vSculptureExplanCTRL();
    vHub->ShowUserInfo(std::move(vITEMs), std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENT), lExp,
                       m_vDATA->a_strNickName(), std::move(strGuildName), iGuildSymbolID, eGearSet,
                       m_vDATA->a_eClassType(), JQ_MenuStyle::HallOfHonor, true,
                       vExplan ? vExplan->GetObject() : nullptr);
}

// ---- the panel ----

void JQ_HallOfHonorCtrl::ResetCTRL()
{
    m_eCurrCategory = JQ_HallOfHonorCategoryType::accumulate;
    ResetCategoryLabels();
    DoRequestHallOfHonorList();
}

void JQ_HallOfHonorCtrl::ResetCategoryLabels()
{
    const std::size_t i = CategoryIndex(m_eCurrCategory);
    ResetLocalizeKEY(m_vCategoryName, m_strCategoryKEYs[i]);
    ResetLocalizeKEY(m_vCategoryExplain, m_strRankingCategoryExplainKEYs[i]);
}

void JQ_HallOfHonorCtrl::DoCategoryChange(Ref<engine::Object> vButton)
{
    if (!vButton || m_vCategoryButtons.size() != 2) {
        return;
    }
    int iCategory = static_cast<int>(m_eCurrCategory);
    if (vButton == m_vCategoryButtons[0]) {
        --iCategory;
    } else if (vButton == m_vCategoryButtons[1]) {
        ++iCategory;
    }
    // The two buttons step through both categories in a cycle.
    if (iCategory < 0) {
        m_eCurrCategory = JQ_HallOfHonorCategoryType::duration;
    } else if (iCategory > 1) {
        m_eCurrCategory = JQ_HallOfHonorCategoryType::accumulate;
    } else {
        m_eCurrCategory = static_cast<JQ_HallOfHonorCategoryType>(iCategory);
    }
    ResetCategoryLabels();
    DoRequestHallOfHonorList();
}

void JQ_HallOfHonorCtrl::DoRequestHallOfHonorList()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_LOAD_HALL_OF_HONOR(
        m_eCurrCategory,
        ENGINE_CALLBACK(SelfAs<JQ_HallOfHonorCtrl>(), JQ_HallOfHonorCtrl, OnHallOfHonorListResponse)));
}

void JQ_HallOfHonorCtrl::OnHallOfHonorListResponse(Shared<JQ_HallOfHonorData> vMyDATA,
                                                   std::vector<Shared<JQ_HallOfHonorData>> vDATA)
{
    if (!vMyDATA) {
        return;
    }
    if (m_vMyInfo) {
        m_vMyInfo->ResetCTRL(m_eCurrCategory, std::move(vMyDATA));
    }
    ClearList();
    ResetList();
    StartRoutine(EntryList(std::move(vDATA)));
}

void JQ_HallOfHonorCtrl::OnResponseHallOfHonorList(std::vector<Shared<JQ_HallOfHonorData>> vDATAs)
{
    ClearList();
    ResetList();
    if (m_vGrid) {
        m_vGrid->RepositionLater();
    }
    StartRoutine(EntryList(std::move(vDATAs)));
}

void JQ_HallOfHonorCtrl::ClearList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!m_vGrid || !vUI) {
        return;
    }
    for (const auto& vChild : m_vGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

void JQ_HallOfHonorCtrl::ResetList()
{
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (m_vPanel) {
        m_vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vScrollView) {
        m_vScrollView->ResetPosition();
    }
}

engine::Routine JQ_HallOfHonorCtrl::EntryList(std::vector<Shared<JQ_HallOfHonorData>> vDATAs)
{
    co_await engine::EndOfFrame();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vGrid) {
        co_return;
    }
    for (const auto& vData : vDATAs) {
        auto vOBJ = vUI->AddDynamicUI(m_strItemUI, m_vGrid->GetObject());
        if (!vOBJ) {
            continue;
        }
        auto vItem = vOBJ->GetComponent<JQ_HallOfHonorItemCtrl>();
        if (!vItem) {
            vUI->DestroyUI(vOBJ);
            continue;
        }
        vItem->ResetCTRL(m_eCurrCategory, vData);
    }
    m_vGrid->Reposition();
}
