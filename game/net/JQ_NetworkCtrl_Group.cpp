// Group changes, redirections of the game room and friends' invitations.

#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_CHANGEGROUP_ACK.h"
#include "game/net/packets/CS_FRIENDINVITE_ACK.h"
#include "game/net/packets/CS_PLUNDER_ACK.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_RAIDHOST_ACK.h"
#include "game/net/packets/CS_RAIDSTART_ACK.h"
#include "game/net/packets/CS_RTDUEL_ANSWER_ACK.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Map ids of these packets: the hub, the two real-time raid rooms, then stages.
constexpr int kHubMap = 0;
// Raid room ids are 1 and 2, and kFirstStageMap follows directly, so an id from 1 up is either a
// raid or a stage. The tests below rely on the two ranges neither overlapping nor leaving a gap.
constexpr int kLastRaidRoomMap = 2;
constexpr int kFirstStageMap = 3;

// Compares the class object itself by address, so a screen of a class derived from T does not
// match. A reference that cannot be locked gives false.
template <class T> bool IsExactly(const Ref<JQ_UIBase>& vUI)
{
    auto vScreen = vUI.TryLock();
    return vScreen && &vScreen->GetClass() == &T::StaticClass();
}

// With no screen on show the text is dropped. The button has no delegate, so pressing it starts no
// further step here.
void TimedNotice(const std::string& strText)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, strText, {"text_key_ui_ok"}, {{}}, true);
    }
}

} // namespace

// Works on the game room host, whichever session delivered the answer. Without such a host nothing
// is changed, and the callers go on regardless.
void JQ_NetworkCtrl::RetargetGameRoom(int nGroup, int nMapID, std::string strIP, int nPort)
{
    auto vHost = GetHost(GROUP_TYPE::GAME_ROOM);
    if (!vHost) {
        return;
    }
    // Group, map and address are in place before SetErrorSelf gives up the socket, so the
    // connection made afterwards finds the new target.
    vHost->a_iGroupID(nGroup);
    vHost->a_iMapID(nMapID);
    vHost->SetConnectionInfo(std::move(strIP), nPort);
    // The close of the current socket is planned: the scene that follows connects anew.
    vHost->SetErrorSelf();
}

// Stores the new group in the session concerned, lets the chat or the screen react, and last of
// all renews the connection if the answer names a new server.
void JQ_NetworkCtrl::OnCS_CHANGEGROUP_ACK(Shared<JQ_Session> vHOST, Shared<CS_CHANGEGROUP_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    if (vMSG->btResult != 0) {
        TimedNotice(engine::Localization::Get("text_key_ui_fail_invite"));
        return;
    }
    // The answer may concern another group type than the session it came through. From here on
    // vHOST is the session of the type named in the message.
    if (vMSG->eType != vHOST->a_eType()) {
        vHOST = GetHost(vMSG->eType);
        if (!vHOST) {
            return;
        }
    }
    vHOST->a_iGroupID(vMSG->nGroup);
    vHOST->a_iMapID(vMSG->nMapID);
    // One number serves the whole controller, so the latest successful answer replaces it,
    // whatever its group type.
    m_lClientSeqNo = vMSG->lSeqNo;

    switch (vHOST->a_eType()) {
    case GROUP_TYPE::CHAT_GUILD:
        if (vMSG->nGroup == 0) {
            vHOST->ShutDown(false);
        }
        break;
    case GROUP_TYPE::CHAT_CHANNEL: {
        auto vUI = JQ_UIBase::a_vCurrentUI();
        auto vChat = vUI ? vUI->a_vChattingCTRL() : nullptr;
        // A screen without a chat control misses just the redraw; the channel's group is already
        // stored in the session.
        if (vChat) {
            vChat->ResetChannelLabel(vMSG->nGroup);
            vChat->ChangeChannelDeleteItem();
            vChat->ChangeChannelNotice(vMSG->nGroup);
        }
        break;
    }
    case GROUP_TYPE::GAME_ROOM:
        OnChangeGroupInGameRoom(vMSG);
        break;
    default:
        break;
    }

    // An empty address or a port such as 0 means that the server stays the same: the new group and
    // map ids stand, and the socket is left alone.
    if (vMSG->strIP.empty() || vMSG->nPort < 1) {
        return;
    }
    vHOST->SetConnectionInfo(vMSG->strIP, vMSG->nPort);
    // A ready game room is closed as in RetargetGameRoom instead of being connected here. A chat
    // session, or a game room that is not ready, connects at once.
    if (vHOST->a_eType() != GROUP_TYPE::GAME_ROOM || !vHOST->a_bReady()) {
        vHOST->Connect();
    } else {
        vHOST->SetErrorSelf();
    }
}

