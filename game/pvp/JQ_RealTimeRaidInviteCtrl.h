#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RealTimeRaidInviteType.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
} // namespace engine

class JQ_FriendInfo;
class JQ_GuildMember;
class JQ_InviteUserData;

// The real-time raid room's invitation popup: friends or guild members at the raid's
// level, less those the server says cannot come, one invitation per row.
class JQ_RealTimeRaidInviteCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RealTimeRaidInviteCtrl, JQ_SimpleComp)
public:
    static constexpr const char* kRowTemplate = "Prefabs/UI/Common/ui_rtraid_invite_list_item";

    void ResetCTRL(Shared<Callback> vCloseDelegate);
    // The server's list of candidates who cannot be invited; the rest get rows.
    void SetInviteList(std::vector<std::int64_t> vUserIDs);
    void OnChangeTab(Ref<engine::Object> vTabBTN);
    void OnPopupClose();
    void OnGuildMemberListReponse(std::vector<Shared<JQ_GuildMember>> vMembers);
    void OnFriendListReponse(std::vector<Shared<JQ_FriendInfo>> vFriends);
    // Sends the invitation; the asking row goes only once it went out.
    void DoRequestInvite(std::int64_t lUserID, Ref<engine::Object> vRow);

    JQ_RealTimeRaidInviteType a_eTabType() const { return m_eTabType; }
    const std::vector<Shared<JQ_InviteUserData>>& a_vInviteUserDATAs() const { return m_vInviteUserDATAs; }

private:
    void ResetTabActive();
    engine::Routine InitList();
    void DoRequestList();
    // Keeps the candidates at the raid's level and asks the server which to leave out.
    void AddCandidate(Shared<JQ_InviteUserData> vData, std::vector<std::int64_t>& vNumbers);
    void SendCandidates(const std::vector<std::int64_t>& vNumbers);
    void ClearGrid();
    engine::Routine ResetList(Shared<JQ_InviteUserData> vData);
    engine::Routine RepositionNextFrame();
    // Says why the list is empty, when it is: everyone below the raid's level, or
    // nobody the server lets come now; hidden while rows show.
    void ShowEmptyNote();

    JQ_RealTimeRaidInviteType m_eTabType = JQ_RealTimeRaidInviteType::friend_;
    Shared<Callback> m_vCloseDelegate;
    Ref<engine::Object> m_vCurrTab;
    std::vector<Shared<JQ_InviteUserData>> m_vInviteUserDATAs;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    std::vector<Ref<engine::Object>> m_vTabBTNs;
    std::vector<Ref<engine::Object>> m_vActiveTabBTNs;
    Ref<engine::Label> m_vEmptyNote;
    // The last list answer held people, all of them below the raid's level.
    bool m_bAllBelowLevel = false;
    // The list emptied because its last row was invited, not for want of anyone.
    bool m_bAllInvited = false;
};
