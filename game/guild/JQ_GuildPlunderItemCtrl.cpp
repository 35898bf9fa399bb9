/*
 * Draws one opponent row of the plunder popup and passes its button presses on. One of the two
 * ResetItem overloads must run first, since it sets the number by which the popup later matches
 * live counters to the row. ResetAddINFO then brings the counters and restarts the core timer, a
 * routine that runs until it is stopped. A start press records this row as the popup's selection
 * and goes to attack or defence, depending on whether the number is the player's own.
 */
#include "game/guild/JQ_GuildPlunderItemCtrl.h"

#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"
#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildPlunderItemCtrl, FIELD(m_vBronzeInGameMemberUIPos), FIELD(m_vBronzeGuildCoreUIPos),
                FIELD(m_vLabel), FIELD(m_vSprite), FIELD(m_vGameObj), FIELD(m_vColor), METHOD(OnButtonStart),
                METHOD(OnButtonInformation))

namespace {

// An object left unassigned in the layout is passed over, so the callers need no test of their
// own.
void Show(const Ref<engine::Object>& vObj, bool bShow)
{
    if (vObj) {
        vObj->SetActive(bShow);
    }
}

// Widgets are shown and hidden through the object that carries them, not through the widget
// itself.
template <class T> void ShowWidget(const Ref<T>& vWidget, bool bShow)
{
    if (vWidget) {
        vWidget->GetObject()->SetActive(bShow);
    }
}

} // namespace

Ref<engine::Label> JQ_GuildPlunderItemCtrl::GetLabel(JQ_Label eKey) const
{
    return At(m_vLabel, eKey);
}

Ref<engine::Sprite> JQ_GuildPlunderItemCtrl::GetSprite(JQ_Sprite eKey) const
{
    return At(m_vSprite, eKey);
}

Ref<engine::Object> JQ_GuildPlunderItemCtrl::GetGameObj(JQ_GameObj eKey) const
{
    return At(m_vGameObj, eKey);
}

glm::vec4 JQ_GuildPlunderItemCtrl::GetColor(JQ_Color eKey) const
{
    const auto iIndex = static_cast<std::size_t>(eKey);
    // The colour list is filled in the layout and may be shorter than the enum, hence the bounds
    // test.
    return iIndex < m_vColor.size() ? m_vColor[iIndex] : glm::vec4(0.0f);
}

void JQ_GuildPlunderItemCtrl::ResetItem(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vList,
                                        int iTeamNumber)
{
    // Both tests come before any change, so a rejected call leaves the row as it was.
    if (vList.empty() || iTeamNumber == 0) {
        return;
    }
    // Only the team's list is stored. The single-guild record stays unset, which is why the popup
    // has to cope with a row that has no guild name.
    m_vGuildPlunderDailyRankDATAs = std::move(vList);
    // For a Bronze row this field holds the team number, for a Master row the guild number.
    // Counters and start requests use it the same way in both cases.
    m_iGuildNo = iTeamNumber;
    if (auto vMembers = GetLabel(JQ_Label::in_game_member)) {
        vMembers->GetObject()->SetActive(true);
        // The member label and, below, the core icon move to their Bronze places. The Master
        // overload does not move them, so there they keep the layout's positions.
        vMembers->GetObject()->SetLocalPosition(m_vBronzeInGameMemberUIPos);
    }
    auto vTeam = GetLabel(JQ_Label::bronze_team);
    ShowWidget(vTeam, true);
    // Teams count from 0 inside the code and from 1 on screen, so team 0 is shown as 1.
    ResetFormatKEY(vTeam, "text_key_format_team", {JQ_Guild::GetTeam(iTeamNumber) + 1});
    Show(GetGameObj(JQ_GameObj::btn_information), true);
    if (auto vInfoLabel = GetLabel(JQ_Label::btn_guild_info_label)) {
        ResetLocalizeKEY(vInfoLabel->GetObject()->GetOrAddComponent<engine::Localize>(),
                         "text_key_ui_team_information");
    }
    if (auto vCore = GetSprite(JQ_Sprite::guild_core_icon)) {
        vCore->GetObject()->SetLocalPosition(m_vBronzeGuildCoreUIPos);
    }
    ResetStartButtons();
}