// The exact class of the screen on show decides what a new room means. Other screens do nothing,
// though the session already holds the new group and map.
void JQ_NetworkCtrl::OnChangeGroupInGameRoom(Shared<CS_CHANGEGROUP_ACK> vMSG)
{
    const auto vUI = JQ_UIBase::a_vCurrentUI();
    const int nMapID = vMSG->nMapID;
    if (IsExactly<JQ_SquareUI>(vUI)) {
        auto vHub = vUI.As<JQ_SquareUI>();
        if (!vHub->a_bLobbyfirstStarted()) {
            return;
        }
        // A target id above 0 together with a stage map means an invited entry. For example, map 5
        // with target 40 starts the invited scene, while map 2 with the same target fails the
        // first test and goes to OnCompleteScene.
        if (vMSG->lTargetID > 0 && nMapID >= kFirstStageMap) {
            vHub->StartInvitedScene(nMapID);
        } else if (nMapID >= kHubMap && nMapID <= kLastRaidRoomMap) {
            vHub->OnCompleteScene(nMapID);
        }
        return;
    }
    if (IsExactly<JQ_PlayUI>(vUI)) {
        auto vPlay = vUI.As<JQ_PlayUI>();
        if (!vPlay->a_bGameStarted()) {
            return;
        }
        auto vPanel = vPlay->a_vGamePanel();
        if (!vPanel) {
            return;
        }
        const auto eStageType = vPlay->a_eStageType();
        // Melee has no save step here, so its channel change runs at once. The other two types
        // hand the same delegate to the save request.
        if (eStageType == JQ_StageType::melee) {
            ExecDelegate(CreateEventDelegate(vPanel, "DoChangeChannel", {nMapID}));
        } else if (eStageType == JQ_StageType::subjugate || eStageType == JQ_StageType::battlefield) {
            // The stage's gains are saved before the channel changes.
            auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
            auto vResMGR = JQ_ResMGR::a_inst();
            if (!vAccount || !vResMGR) {
                return;
            }
            // The cast cuts the fraction after 1 is added, so 12.3 seconds and exactly 12.0
            // seconds both give 13.
            const int iSecond = static_cast<int>(vPanel->a_fTimer() + 1.0f);
            StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(
                vResMGR->a_iCurrentStageID(), iSecond, vPanel->GetNotSavedExp(), vPanel->GetNotSavedGold(),
                CreateEventDelegate(vPanel, "DoChangeChannel", {nMapID})));
        }
        return;
    }
    if (IsExactly<JQ_GuildUI>(vUI)) {
        vUI.As<JQ_GuildUI>()->OnChangeGroupAck();
    }
}

// The session gets refusals as well as successes, but a refusal leaves the game room's target
// untouched. On success the target is set before the session reacts.
void JQ_NetworkCtrl::OnCS_PVP_ACK(Shared<JQ_Session> vHOST, Shared<CS_PVP_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    if (vMSG->btResult == 0) {
        RetargetGameRoom(vMSG->nGroup, vMSG->nMapID, vMSG->strIP, vMSG->nPort);
    }
    vHOST->OnCS_PVP_ACK(vMSG);
}

void JQ_NetworkCtrl::OnCS_RTDUEL_ANSER_ACK(Shared<JQ_Session> vHOST, Shared<CS_RTDUEL_ANSWER_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    if (vMSG->btResult == 0) {
        RetargetGameRoom(vMSG->nGroup, vMSG->nMapID, vMSG->strIP, vMSG->nPort);
    }
    vHOST->OnCS_RTDUEL_ANSWER_ACK(vMSG);
}

// Unlike the PvP and duel answers, a refusal ends here with its code in a notice, and the screen
// is not told that the raid starts.
void JQ_NetworkCtrl::OnCS_REALTIMERAIDSTART_ACK(Shared<JQ_Session> vHOST, Shared<CS_RAIDSTART_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    if (vMSG->btResult != 0) {
        TimedNotice(engine::Format(engine::Localization::Get("text_key_ui_costume_api_error_code"),
                                   {static_cast<int>(vMSG->btResult)}));
        return;
    }
    RetargetGameRoom(vMSG->nGroup, vMSG->nMapID, vMSG->strIP, vMSG->nPort);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->RealTimeRaidStartACK();
    }
}

void JQ_NetworkCtrl::OnCS_REALTIMERAIDHOST_ACK(Shared<JQ_Session> vHOST, Shared<CS_RAIDHOST_ACK> vMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->RealTimeRaidHostACK(std::move(vMSG));
    }
}

void JQ_NetworkCtrl::OnCS_PLUNDER_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDER_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    if (vMSG->btResult == 0) {
        RetargetGameRoom(vMSG->nGroup, vMSG->nMapID, vMSG->strIP, vMSG->nPort);
    }
    // The result goes to the screen in both cases, so a refusal is reported there and not by a
    // notice here.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnPlunderReq(vMSG->btResult);
    }
}

