/*
 * Runs the guild screen from entry to exit. OnStart requests the guild, and the answer calls
 * InitView, which uses ChooseView to pick the outsider or member view and its inner frame, then
 * hides the views and has ResetCurrentView show the chosen one with the popup windows handed to
 * it. The back key walks a fixed list of things that may be open, handles the first it finds and
 * leaves the scene only when none is. Scene objects are held by references that may have gone, so
 * they are locked and tested before use.
 */
#include "game/guild/JQ_GuildUI.h"

#include "engine/device/Input.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildInviteMgrCtrl.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryRewardMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"

namespace {

// The managers the back key closes, in the order it tries them.
template <class T> bool DeactivateIfActive(const Ref<T>& vCtrl)
{
    // A window that is gone and one that is already hidden both give false, which lets the chain
    // in ClosePopupManager go on to the next window.
    auto vLocked = vCtrl.TryLock();
    if (!vLocked || !vLocked->GetObject()->IsActiveSelf()) {
        return false;
    }
    vLocked->GetObject()->SetActive(false);
    return true;
}

} // namespace

// Scene creation and start.

void JQ_GuildUI::OnCreate()
{
    JQ_UIBaseEx::OnCreate();
    // The character information popup is part of the scene's own layout.
    m_vUserInformationCtrl = GetObject()->GetComponentInChildren<JQ_UserInformationCtrl>(true);
    auto vResMGR = JQ_ResMGR::a_inst();
    if (auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr) {
        vNetwork->ResetMapID(0);
    }
    if (vResMGR) {
        vResMGR->a_iCurrentStageID(0);
    }
    // Only the two war states choose an event; in other states the control keeps its own, yet it
    // is still registered with the current screen below.
    if (auto vHottime = m_vHottimeCtrl.TryLock()) {
        switch (JQ_AccountCtrl::a_eWarState()) {
        case JQ_GuildWarState::Plunder:
            vHottime->ResetEvent(JQ_StageType::plunder, false);
            break;
        case JQ_GuildWarState::Territory:
            vHottime->ResetEvent(JQ_StageType::territory, false);
            break;
        default:
            break;
        }
        if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
            vCurrent->AddHotTimeCtrl(m_vHottimeCtrl);
        }
    }
}

void JQ_GuildUI::OnStart()
{
    JQ_UIBaseEx::OnStart();
    auto vResMGR = JQ_ResMGR::a_inst();
    // The explanation page opens by itself only while its flag is unset. The flag is then set and
    // saved, so later entries skip the page.
    if (vResMGR && !vResMGR->a_CheckGuildExplanation()) {
        LinkGuild_URL();
        vResMGR->a_CheckGuildExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Guild);
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vAccount) {
        // The old members are dropped before the guild request starts, so they cannot be mixed
        // with what it brings.
        vAccount->a_vGuildMembers().clear();
    }
    if (auto vTopMenu = m_vTopMenu.TryLock()) {
        vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
    if (vAccount) {
        // The frame kind is bound to the callback now, while InitView reads m_eShowInnerFrame
        // again when the answer arrives. The bound value selects the branch in ChooseView, and the
        // newer one can decide the frame shown.
        StartRoutine(vAccount->DoAPI_GUILD_LOAD(CreateEventDelegate(
            SelfAs<JQ_GuildUI>(), "InitView", {JQ_GuildChartDataMgr::m_eShowInnerFrame})));
    }
}

bool JQ_GuildUI::a_bWaitForNET()
{
    return false;
}

bool JQ_GuildUI::a_bUseNET()
{
    return true;
}

// The guild notice.

void JQ_GuildUI::SendCS_GUILD_REQ(JQ_GuildCSAction btAction, std::int64_t lTarget, int iValue,
                                  std::string strName)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vGuildChat = vNetwork ? vNetwork->GetHost(GROUP_TYPE::CHAT_GUILD) : nullptr;
    // With no guild chat host the notice is dropped silently; the caller gets no result to test.
    if (!vGuildChat) {
        return;
    }
    vGuildChat->SendCS_GUILD_REQ(static_cast<std::uint8_t>(btAction), lTarget, iValue, std::move(strName));
}

