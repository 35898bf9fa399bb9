#include "game/pvp/JQ_KickVoteCtrl.h"

#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_IndexCtrl.h"

ENGINE_DESCRIBE(JQ_KickVoteCtrl, FIELD(m_vLabels), METHOD(OnClickButton), METHOD(ResetUI))

namespace {

// Only a logged-in room takes the vote; one sent into a dropped link would be lost
// while the popup believed it counted.
Shared<JQ_Session> GameRoom()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNetwork && vNetwork->CanUSE(GROUP_TYPE::GAME_ROOM) ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM)
                                                               : nullptr;
}

} // namespace

void JQ_KickVoteCtrl::Init(std::string strName)
{
    m_bTimerCheck = true;
    m_fTime = kVoteSeconds;
    // A new ballot: this player has not voted in it yet.
    m_bVoted = false;
    ResetFormatKEY(At(m_vLabels, JQ_KickVoteLabelType::title), "text_key_ui_format_vote_title", {strName});
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    if (auto vList = vPanel ? vPanel->a_vBattlefieldPlayerListCtrl() : nullptr) {
        vList->ClosePlayerList();
    }
}

void JQ_KickVoteCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    if (!m_bTimerCheck) {
        return;
    }
    m_fTime -= engine::Time::Delta();
    ResetFormatKEY(At(m_vLabels, JQ_KickVoteLabelType::timer), "text_key_seconds",
                   {static_cast<int>(m_fTime)});
    if (m_fTime >= 0.0f) {
        return;
    }
    // Silence agrees; without a session the send is tried again next frame.
    if (!SendVote(true)) {
        return;
    }
    m_bTimerCheck = false;
    m_fTime = kVoteSeconds;
    GetObject()->SetActive(false);
}

void JQ_KickVoteCtrl::OnClickButton(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!GameRoom()) {
        return;
    }
    m_bTimerCheck = false;
    if (!vCtrl) {
        SendVote(true);
        GetObject()->SetActive(false);
        return;
    }
    // The popup stays up after a press, until the outcome hides it.
    switch (vCtrl->a_iIndex()) {
    case 0:
        SendVote(true);
        break;
    case 1:
        SendVote(false);
        break;
    default:
        break;
    }
}

void JQ_KickVoteCtrl::ResetUI()
{
    m_bTimerCheck = true;
    m_fTime = kVoteSeconds;
}

bool JQ_KickVoteCtrl::SendVote(bool bAgree)
{
    auto vHost = GameRoom();
    if (!vHost) {
        return false;
    }
    // The server counts one vote a member; a second press would only be noise.
    if (!m_bVoted) {
        vHost->SendCS_KICKVOTE_REQ(bAgree);
        m_bVoted = true;
    }
    return true;
}