// Invitations.

void JQ_NetworkCtrl::OnCS_INVITE_FRIEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIENDINVITE_ACK> vMSG)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    // An invitation that fails one of the checks in this method is dropped without a message to
    // the player.
    if (!vHOST || !vResMGR || !vResMGR->a_BattleFieldInviteOption()) {
        return;
    }
    if (!JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vChar) {
        return;
    }
    const int nMapID = vMSG->nMapID;
    // Raid rooms have a level limit as their sole condition, and a level equal to the limit
    // passes. The branch returns either way, so a raid id does not reach the stage checks.
    if (nMapID >= 1 && nMapID <= kLastRaidRoomMap) {
        if (static_cast<float>(vChar->a_iLevel()) >= JQ_FormulaData::GetRealTimeRaidUseLimitLevel()) {
            OpenInviteBox(
                engine::Format(engine::Localization::Get("text_key_ui_rtraid_invite_ask"), {vMSG->strName}),
                "OnRealTimeInviteAgree", vMSG->nGroupID, nMapID, vMSG->lFriendID);
        }
        return;
    }
    if (nMapID < kFirstStageMap) {
        return;
    }
    auto vStage = vChar->GetStageDB(nMapID);
    auto vStageRow = vStage ? vStage->a_vStageData() : nullptr;
    if (!vStageRow) {
        return;
    }
    // The test rests on the order of JQ_StageResult: a result that sorts after NotBad blocks the
    // invitation, while NotBad itself passes.
    if (auto vRequired = vStageRow->a_vRequired()) {
        auto vRequiredStage = vChar->GetStageDB(vRequired->a_iID());
        // Failed, paused or never played: the invited stage is not open yet.
        if (vRequiredStage && vRequiredStage->a_eResult() > JQ_StageResult::NotBad) {
            return;
        }
    }
    // The rating counts at the stage's own core level, as its preparation does.
    vChar->a_iRevCoreLevel(vStageRow->a_iLevelREV());
    // The core level is borrowed for the rating: set, recalculated, read, then put back. At level
    // 0 the current stats already apply, and both recalculations are skipped.
    if (vChar->a_iRevCoreLevel() > 0) {
        vChar->UpdateSTATs();
    }
    // Both numbers are copied out now, because the UpdateSTATs that follows returns the character
    // to its ordinary stats. Without a rating they are 0.
    const auto& vRating = vChar->a_vAverageRating();
    const int iRatingCode = vRating ? vRating->a_iRatingCode() : 0;
    const int iRatingLevel = vRating ? vRating->a_iRatingLevel() : 0;
    // The restore comes before the next early return; otherwise a refused invitation would leave
    // the character with the stage's core level.
    if (vChar->a_iRevCoreLevel() > 0) {
        vChar->a_iRevCoreLevel(0);
        vChar->UpdateSTATs();
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vDefine = vChartMGR
                       ? vChartMGR->GetData<JQ_BattleFieldDefine>(JQ_ChartType::BattleFieldDefine, nMapID)
                       : nullptr;
    if (!vDefine || !vDefine->IsJOIN(vStageRow->a_eDifficulty(), static_cast<JQ_ItemGradeType>(iRatingCode),
                                     iRatingLevel)) {
        return;
    }
    const auto strText =
        engine::Format(engine::Localization::Get("text_key_ask_battlefield_invite_message_01"),
                       {vMSG->strName, engine::Localization::Get(vStageRow->a_strNameKey())});
    OpenInviteBox(strText, "AcceptInvite", vMSG->nGroupID, nMapID, vMSG->lFriendID);
}

// strAccept names the hub's method for the first button. It is looked up by that string and
// receives group, map and friend id in this order, so a change in JQ_SquareUI must be matched
// here.
void JQ_NetworkCtrl::OpenInviteBox(const std::string& strText, const std::string& strAccept, int nGroupID,
                                   int nMapID, std::int64_t lFriendID)
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    // Texts and delegates pair up by position: the first button accepts, the second moves on to
    // the next waiting invitation.
    auto vBox = vHub->MessageBox(JQ_MBType::TwoButton, strText, {"text_key_ui_ok", "text_key_ui_cancel"},
                                 {{CreateEventDelegate(vHub, strAccept, {nGroupID, nMapID, lFriendID})},
                                  {CreateEventDelegate(vHub, "ShowNextInviteMessage")}},
                                 true);
    auto& vInvites = vHub->a_vInviteMessage();
    // One box at a time: a later one waits hidden until the hub shows the next.
    if (!vInvites.empty() && vBox) {
        vBox->SetActive(false);
    }
    // The box joins the list after the test above. The first one finds an empty list and stays
    // visible; a second finds one entry and is hidden.
    vInvites.push_back(vBox);
}