// Choosing the view.

JQ_GuildUI::ViewChoice JQ_GuildUI::ChooseView(JQ_GuildInnerFrameKind eInnerFrame, bool bHasGuild,
                                              JQ_GuildInnerFrameKind eShowInnerFrame)
{
    using Kind = JQ_GuildInnerFrameKind;
    // The requested kind selects a branch and is not necessarily the frame shown. Search with a
    // guild gives the member view on Management; Ranking without a guild gives the outsider view
    // on Search; Ranking with a guild, while eShowInnerFrame is Battle, gives the member view on
    // Battle.
    switch (eInnerFrame) {
    case Kind::Search:
    case Kind::Create:
        if (bHasGuild) {
            return {true, true, Kind::Management};
        }
        return {true, false, eShowInnerFrame};
    case Kind::Management:
    case Kind::Battle:
    case Kind::Ranking:
        if (bHasGuild) {
            return {true, true, eShowInnerFrame};
        }
        return {true, false, Kind::Search};
    default:
        // An empty choice has bChange false, so InitView keeps the current view and its frame.
        return {};
    }
}

void JQ_GuildUI::InitView(JQ_GuildInnerFrameKind eInnerFrame)
{
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->ChoiceTutorial(JQ_TutorialTYPE::Prepare_Guild);
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const bool bHasGuild = vAccount && vAccount->a_vGuild();
    const auto vChoice = ChooseView(eInnerFrame, bHasGuild, JQ_GuildChartDataMgr::m_eShowInnerFrame);
    if (vChoice.bChange) {
        const std::size_t iView = vChoice.bMemberView ? 1 : 0;
        // Index 0 is the view for players without a guild, index 1 the members' view. If the
        // layout lacks that entry the current view becomes null, and no view is shown after the
        // loop below.
        m_vCurrView = iView < m_vGuildBaseViews.size() ? m_vGuildBaseViews[iView] : nullptr;
        if (auto vView = m_vCurrView.TryLock()) {
            vView->a_eInnerFrame(vChoice.eKind);
        }
    }
    // All views are hidden before ResetCurrentView activates the chosen one; in the opposite order
    // this loop would hide it again.
    for (const auto& vView : m_vGuildBaseViews) {
        if (auto vLocked = vView.TryLock()) {
            vLocked->GetObject()->SetActive(false);
        }
    }
    ResetCurrentView();
}

void JQ_GuildUI::ResetCurrentView()
{
    auto vView = m_vCurrView.TryLock();
    if (!vView) {
        return;
    }
    vView->GetObject()->SetActive(true);
    vView->ResetView(m_vGuildSignupRequestMgrCtrl, m_vGuildSettingMgrCTRL, m_vGuildSkillMgrCTRL,
                     m_vGuildInviteMgrCTRL, m_vGuildMemberMgrCTRL, m_vGuildTerritoryRewardCTRL,
                     m_vGuildTerritoryInviteCTRL, m_vGuildTerritoryTargetSettingCTRL,
                     m_vGuildTerritoryMemberPopupCtrl);
}

void JQ_GuildUI::UpdateGuildUI()
{
    // Only the battle frame is redrawn on this update; with another frame open the call does
    // nothing.
    auto vView = m_vCurrView.TryLock();
    if (!vView || vView->a_eInnerFrame() != JQ_GuildInnerFrameKind::Battle) {
        return;
    }
    if (auto vFrame = vView->a_vCurrInnerFrame().TryLock()) {
        vFrame->ResetInnerFrame(m_vCurrView);
    }
}

// The back key.