void JQ_GuildPlunderItemCtrl::ResetItem(Shared<JQ_GuildPlunderDailyRankData> vData)
{
    if (!vData) {
        return;
    }
    m_vGuildPlunderDailyRankData = std::move(vData);
    const auto& vRow = m_vGuildPlunderDailyRankData;
    // Must be set before ResetAttackCost and ResetStartButtons, which both compare it.
    m_iGuildNo = vRow->a_iGuildNo();
    auto vRanking = GetLabel(JQ_Label::guild_ranking);
    ShowWidget(vRanking, true);
    ResetFormatKEY(vRanking, "text_key_ui_format_ranking", {vRow->a_iLeagueRank()});
    auto vLevel = GetLabel(JQ_Label::guild_level);
    ShowWidget(vLevel, true);
    ResetFormatKEY(vLevel, "text_key_ui_format_val", {vRow->a_iLevel()});
    auto vMark = GetSprite(JQ_Sprite::guild_mark);
    auto vFrame = GetSprite(JQ_Sprite::guild_frame);
    ShowWidget(vMark, true);
    ShowWidget(vFrame, true);
    JQ_UIBase::ResetGuildSymbol(vRow->a_iSymbol(), vMark, vFrame);
    auto vName = GetLabel(JQ_Label::guild_name);
    ShowWidget(vName, true);
    ResetFormatKEY(vName, "text_key_ui_format_val", {vRow->a_strGuildName()});
    auto vPoint = GetLabel(JQ_Label::plunder_point);
    ShowWidget(vPoint, true);
    ResetFormatKEY(vPoint, "text_key_ui_exchange_ratio",
                   {engine::Localization::Get("text_key_ui_plunder_point"), vRow->a_iPoint()});
    ShowWidget(GetLabel(JQ_Label::in_game_member), true);
    const std::size_t iDemote = vRow->a_btDemote();
    const JQ_GameObj vMarks[] = {JQ_GameObj::demote_count_1, JQ_GameObj::demote_count_2,
                                 JQ_GameObj::demote_count_3};
    // A count of 2 lights the first two marks, and a count of 5 lights all three because the loop
    // ends with the array. Marks are only switched on here, never off.
    for (std::size_t i = 0; i < std::size(vMarks) && i < iDemote; ++i) {
        Show(GetGameObj(vMarks[i]), true);
    }
    ResetAttackCost();
    ResetStartButtons();
}

// An attack spends plunder keys, the defence of the own guild none: the price stands
// by the button that spends it.
void JQ_GuildPlunderItemCtrl::ResetAttackCost()
{
    auto vCost = GetGameObj(JQ_GameObj::attack_cost);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    auto vKey = JQ_ResourceData::GetData(JQ_ResourceType::Plunder_key);
    // Without guild data the row cannot be the player's own, so it counts as an attack.
    const bool bAttack = !vGuild || m_iGuildNo != vGuild->a_iMyGuildOrTeamNumber();
    // Visibility is settled before the early return, so the price is hidden rather than left
    // showing when its resource record is missing.
    Show(vCost, bAttack && vKey);
    if (!vCost || !vKey) {
        return;
    }
    if (auto vLabel = vCost->GetComponentInChildren<engine::Label>(true)) {
        ResetFormatKEY(vLabel, "text_key_ui_format_magnification_val", {vKey->a_iCostCount()});
    }
}

// Inside a plunder stage the opponent being fought cannot be started again.
void JQ_GuildPlunderItemCtrl::ResetStartButtons()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vPlay = vUI ? vUI.As<JQ_PlayUI>() : nullptr;
    const auto& vStageDB = vPlay ? vPlay->a_vStageDB() : nullptr;
    const auto& vRow = vStageDB ? vStageDB->a_vStageData() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The account's plunder number is the one stored at the last start request. Rows that do not
    // match it return with their buttons untouched.
    if (!vRow || vRow->a_eType() != JQ_StageType::plunder || !vAccount ||
        vAccount->a_lPlunderGuildID() != m_iGuildNo) {
        return;
    }
    Show(GetGameObj(JQ_GameObj::btn_start_enable), false);
    Show(GetGameObj(JQ_GameObj::btn_start_disable), true);
}

