/*
 * Fills one row of the plunder ranking and opens the guild's details on request. ResetCTRL stores
 * the entry first, and the four private resets read it from m_vDATA, each leaving its widgets
 * alone when it is null. The details take a round trip: the press starts a search by guild name,
 * and the reply fills the information popup that belongs to the war result window.
 */
#include "game/guild/JQ_PlunderResultItemCtrl.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildPlunderRankData.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarResultCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_PlunderResultItemCtrl, FIELD(m_vRankTop3Icon), FIELD(m_vRankLessThan3Label),
                FIELD(m_vSymbol), FIELD(m_vGuildLevel), FIELD(m_vGuildName), FIELD(m_vDailyPlunderPoint),
                FIELD(m_vTop1RewardIcon), FIELD(m_vTop1RewardValue), FIELD(m_vDemoteCount),
                METHOD(OnGuildDetailInfo), METHOD(OnGuildDetailInfoResponse))

namespace {

template <class T> void ShowWidget(const Ref<T>& vWidget, bool bShow)
{
    if (vWidget) {
        vWidget->GetObject()->SetActive(bShow);
    }
}

} // namespace

void JQ_PlunderResultItemCtrl::ResetCTRL(Shared<JQ_GuildPlunderRankData> vDATA)
{
    m_vDATA = std::move(vDATA);
    ResetRank();
    ResetSymbol();
    ResetInfoLabels();
    ResetDemoteCount();
}

void JQ_PlunderResultItemCtrl::ResetRank()
{
    if (!m_vDATA) {
        return;
    }
    // All rank widgets are hidden first, so a row filled again does not keep marks of its former
    // rank. Rank 2 then shows only the icon rank_2, rank 5 only the label with 5, and rank 1 the
    // icon rank_1 with the reward.
    ShowWidget(m_vRankTop3Icon, false);
    ShowWidget(m_vRankLessThan3Label, false);
    if (m_vTop1RewardIcon) {
        m_vTop1RewardIcon->SetActive(false);
    }
    const int iRank = m_vDATA->a_iRanking();
    // Rank 0 is shown as a dash in the same label that carries ranks from 4 up.
    if (iRank == 0) {
        ShowWidget(m_vRankLessThan3Label, true);
        ResetFormatKEY(m_vRankLessThan3Label, "text_key_ui_format_val", {"-"});
        return;
    }
    if (iRank > 3) {
        ShowWidget(m_vRankLessThan3Label, true);
        ResetFormatKEY(m_vRankLessThan3Label, "text_key_ui_format_val", {iRank});
        return;
    }
    // Negative ranks end here with everything hidden, so the sprite name below is built only from
    // 1, 2 or 3.
    if (iRank < 1) {
        return;
    }
    if (m_vRankTop3Icon) {
        m_vRankTop3Icon->GetObject()->SetActive(true);
        m_vRankTop3Icon->SetSpriteName("rank_" + std::to_string(iRank));
    }
    if (iRank != 1) {
        return;
    }
    if (m_vTop1RewardIcon) {
        m_vTop1RewardIcon->SetActive(true);
    }
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto it = dicBasic.find(JQ_GuildTerritoryBasicType::DailyPlunderReward);
    // The reward comes from the chart data, not from the ranking entry; a chart without it gives a
    // dash.
    if (it != dicBasic.end()) {
        ResetFormatKEY(m_vTop1RewardValue, "text_key_ui_format_val", {it->second});
    } else {
        ResetFormatKEY(m_vTop1RewardValue, "text_key_ui_format_val", {"-"});
    }
}

void JQ_PlunderResultItemCtrl::ResetSymbol()
{
    if (!m_vDATA) {
        return;
    }
    JQ_UIBase::ResetGuildSymbol(m_vDATA->a_iGuildSymbol(), At(m_vSymbol, 0), At(m_vSymbol, 1));
    ResetFormatKEY(m_vGuildLevel, "text_key_ui_format_val", {m_vDATA->a_iGuildLevel()});
}

void JQ_PlunderResultItemCtrl::ResetInfoLabels()
{
    if (!m_vDATA) {
        return;
    }
    ResetFormatKEY(m_vGuildName, "text_key_ui_format_val", {m_vDATA->a_strGuildName()});
    ResetFormatKEY(m_vDailyPlunderPoint, "text_key_ui_format_wealth", {m_vDATA->a_iPlunderPoint()});
}

void JQ_PlunderResultItemCtrl::ResetDemoteCount()
{
    if (!m_vDATA) {
        return;
    }
    // Capped by the number of marks the row has: a value of 7 with 5 marks lights 5, a value of 2
    // lights the first two.
    const std::size_t iCount = std::min<std::size_t>(m_vDATA->a_btDemote(), m_vDemoteCount.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        if (m_vDemoteCount[i]) {
            m_vDemoteCount[i]->SetActive(true);
        }
    }
}

void JQ_PlunderResultItemCtrl::OnGuildDetailInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vDATA || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_SEARCH(
        m_vDATA->a_strGuildName(), ENGINE_CALLBACK(SelfAs<JQ_PlunderResultItemCtrl>(),
                                                   JQ_PlunderResultItemCtrl, OnGuildDetailInfoResponse)));
}

void JQ_PlunderResultItemCtrl::OnGuildDetailInfoResponse(Shared<JQ_GuildListDATA> vSearchGuildDATA)
{
    // The screen is looked up when the reply arrives, not when the button was pressed, so a player
    // who has left the hub meanwhile gets no popup. A null search result is dropped the same way.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vSearchGuildDATA || !vUI || !vUI.As<JQ_SquareUI>()) {
        return;
    }
    const auto& vWarPopup = vUI->a_vGuildWarPopupCTRL();
    // The popup is reached through the war result window, so nothing opens if that window is gone
    // by now.
    auto vInfo = vWarPopup ? vWarPopup->a_vGuildInfoCTRL() : nullptr;
    if (!vInfo) {
        return;
    }
    vInfo->GetObject()->SetActive(true);
    vInfo->ResetCTRL(std::move(vSearchGuildDATA));
}
