/*
 * Lists friends or guild members who can be invited to a real-time raid and sends the invitations.
 * A tab change clears the list and asks the account for its people; the answer is filtered by
 * level and the remaining user numbers go to the game room session. SetInviteList then takes the
 * room's answer, drops the users it names and builds a row for each one left except the player.
 * The candidates wait in m_vInviteUserDATAs between the two answers, and two flags record why a
 * list may end up empty.
 */
#include "game/pvp/JQ_RealTimeRaidInviteCtrl.h"

#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_FRIENDINSQUARE_REQ.h"
#include "game/net/packets/CS_FRIENDINVITE_REQ.h"
#include "game/pvp/JQ_InviteUserData.h"
#include "game/pvp/JQ_RealTimeRaidInviteItemCtrl.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Null when the resource manager, the network controller or the session is absent, so callers test
// the result before sending.
Shared<JQ_Session> GameRoom()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
}

// Locks the reference first, so an object that no longer exists is skipped.
void Show(const Ref<engine::Object>& vObject, bool bShow)
{
    if (auto vLocked = vObject.TryLock()) {
        vLocked->SetActive(bShow);
    }
}

} // namespace

void JQ_RealTimeRaidInviteCtrl::ResetCTRL(Shared<Callback> vCloseDelegate)
{
    m_eTabType = JQ_RealTimeRaidInviteType::friend_;
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_vCurrTab = m_vTabBTNs.empty() ? nullptr : m_vTabBTNs.front();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vPersonal = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    if (m_vTabBTNs.size() > 1) {
        // The second tab is hidden from a player without a guild, meaning no personal guild record
        // or a guild number of 0.
        Show(m_vTabBTNs[1], vPersonal && vPersonal->a_iGuildNo() != 0);
    }
    ResetTabActive();
}

void JQ_RealTimeRaidInviteCtrl::ResetTabActive()
{
    const auto iTab = static_cast<std::size_t>(m_eTabType);
    // The tab type doubles as an index, so the active marks must stand in the order of the enum's
    // values.
    for (std::size_t i = 0; i < m_vActiveTabBTNs.size(); ++i) {
        Show(m_vActiveTabBTNs[i], i == iTab);
    }
    StartRoutine(InitList());
    DoRequestList();
}

void JQ_RealTimeRaidInviteCtrl::ClearGrid()
{
    auto vGrid = m_vGrid.TryLock();
    if (!vGrid) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        engine::Object::Destroy(vChild);
    }
}

engine::Routine JQ_RealTimeRaidInviteCtrl::InitList()
{
    ClearGrid();
    // Nothing is known of the new tab until its answer comes.
    SetActive(m_vEmptyNote, false);
    if (auto vPanel = m_vPanel.TryLock()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        vScroll->ResetPosition();
    }
    if (auto vPanel = m_vPanel.TryLock()) {
        // An attached spring is aimed at the origin too, keeping its own strength, so that its
        // target agrees with the scroll position just reset.
        if (auto vSpring = vPanel->GetObject()->GetComponent<engine::SpringPanel>()) {
            engine::SpringPanel::Begin(vPanel->GetObject(), glm::vec3(0.0f), vSpring->Strength());
        }
    }
    co_await engine::NextFrame();
}

// Both answers come back through handlers bound by name as text. Renaming OnGuildMemberListReponse
// or OnFriendListReponse means changing the strings here as well.
void JQ_RealTimeRaidInviteCtrl::DoRequestList()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    if (m_eTabType == JQ_RealTimeRaidInviteType::guild) {
        const auto& vPersonal = vAccount->a_vGuildPersonalInfo();
        const int iGuildNo = vPersonal ? vPersonal->a_iGuildNo() : 0;
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_MEMBER(
            iGuildNo, vAccount->a_lSerialNO(), 0, CreateEventDelegate(Self(), "OnGuildMemberListReponse"),
            nullptr));
        return;
    }
    if (m_eTabType == JQ_RealTimeRaidInviteType::friend_) {
        StartRoutine(
            vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, CreateEventDelegate(Self(), "OnFriendListReponse")));
    }
}

void JQ_RealTimeRaidInviteCtrl::OnChangeTab(Ref<engine::Object> vTabBTN)
{
    // A touch on the open tab ends here, which avoids clearing the list and requesting it again.
    if (!vTabBTN || vTabBTN.TryLock() == m_vCurrTab.TryLock()) {
        return;
    }
    m_vCurrTab = vTabBTN;
    const auto it =
        std::find_if(m_vTabBTNs.begin(), m_vTabBTNs.end(), [&](const Ref<engine::Object>& vEntry) {
            return vEntry.TryLock() == vTabBTN.TryLock();
        });
    if (it != m_vTabBTNs.end()) {
        // The button's position becomes the tab type, so m_vTabBTNs must also follow the enum's
        // order.
        m_eTabType = static_cast<JQ_RealTimeRaidInviteType>(it - m_vTabBTNs.begin());
    }
    ResetTabActive();
}