void JQ_GuildPlunderItemCtrl::ResetAddINFO(int iAtt, int iDef, bool bAttack, int iGuildCoreSecond)
{
    ResetFormatKEY(GetLabel(JQ_Label::in_game_member), "text_key_ui_format_plunder_member_count",
                   {iAtt, iDef});
    if (auto vBackground = GetSprite(JQ_Sprite::background)) {
        vBackground->SetColor(GetColor(bAttack ? JQ_Color::active : JQ_Color::nothing));
    }
    // The previous timer has to end first, or two timers with different starting points would
    // write to the same labels. This stops the component's other routines too.
    StopAllRoutines();
    StartRoutine(CoreTimer(iGuildCoreSecond));
}

// The core counts up: below 0 it is still closed and shows the time left, from 0 on
// it is open and shows the time since.
engine::Routine JQ_GuildPlunderItemCtrl::CoreTimer(int iSecond)
{
    // Elapsed time is measured from this fixed moment instead of being added up frame by frame, so
    // slow frames cause no drift.
    const auto dtReference = engine::DateTime::Now();
    // One less than the start value, so that the first pass already writes the labels.
    int iShown = iSecond - 1;
    while (true) {
        const auto lElapsed =
            static_cast<std::int64_t>((engine::DateTime::Now() - dtReference).TotalSeconds());
        const int iNow = iSecond + static_cast<int>(lElapsed);
        // The text is rewritten only when a new second is reached. Started at -90, the closed
        // label reads 01:30, after 30 seconds 01:00, and at 90 seconds the open label takes over
        // with 00:00.
        if (iShown < iNow) {
            iShown = iNow;
            const bool bOpen = iNow >= 0;
            auto vOpen = GetLabel(JQ_Label::guild_core_time);
            auto vClosed = GetLabel(JQ_Label::guild_core_time_disable);
            ShowWidget(vOpen, bOpen);
            ShowWidget(vClosed, !bOpen);
            if (auto vShown = bOpen ? vOpen : vClosed) {
                const int iAbs = std::abs(iShown);
                // Minutes are not carried into hours: 3700 seconds read 61:40.
                vShown->SetText(engine::Format("{0:00}:{1:00}", iAbs / 60, iAbs % 60));
            }
        }
        // Hands control back until the next frame; without it the endless loop would block the
        // game.
        co_await engine::NextFrame{};
    }
}

void JQ_GuildPlunderItemCtrl::OnButtonStart()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    const auto& vPopup = vUI ? vUI->a_vPlunderMgrCTRL() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vPopup) {
        return;
    }
    // The selection must be stored before the click is passed on, because the attack path reads
    // its number and name from it, possibly only after a waiting popup.
    vPopup->a_vCurrSelectGuild(SelfAs<JQ_GuildPlunderItemCtrl>());
    if (vGuild && m_iGuildNo == vGuild->a_iMyGuildOrTeamNumber()) {
        vPopup->OnClickDefenseButton();
        return;
    }
    vPopup->OnClickStartButton();
}

void JQ_GuildPlunderItemCtrl::OnButtonInformation()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // Closes an information popup that is still registered, so that a second press replaces it
    // instead of stacking another on top.
    if (const auto& vOld = vUI->a_vGuildTeamInfoPopupCtrl()) {
        vUI->DestroyUI(vOld->GetObject());
        vUI->a_vGuildTeamInfoPopupCtrl(nullptr);
    }
    auto vObj = vUI->AddDynamicUI(m_strTeamInfoPopup, vUI->a_vPopupUIs());
    if (!vObj) {
        return;
    }
    auto vPopup = vObj->GetComponent<JQ_GuildTeamInfoPopupCtrl>();
    if (!vPopup) {
        // An object without the expected controller could not be registered or closed later, so it
        // is removed at once.
        vUI->DestroyUI(vObj);
        return;
    }
    vUI->a_vGuildTeamInfoPopupCtrl(vPopup);
    // The list comes from the Bronze overload of ResetItem, and the team is again counted from 1
    // for display.
    vPopup->Activate(m_vGuildPlunderDailyRankDATAs, JQ_Guild::GetTeam(m_iGuildNo) + 1);
}
