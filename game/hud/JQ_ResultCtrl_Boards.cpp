// The contribution boards of raids and real-time raids, and the real-time raid's odin
// balance and reward buff on the result window.
#include <cmath>
#include <cstdint>

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_BOT.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The reward buffs of a real-time raid are the shop groups in this range.
constexpr int kRaidRewardGroupMIN = 400'002;
constexpr int kRaidRewardGroupMAX = 400'005;
// Odin above this balance is shown in thousands.
constexpr std::int64_t kOdinWholeMAX = 1'000'000;
// The raid board's rows after the player's own are the bots.
constexpr std::size_t kRaidBotRows = 2;
// Where the raid's rewards stand while the board takes their place: the window's left
// half, above the play time, which a raid's hidden gains leave free.
constexpr float kRaidRewardViewX = -250.0f;

bool IsRaidRewardBuff(JQ_ShopGoodsType eGoods)
{
    return eGoods == JQ_ShopGoodsType::rtr_buff1 || eGoods == JQ_ShopGoodsType::rtr_buff2 ||
           eGoods == JQ_ShopGoodsType::rtr_buff3 || eGoods == JQ_ShopGoodsType::rtr_buff4;
}

} // namespace

void JQ_ResultCtrl::ShowContribution()
{
    auto vPlay = GetPlayUI();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    const auto vBOTs = vResMGR ? vResMGR->a_vBOTs() : std::vector<Shared<JQ_BOT>>{};
    if (!vPanel || vBOTs.empty()) {
        return;
    }
    // The board stands where the rewards would, under a heading of its own.
    ShowLabel(GetLabels(eLabelGroups::reward_label), false);
    ShowObject(m_vRaidContributionObject, true);
    if (m_vGetItemView) {
        auto vView = m_vGetItemView->GetObject();
        vView->SetLocalPosition({kRaidRewardViewX, vView->LocalPosition().y, 0.0f});
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    ResetBoardRow(0, vAccount ? vAccount->a_strNickName() : std::string(),
                  m_vMainChar ? m_vMainChar->a_lEXP() : 0, vDB ? vDB->a_strUIIcon() : std::string());
    for (std::size_t i = 0; i < kRaidBotRows && i < vBOTs.size(); ++i) {
        const auto& vBOT = vBOTs[i];
        if (vBOT) {
            ResetBoardRow(static_cast<int>(i + 1), vBOT->a_strBotNickName(), vBOT->a_lBotExp(),
                          JQ_UIBase::GetClassSprite(vBOT->a_eBotClassType()));
        }
    }
    const auto& vShares = vPanel->a_fRaidContribution();
    for (std::size_t i = 0; i < vShares.size(); ++i) {
        SetBoardShare(static_cast<int>(i), vShares[i]);
    }
}

void JQ_ResultCtrl::ShowContributionRTRaid()
{
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    ShowLabel(GetLabels(eLabelGroups::reward_label), false);
    ShowObject(m_vRaidContributionObject, true);
    TurnOffUIs(m_vRealTimeRaidContributions);
    auto vPanel = vPlay->a_vGamePanel();
    if (!vPanel) {
        return;
    }
    // A member who left keeps a hidden row; the shares stay in member order.
    const auto& vMembers = vPanel->a_vPartyMemberNo();
    const auto& vShares = vPanel->a_fRaidContribution();
    for (std::size_t j = 0;
         j < vMembers.size() && j < vShares.size() && j < m_vRealTimeRaidContributions.size(); ++j) {
        auto vUnit = vPlay->FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::Char, vMembers[j]);
        if (!vUnit) {
            continue;
        }
        const int iRow = static_cast<int>(j);
        ShowObject(m_vRealTimeRaidContributions[j], true);
        ResetFormatKEY(At(m_vRaidCharNickNameLabel, j), "text_key_ui_format_val", {vUnit->a_strNickName()});
        auto vDB = vUnit->a_vCharacterDB();
        ResetBoardRow(iRow, {}, vUnit->a_lEXP(), vDB ? vDB->a_strUIIcon() : std::string());
        SetBoardShare(iRow, vShares[j]);
    }
}

void JQ_ResultCtrl::ResetBoardRow(int iRow, const std::string& strName, std::int64_t lExp,
                                  const std::string& strIcon)
{
    const auto iIndex = static_cast<std::size_t>(iRow);
    if (auto vName = At(m_vRaidCharNickNameLabel, iIndex); vName && !strName.empty()) {
        vName->SetText(strName);
    }
    auto vLevel = JQ_LevelData::ExpToLevelData(lExp);
    ResetFormatKEY(At(m_vRaidCharLevelLabel, iIndex), "text_key_ui_format_level",
                   {static_cast<std::int64_t>(vLevel ? vLevel->a_iLevel() : 0)});
    if (auto vIcon = At(m_vRaidCharClassIcon, iIndex)) {
        vIcon->SetSpriteName(strIcon);
    }
}

void JQ_ResultCtrl::SetBoardShare(int iRow, float fShare)
{
    const auto iIndex = static_cast<std::size_t>(iRow);
    // The shares are whole percents that add up to 100: the nearest whole number gives
    // each back, where a ceiling would lift some past it.
    ResetFormatKEY(At(m_vRaidContributionLabel, iIndex), "text_key_format_contribution",
                   {static_cast<double>(std::lround(fShare * 100.0f))});
    if (auto vSlider = At(m_vRaidSlider, iIndex)) {
        vSlider->SetValue(fShare);
    }
}

void JQ_ResultCtrl::ResetRealTimeRaidResource(bool isPause)
{
    if (GetStageType() != JQ_StageType::realtimeraid) {
        ShowObject(m_vRealTimeRaidResource, false);
        return;
    }
    ShowObject(m_vRealTimeRaidResource, !isPause);
    if (isPause) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::int64_t lOdin = vAccount ? vAccount->GetResources(JQ_ResourceType::ziro) : 0;
    if (lOdin <= kOdinWholeMAX) {
        ResetFormatKEY(m_vRealTimeRaidResourceVALUE, "text_key_ui_format_wealth", {lOdin});
    } else {
        ResetFormatKEY(m_vRealTimeRaidResourceVALUE, "text_key_format_damge_unit", {lOdin / 1000});
    }
}

void JQ_ResultCtrl::ResetRealTimeRaidReward()
{
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    const int iGroup = static_cast<int>(vPlay->a_eRealTimeRaidRewardType());
    if (iGroup < kRaidRewardGroupMIN || iGroup > kRaidRewardGroupMAX) {
        ShowObject(m_vRealTimeRaidRewardICON, false);
        return;
    }
    ShowObject(m_vRealTimeRaidRewardICON, true);
    auto vShop = JQ_ShopMGR::a_inst();
    if (!vShop) {
        return;
    }
    const auto& dicShop = vShop->a_dicShop();
    const auto it = dicShop.find(JQ_ShopTabType::archive_mail);
    if (it == dicShop.end()) {
        return;
    }
    for (const auto& vRow : it->second) {
        auto vData = vRow ? vRow->a_vShopData() : nullptr;
        if (vData && vData->a_iGroupID() == iGroup && IsRaidRewardBuff(vData->a_eGoodsType())) {
            ResetFormatKEY(m_vRealTimeRaidRewardVALUE, "text_key_ui_format_plus_val_percent",
                           {vData->a_fBuffValue()});
            return;
        }
    }
}