void JQ_RealTimeRaidInviteCtrl::AddCandidate(Shared<JQ_InviteUserData> vData,
                                             std::vector<std::int64_t>& vNumbers)
{
    // The number is read before the move, because vData is empty afterwards. The two lists serve
    // different steps: the numbers go to the room now, the data builds the rows later.
    vNumbers.push_back(vData->m_lUserID);
    m_vInviteUserDATAs.push_back(std::move(vData));
}

void JQ_RealTimeRaidInviteCtrl::OnGuildMemberListReponse(std::vector<Shared<JQ_GuildMember>> vMembers)
{
    m_vInviteUserDATAs.clear();
    std::vector<std::int64_t> vNumbers;
    const float fMinLevel = JQ_FormulaData::GetRealTimeRaidUseLimitLevel();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    bool bBelowLevel = false;
    for (const auto& vMember : vMembers) {
        auto vLevel = vMember ? JQ_LevelData::ExpToLevelData(vMember->a_lExp()) : nullptr;
        // A member whose experience matches no level row is treated like one below the limit.
        if (!vLevel || static_cast<float>(vLevel->a_iLevel()) < fMinLevel) {
            // The player is among the guild's members, but is no one to invite.
            const bool bSelf = vMember && vAccount && vMember->a_lMemberID() == vAccount->a_lSerialNO();
            bBelowLevel = bBelowLevel || (vMember && !bSelf);
            continue;
        }
        AddCandidate(Shared<JQ_InviteUserData>::Make(vMember->a_eClassID(), vLevel->a_iLevel(),
                                                     vMember->a_lMemberID(), vMember->a_strMemberName(),
                                                     vMember->a_btGameDB()),
                     vNumbers);
    }
    // The player may pass the level filter and still be no one to invite. With a limit of 30, the
    // player at 50 and two members at 10, vNumbers holds only the player, so m_bAllBelowLevel
    // becomes true.
    const bool bOnlySelf = vNumbers.size() == 1 && vAccount && vNumbers.front() == vAccount->a_lSerialNO();
    m_bAllBelowLevel = bBelowLevel && (vNumbers.empty() || bOnlySelf);
    SendCandidates(vNumbers);
}

// Works like the guild handler, but makes no exception for the player's own number: a single
// friend below the limit is enough to set bBelowLevel.
void JQ_RealTimeRaidInviteCtrl::OnFriendListReponse(std::vector<Shared<JQ_FriendInfo>> vFriends)
{
    m_vInviteUserDATAs.clear();
    std::vector<std::int64_t> vNumbers;
    const float fMinLevel = JQ_FormulaData::GetRealTimeRaidUseLimitLevel();
    bool bBelowLevel = false;
    for (const auto& vFriend : vFriends) {
        auto vLevel = vFriend ? JQ_LevelData::ExpToLevelData(vFriend->a_lExp()) : nullptr;
        if (!vLevel || static_cast<float>(vLevel->a_iLevel()) < fMinLevel) {
            bBelowLevel = bBelowLevel || static_cast<bool>(vFriend);
            continue;
        }
        AddCandidate(Shared<JQ_InviteUserData>::Make(vFriend->a_eClassType(), vLevel->a_iLevel(),
                                                     vFriend->a_lFriendAccNo(), vFriend->a_strFriendName(),
                                                     static_cast<std::uint8_t>(vFriend->a_iGameDB())),
                     vNumbers);
    }
    m_bAllBelowLevel = bBelowLevel && vNumbers.empty();
    SendCandidates(vNumbers);
}

// An empty list is sent as well. Without a room session nothing goes out.
void JQ_RealTimeRaidInviteCtrl::SendCandidates(const std::vector<std::int64_t>& vNumbers)
{
    auto vHost = GameRoom();
    if (!vHost) {
        return;
    }
    CS_FRIENDINSQUARE_REQ vMSG;
    vMSG.lstFriend = vNumbers;
    vMSG.Send(*vHost);
}

void JQ_RealTimeRaidInviteCtrl::SetInviteList(std::vector<std::int64_t> vUserIDs)
{
    // Users named in the answer are removed: candidates 11, 12 and 13 with an answer of 12 leave
    // 11 and 13.
    std::erase_if(m_vInviteUserDATAs, [&](const Shared<JQ_InviteUserData>& vData) {
        return !vData || std::find(vUserIDs.begin(), vUserIDs.end(), vData->m_lUserID) != vUserIDs.end();
    });
    // Each answer lists the whole tab: rows of an earlier answer go first.
    m_bAllInvited = false;
    ClearGrid();
    for (const auto& vData : m_vInviteUserDATAs) {
        StartRoutine(ResetList(vData));
    }
    if (auto vGrid = m_vGrid.TryLock()) {
        vGrid->RepositionLater();
    }
    ShowEmptyNote();
}