void JQ_GuildUI::OnTouchBackButton()
{
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    // While a tutorial control exists the key is refused and used up here, so nothing below can
    // close or leave.
    if (vTutorialMGR && vTutorialMGR->a_vTutorialCTRL()) {
        vTutorialMGR->DenyBackButton(nullptr);
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        // The key ends here whatever CheckShowPopup does, so a shop result keeps the player in the
        // scene.
        vShopResult->CheckShowPopup();
        return;
    }
    if (m_vWebViewCtrl) {
        CloseWebViewUI();
        return;
    }
    if (CloseTopPopupOnBack(true)) {
        return;
    }
    // An open chat takes the back key only while the popup layer holds something.
    if (auto vPopups = m_vPopupUIs.TryLock(); vPopups && !vPopups->Children().empty() && m_vChattingCTRL) {
        CloseChattingCTRL();
        return;
    }
    if (ClosePopupManager()) {
        return;
    }
    // The character information closes through its normal ending, which sets the menu type back to
    // Guild. That is why the next press gets past this test.
    if (auto vTopMenu = m_vTopMenu.TryLock();
        vTopMenu && vTopMenu->a_eMenuType() == JQ_MenuStyle::GuildUserInfo) {
        DoUserInfomationEnd();
        return;
    }
    if (CloseInfoPopups()) {
        return;
    }
    // The remembered back scene: the previous scene is the guild itself once a
    // territory battle entered from here has brought the player back.
    if (auto vLoader = m_vBackLoader.TryLock()) {
        vLoader->GoBACK();
    }
}

bool JQ_GuildUI::ClosePopupManager()
{
    // The chain stops at the first window it hides, so one call closes at most one. With the
    // settings and skill windows both open, the first call hides the settings and the second the
    // skills.
    return DeactivateIfActive(m_vGuildSignupRequestMgrCtrl) || DeactivateIfActive(m_vGuildSettingMgrCTRL) ||
           DeactivateIfActive(m_vGuildSkillMgrCTRL) || DeactivateIfActive(m_vGuildInviteMgrCTRL) ||
           DeactivateIfActive(m_vGuildMemberMgrCTRL) || DeactivateIfActive(m_vGuildTerritoryRewardCTRL) ||
           DeactivateIfActive(m_vGuildTerritoryInviteCTRL) ||
           DeactivateIfActive(m_vGuildTerritoryTargetSettingCTRL) ||
           DeactivateIfActive(m_vGuildTerritoryMemberPopupCtrl);
}

bool JQ_GuildUI::CloseInfoPopups()
{
    // A popup its own close button hid is no longer open: the key goes on past it.
    const auto IsOpen = [](const auto& vCtrl) {
        auto vLocked = vCtrl.TryLock();
        return vLocked && vLocked->GetObject()->IsActiveSelf();
    };
    // These popups go through CloseFeaturePopup rather than just being hidden, again at most one
    // for each call.
    if (IsOpen(m_vGuildInfoCTRL)) {
        CloseFeaturePopup(m_vGuildInfoCTRL);
        return true;
    }
    if (IsOpen(m_vGuildTeamInfoPopupCtrl)) {
        CloseFeaturePopup(m_vGuildTeamInfoPopupCtrl);
        return true;
    }
    if (IsOpen(m_vGuildWarStatePopupCtrl)) {
        CloseFeaturePopup(m_vGuildWarStatePopupCtrl);
        return true;
    }
    return false;
}

// Menus, explanation, chat.

void JQ_GuildUI::HideMenu(bool bActive)
{
    for (const auto& vMenu : m_vHideMenu) {
        if (auto vLocked = vMenu.TryLock()) {
            vLocked->SetActive(!bActive);
        }
    }
    if (auto vMission = m_vMissionCTRL.TryLock()) {
        vMission->GetObject()->SetActive(!bActive);
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vLetterBox->GetObject()->SetActive(!bActive);
    }
}

void JQ_GuildUI::LinkGuild_URL()
{
    // The address is itself a localized text, so each language can lead to its own page.
    OpenURL(engine::Localization::Get(m_strInfoKEY), {});
}

void JQ_GuildUI::OnNewChattingMsgNotify()
{
    auto vMark = m_vChatNewMsgNotify.TryLock();
    // An open chat needs no mark, and a mark already lit is left alone.
    if (m_vChattingCTRL || !vMark || vMark->IsActiveSelf()) {
        return;
    }
    vMark->SetActive(true);
}

// The empty body is still needed: the class description lists this method among those called by
// name.
void JQ_GuildUI::OnChangeGroupAck() {}
