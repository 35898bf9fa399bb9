/*
 * Handles the two kinds of invitation that reach the hub and loads the scene an accepted one leads
 * to. Ordinary invitations wait in m_vInviteMessage, whose front entry is the box on screen;
 * accepting one sends a group change request through the game-room session, and StartInvitedScene
 * later runs the stage-start call that ends in OnCompleteScene. Duel invitations bypass that queue
 * and share a single box object, so a second one is answered at once while the box is open. In
 * duel answers 0 accepts and any other value counts as a refusal.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/guild/JQ_BattleStatusType.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_RTDUEL_INVITE_ACK.h"
#include "game/pvp/JQ_RTDuelAcceptCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The game-room session whether or not it is logged in.
Shared<JQ_Session> GameRoomHost()
{
    // Null when the resource manager, the network controller or the session is absent; the callers
    // here then send nothing and report nothing.
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
}

} // namespace

// The invitation queue.

void JQ_SquareUI::ShowNextInviteMessage()
{
    if (m_vInviteMessage.empty()) {
        return;
    }
    // Removes the front entry without checking that its box has closed, so call this only once the
    // shown box is done with. Erasing drops the queue's handle and does not hide the box.
    m_vInviteMessage.erase(m_vInviteMessage.begin());
    if (!m_vInviteMessage.empty()) {
        SetActive(m_vInviteMessage.front(), true);
    }
}

void JQ_SquareUI::DropClosedInviteMessages()
{
    // Every way a box closes (an answer, a refused or failed accept, the back key)
    // destroys it; the next one in line then shows.
    bool bDropped = false;
    // Stops at the first live box, so dead entries behind it stay until they reach the front:
    // dead, dead, C, dead becomes C, dead, and C is shown.
    while (!m_vInviteMessage.empty()) {
        auto vHead = m_vInviteMessage.front().TryLock();
        if (vHead && !vHead->IsDestroyed()) {
            break;
        }
        m_vInviteMessage.erase(m_vInviteMessage.begin());
        bDropped = true;
    }
    // Without a drop the head is left as it is, so calling this with a live head changes nothing.
    if (bDropped && !m_vInviteMessage.empty()) {
        SetActive(m_vInviteMessage.front(), true);
    }
}

void JQ_SquareUI::AcceptInvite(int nGroupID, int nMapID, std::int64_t lTargetID)
{
    if (JQ_AccountCtrl::a_eBattleStatus() == JQ_BattleStatusType::normal) {
        MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_deny_insert_battle_field"),
                   {"text_key_ui_ok"}, {{}}, true);
        return;
    }
    if (auto vHost = GameRoomHost()) {
        vHost->SendCS_CHANGEGROUP_REQ(nGroupID, nMapID, lTargetID);
    }
}

void JQ_SquareUI::StartInvitedScene(int iMapID)
{
    auto vAccount = hud::Account();
    if (!vAccount) {
        return;
    }
    // The callback is found by its name string, so renaming OnCompleteScene means changing it here
    // too. The bound iMapID arrives there as iStageID.
    StartRoutine(
        vAccount->DoAPI_STAGE_START(iMapID, false, false, false, 0, 0, 0, 0, false,
                                    CreateEventDelegate(SelfAs<JQ_SquareUI>(), "OnCompleteScene", {iMapID})));
}

void JQ_SquareUI::OnCompleteScene(int iStageID)
{
    auto vGate = GetSquareUIObject(JQ_SquareUIGroupType::battlefield_accept_invite);
    if (!vGate || iStageID < 0) {
        return;
    }
    // Ids from 3 up, such as 10030100, are ordinary stages; 0, 1 and 2 fall through to the fixed
    // scenes below.
    if (iStageID > 2) {
        if (auto vStage = vGate->GetComponent<JQ_StageCtrl>()) {
            vStage->a_iStageID(iStageID);
            vStage->LoadScene();
        }
        return;
    }
    auto vLoader = vGate->GetComponent<JQ_SceneLoader>();
    if (!vLoader) {
        return;
    }
    if (iStageID == 0) {
        vLoader->a_strTargetScene(JQ_Constant::m_strSceneTown);
        vLoader->LoadScene();
        return;
    }
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        // Ids 1 and 2 load the same scene, so the id is stored before loading to keep them apart.
        vResMGR->a_iCurrentStageID(iStageID);
    }
    vLoader->a_strTargetScene(JQ_Constant::m_strSceneRTRaid);
    vLoader->LoadScene();
}

// Real-time duel invitations.

void JQ_SquareUI::ShowRTDuelInviteMsg(Shared<CS_RTDUEL_INVITE_ACK> vMSG)
{
    auto vBox = GetSquareUIObject(JQ_SquareUIGroupType::RTDuel_msgbox);
    auto vLabelOBJ = GetSquareUIObject(JQ_SquareUIGroupType::RTDuel_label);
    if (!vMSG || !vBox || !vLabelOBJ) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // Refuses with 1 before anything is written, so the open box keeps its inviter and buttons.
    if ((vResMGR && vResMGR->a_bRealtimeDuelInvite()) || vBox->IsActiveSelf()) {
        AcceptRTDuelInvite(1, vMSG->lInvitorID, m_iRTDuelStageID);
        return;
    }
    auto vInvitor = FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::Char, vMSG->lInvitorID);
    if (!vInvitor) {
        return;
    }
    m_lRTDuelTartgetID = vMSG->lInvitorID;
    vBox->SetActive(true);
    ResetFormatKEY(vLabelOBJ->GetComponent<engine::Label>(), "text_key_ui_format_realtime_duel_msg",
                   {vInvitor->a_strNickName()});
    for (std::size_t i = 0; i < m_vRTDuelInviteEvent.size(); ++i) {
        auto vButton =
            m_vRTDuelInviteEvent[i] ? m_vRTDuelInviteEvent[i]->GetComponent<JQ_RTDuelAcceptCtrl>() : nullptr;
        if (!vButton) {
            continue;
        }
        // The button's position is its answer: index 0 accepts, index 1 refuses. Reordering the
        // list would swap them, and an empty slot is skipped without shifting the rest.
        vButton->a_btResult(static_cast<std::uint8_t>(i));
        vButton->a_lTargetID(vMSG->lInvitorID);
        vButton->a_iStageID(m_iRTDuelStageID);
    }
}

// Leaves the box alone, which lets the automatic refusal run while another player's invitation is
// showing.
void JQ_SquareUI::AcceptRTDuelInvite(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID)
{
    if (auto vHost = GameRoomHost()) {
        vHost->SendCS_RTDUEL_ANSWER_REQ(btResult, lInvitorID, iMapID);
    }
}

void JQ_SquareUI::AnswerRTDuelBox(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID)
{
    // Hidden first: an invitation that comes meanwhile finds no box open and shows.
    if (auto vBox = GetSquareUIObject(JQ_SquareUIGroupType::RTDuel_msgbox)) {
        vBox->SetActive(false);
    }
    AcceptRTDuelInvite(btResult, lInvitorID, iMapID);
}

void JQ_SquareUI::CompleteRTDuel_ANSWER_MSG(std::uint8_t btResult)
{
    if (btResult == 0) {
        if (m_vTopMenu) {
            m_vTopMenu->InsertRTDuel();
        }
        return;
    }
    auto vBox = GetSquareUIObject(JQ_SquareUIGroupType::RTDuel_msgbox);
    if (hud::IsShown(vBox)) {
        vBox->SetActive(false);
    }
    ActiveRTDuelInviteMSG();
}

void JQ_SquareUI::ActiveRTDuelInviteMSG()
{
    if (m_vTopMenu) {
        m_vTopMenu->CancelRTDuelMessage();
    }
    MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_realtime_deny"),
               {"text_key_ui_ok"}, {{}}, true);
}

bool JQ_SquareUI::GetStateRTDuelMessage()
{
    return m_vTopMenu && m_vTopMenu->GetRTDuelMessage();
}