void JQ_RealTimeRaidInviteCtrl::ShowEmptyNote()
{
    auto vGrid = m_vGrid.TryLock();
    // Judged by the grid's rows, not by m_vInviteUserDATAs, which can still hold the player or
    // someone already invited. A missing grid counts as empty.
    const bool bEmpty = !vGrid || vGrid->GetObject()->Children().empty();
    SetActive(m_vEmptyNote, bEmpty);
    if (!bEmpty) {
        return;
    }
    // The order matters when both flags could apply: a sent invitation explains the empty list
    // before the level limit does.
    if (m_bAllInvited) {
        ResetFormatKEY(m_vEmptyNote, "text_key_ui_rtraid_invite_all_sent", {});
    } else if (m_bAllBelowLevel) {
        const auto iLevel = static_cast<std::int64_t>(JQ_FormulaData::GetRealTimeRaidUseLimitLevel());
        ResetFormatKEY(m_vEmptyNote, "text_key_ui_rtraid_invite_low_level", {iLevel});
    } else {
        ResetFormatKEY(m_vEmptyNote, "text_key_ui_rtraid_invite_empty", {});
    }
}

engine::Routine JQ_RealTimeRaidInviteCtrl::ResetList(Shared<JQ_InviteUserData> vData)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vGrid = m_vGrid.TryLock();
    // The player's own entry is dropped here, after having passed through the guild candidates.
    if (!vData || !vUI || !vGrid || (vAccount && vData->m_lUserID == vAccount->a_lSerialNO())) {
        co_return;
    }
    auto vRow = vUI->AddDynamicUI(kRowTemplate, vGrid->GetObject());
    if (!vRow) {
        co_return;
    }
    auto vItem = vRow->GetComponent<JQ_RealTimeRaidInviteItemCtrl>();
    if (!vItem) {
        // A row without the item component could not be filled or touched, so it is removed rather
        // than left blank in the grid.
        engine::Object::Destroy(vRow);
        co_return;
    }
    if (m_eTabType != JQ_RealTimeRaidInviteType::none) {
        vItem->ResetCTRL(vData, m_eTabType);
    }
    // Details are requested from the current UI, while the invitation comes back to this object
    // with the row attached, so that DoRequestInvite can remove exactly that row.
    vItem->a_DetailInfoDelegate(CreateEventDelegate(
        vUI, "RequestDetailInfo", {vData->m_lUserID, vData->m_btGameDB, vData->m_strNickName}));
    vItem->a_InviteDelegate(
        CreateEventDelegate(Self(), "DoRequestInvite", {vData->m_lUserID, Ref<engine::Object>(vRow)}));
}

void JQ_RealTimeRaidInviteCtrl::DoRequestInvite(std::int64_t lUserID, Ref<engine::Object> vRow)
{
    // A session that is not logged in would drop the invitation unsent.
    auto vHost = GameRoom();
    if (!vHost || !vHost->a_bReady()) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    CS_FRIENDINVITE_REQ vMSG;
    vMSG.lTargetID = lUserID;
    vMSG.nGroupID = vHost->a_iGroupID();
    // The current stage number travels as the map; it is 0 without a resource manager.
    vMSG.nMapID = vResMGR ? vResMGR->a_iCurrentStageID() : 0;
    vMSG.Send(*vHost);
    // One invitation a list: the row goes with it.
    if (vRow) {
        engine::Object::Destroy(vRow);
    }
    StartRoutine(RepositionNextFrame());
}

engine::Routine JQ_RealTimeRaidInviteCtrl::RepositionNextFrame()
{
    // Gives the row destroyed by DoRequestInvite a frame to leave the grid, so that neither the
    // layout nor the emptiness test counts it.
    co_await engine::NextFrame();
    if (auto vGrid = m_vGrid.TryLock()) {
        vGrid->Reposition();
    }
    // The last one invited leaves nobody on the list: say the invitation went.
    m_bAllBelowLevel = false;
    // Set after every invitation, even with rows remaining; ShowEmptyNote looks at it only once
    // the grid is empty, and SetInviteList clears it for the next list.
    m_bAllInvited = true;
    ShowEmptyNote();
}

void JQ_RealTimeRaidInviteCtrl::OnPopupClose()
{
    if (m_vCloseDelegate) {
        m_vCloseDelegate->Invoke();
    }
}
