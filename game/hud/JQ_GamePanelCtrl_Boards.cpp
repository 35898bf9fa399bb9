/*
 * Writes the party's damage figures, the plunder and guild core displays and the player-list
 * notices into widgets the panel already holds. Damage reports come in by member serial number;
 * the member's place in m_vPartyMemberNo is the row used in the damage labels, sliders and stored
 * figures alike, so these lists must stay in the same order. One report recalculates the shares of
 * the whole party through WholeShares. The plunder calls write straight to labels looked up by
 * kind, while player notices are passed on to the list that suits the stage type.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hub/JQ_SubjugatePlayerListCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/inventory/JQ_ReinforceGainListCtrl.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/social/JQ_ChatPreViewCtrl.h"
#include "game/ui/JQ_UIBase.h"

// ---- Damage board and points ----

void JQ_GamePanelCtrl::UpdateDamageUI(std::int64_t lDamge, std::int64_t lSerialNo)
{
    // A serial number outside the party list is ignored, so a late or foreign report changes
    // nothing on the board.
    const auto found = std::find(m_vPartyMemberNo.begin(), m_vPartyMemberNo.end(), lSerialNo);
    if (found == m_vPartyMemberNo.end()) {
        return;
    }
    const int iIndex = static_cast<int>(found - m_vPartyMemberNo.begin());
    if (auto vLabel = hud::At(m_vDamageCalcLabel, iIndex)) {
        // From 1000 up the figure is cut to whole thousands by integer division: 12999 is passed
        // to the format as 12, while 999 is shown in full.
        if (lDamge < 1000) {
            vLabel->SetText(std::to_string(lDamge));
        } else {
            ResetFormatKEY(vLabel, "text_key_format_damge_unit", {lDamge / 1000});
        }
    }
    // Shares are kept for three places only. A member further down the list still gets its damage
    // figure above, but no percent or slider.
    if (iIndex >= static_cast<int>(m_lRaidDamage.size())) {
        return;
    }
    // The board tells shares of the party's damage: every member's moves with each blow.
    m_lRaidDamage[static_cast<std::size_t>(iIndex)] = std::max<std::int64_t>(0, lDamge);
    // The stored figure is overwritten, not added to, so lDamge must be the member's running total
    // and not a single blow.
    const auto vPercents = WholeShares(m_lRaidDamage);
    const std::size_t iMembers = std::min(m_vPartyMemberNo.size(), vPercents.size());
    for (std::size_t j = 0; j < iMembers; ++j) {
        const int iRow = static_cast<int>(j);
        ResetFormatKEY(hud::At(m_vDamageCalcPercentLabel, iRow), "text_key_ui_format_val_rate_bracket",
                       {static_cast<float>(vPercents[j])});
        // The slider and the contribution are taken from the rounded percent, not from the raw
        // damage, so they agree with the label: 56 percent gives 0.56.
        const float fShare = static_cast<float>(vPercents[j]) / 100.0f;
        m_fRaidContribution[j] = fShare;
        if (auto vSlider = hud::At(m_vDamageSlider, iRow)) {
            vSlider->SetValue(fShare);
        }
    }
}

// Rounds every share down, then hands out the points still missing from 100. Damage of 500, 300
// and 100 gives 55, 33 and 11 with remainders 500, 300 and 100; the one missing point goes to the
// first member, making 56, 33 and 11.
std::array<int, 3> JQ_GamePanelCtrl::WholeShares(const std::array<std::int64_t, 3>& vDamage)
{
    std::array<int, 3> vPercents{};
    std::int64_t lTotal = 0;
    for (const std::int64_t lDamage : vDamage) {
        lTotal += std::max<std::int64_t>(0, lDamage);
    }
    // With no damage at all every share stays 0, and the divisions below never see a zero total.
    if (lTotal <= 0) {
        return vPercents;
    }
    std::array<std::int64_t, 3> vRemainders{};
    int iLeft = 100;
    for (std::size_t i = 0; i < vDamage.size(); ++i) {
        const std::int64_t lScaled = std::max<std::int64_t>(0, vDamage[i]) * 100;
        vPercents[i] = static_cast<int>(lScaled / lTotal);
        vRemainders[i] = lScaled % lTotal;
        iLeft -= vPercents[i];
    }
    // Three shares rounded down can fall short by two points at most. Damage of 1, 1 and 4 gives
    // 16, 16 and 66 with equal remainders, so the two points go to the first two members: 17, 17
    // and 66.
    for (; iLeft > 0; --iLeft) {
        std::size_t iBest = 0;
        for (std::size_t i = 1; i < vRemainders.size(); ++i) {
            if (vRemainders[i] > vRemainders[iBest]) {
                iBest = i;
            }
        }
        ++vPercents[iBest];
        // Real remainders are never negative, so -1 keeps a member from getting a second point.
        vRemainders[iBest] = -1;
    }
    return vPercents;
}

void JQ_GamePanelCtrl::ShowDamageLabel(bool bActive)
{
    for (const auto* pLabels : {&m_vDamageCalcLabel, &m_vDamageCalcPercentLabel, &m_vDamageCalcTitleLabel}) {
        for (const auto& vLabel : *pLabels) {
            SetActive(vLabel, bActive);
        }
    }
}

void JQ_GamePanelCtrl::ShowDamageSlider(bool bActive)
{
    for (const auto& vSlider : m_vDamageSlider) {
        SetActive(vSlider, bActive);
    }
}

void JQ_GamePanelCtrl::ShowPlayerPointLabel(bool bActive)
{
    SetActive(m_vPlayerPointLabel, bActive);
}

void JQ_GamePanelCtrl::UpdateTerritoryPlayerPoint()
{
    if (auto vChar = hud::CurrentChar()) {
        ResetFormatKEY(m_vPlayerPointLabel, "text_key_ui_format_territory_point",
                       {vChar->a_lTerritoryPoint()});
    }
}

// ---- Plunder and guild ----

void JQ_GamePanelCtrl::ResetPlunderScoreboard(int iGuildRank, int iGuildPoint)
{
    auto vBoard = GetPlunderSprite(JQ_PlunderSprite::plunder_point_board);
    if (vBoard && !vBoard->GetObject()->IsActiveSelf()) {
        vBoard->GetObject()->SetActive(true);
    }
    ResetFormatKEY(GetPlunderLabel(JQ_PlunderLabel::guild_plunder_point), "text_key_ui_format_val",
                   {iGuildPoint});
    // Rank 0 is shown as a dash instead of a number.
    ResetFormatKEY(GetPlunderLabel(JQ_PlunderLabel::guild_plunder_rank), "text_key_format_ranking",
                   {iGuildRank == 0 ? std::string("-") : std::to_string(iGuildRank)});
    auto vAccount = hud::Account();
    if (auto vPersonal = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr) {
        ResetFormatKEY(GetPlunderLabel(JQ_PlunderLabel::my_key_point), "text_key_ui_format_val",
                       {vPersonal->a_iPlunderPoint()});
    }
}

// The sign of iSecond picks the label and its size gives the time: 125 shows 02:05 on the enable
// label, -75 shows 01:15 on the disable label. Minutes do not roll over into hours, so 3700 shows
// 61:40.
void JQ_GamePanelCtrl::ResetCoreTimer(int iSecond)
{
    auto vCore = GetPlunderSprite(JQ_PlunderSprite::plunder_guild_core);
    if (vCore && !vCore->GetObject()->IsActiveInHierarchy()) {
        vCore->GetObject()->SetActive(true);
    }
    auto vEnable = GetPlunderLabel(JQ_PlunderLabel::guild_core_enable);
    auto vDisable = GetPlunderLabel(JQ_PlunderLabel::guild_core_disable);
    SetActive(vEnable, iSecond >= 0);
    SetActive(vDisable, iSecond < 0);
    // Widened to 64 bits first, because the lowest int has no positive counterpart in int.
    const std::int64_t lSeconds = std::llabs(static_cast<std::int64_t>(iSecond));
    if (auto vShown = iSecond >= 0 ? vEnable : vDisable) {
        vShown->SetText(engine::Format("{0:00}:{1:00}", lSeconds / 60, lSeconds % 60));
    }
    if (iSecond < 1) {
        return;
    }
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto found = dicBasic.find(JQ_GuildTerritoryBasicType::GuildCoreAlivePointTime);
    // A missing chart entry, or a value that truncates to 0, gives 0 and ends the method before
    // the remainder below would divide by zero.
    const int iPeriod = found == dicBasic.end() ? 0 : engine::TruncToInt(found->second);
    // Without a period there is no count to the next point.
    if (iPeriod == 0) {
        return;
    }
    if (auto vAlive = GetPlunderLabel(JQ_PlunderLabel::guild_core_alive_point_time)) {
        // With a period of 30, 95 seconds shows 25. On an exact multiple such as 90 it shows the
        // full 30, never 0.
        vAlive->SetText(std::to_string(iPeriod - (iSecond % iPeriod)));
    }
}

void JQ_GamePanelCtrl::UpdatePlunderShortCut()
{
    if (m_vChatPreView) {
        m_vChatPreView->UpdatePlunderShortCut();
    }
}

void JQ_GamePanelCtrl::OnPlunderOutlune(bool bActive)
{
    if (m_vChatPreView) {
        m_vChatPreView->OnPlunderOutline(bActive);
    }
}

void JQ_GamePanelCtrl::ResetReinforceChest(int iIndex, bool bActive)
{
    SetActive(hud::At(m_vReinforceChest, iIndex), bActive);
}

void JQ_GamePanelCtrl::OnClickReinforceChest()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    auto vPopup = vUI->AddDynamicUI("Prefabs/UI/Common/popup_reinforce_gain_list", vUI->a_vPopupUIs());
    if (!vPopup) {
        return;
    }
    // A popup without the list component is destroyed again, so it does not stay open with nothing
    // to drive it.
    auto vList = vPopup->GetComponent<JQ_ReinforceGainListCtrl>();
    if (!vList) {
        vUI->DestroyUI(vPopup);
        return;
    }
    vUI->a_vReinforceGainListCtrl(vList);
    // Reached only once the list is open; each early return above leaves chest object 1 as it was.
    ResetReinforceChest(1, false);
}

// ---- Player lists ----

void JQ_GamePanelCtrl::Notify(JQ_NotifyType eTYPE, std::int64_t lUnitID)
{
    if (!m_vStageData) {
        return;
    }
    Ref<JQ_PlayerListCtrl> vList;
    // Plunder shares the battlefield list. The two list controls are handled through their common
    // base, so one Notify call below serves both.
    switch (m_vStageData->a_eType()) {
    case JQ_StageType::subjugate:
        vList = m_vSubjugatePlayerListCtrl;
        break;
    case JQ_StageType::battlefield:
    case JQ_StageType::plunder:
        vList = m_vBattlefieldPlayerListCtrl;
        break;
    case JQ_StageType::realtimeraid:
        // No list follows this party: a member who left takes its slot and board row
        // with it, and the others keep their places.
        if (eTYPE == JQ_NotifyType::Quit) {
            ShowPartyMember(lUnitID, false);
        }
        return;
    default:
        return;
    }
    if (vList) {
        vList->Notify(eTYPE, lUnitID);
    }
}

void JQ_GamePanelCtrl::OnOpenBattleFieldPlayerList()
{
    if (m_vBattlefieldPlayerListCtrl) {
        m_vBattlefieldPlayerListCtrl->ResetBattlefieldPlayerList();
    }
}

void JQ_GamePanelCtrl::OnOpenSubjugatePlayerList(Ref<engine::TouchCollider> vBackCollider)
{
    // The caller may pass no collider; the list is refreshed either way.
    if (vBackCollider) {
        vBackCollider->SetEnabled(true);
    }
    if (m_vSubjugatePlayerListCtrl) {
        m_vSubjugatePlayerListCtrl->ResetSubjugatePlayerList();
    }
}
