#include "game/hub/JQ_SquareUI.h"

#include "engine/core/Log.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_RTDUEL_INVITE_ACK.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"

ENGINE_DESCRIBE(JQ_SquareUI, METHOD(AcceptInvite), METHOD(ShowNextInviteMessage),
                METHOD(OnRealTimeInviteAgree))

void JQ_SquareUI::ShowRTDuelInviteMsg(Shared<CS_RTDUEL_INVITE_ACK> vMSG)
{
    NotBuilt();
}

void JQ_SquareUI::CompleteRTDuel_ANSWER_MSG(std::uint8_t btResult)
{
    NotBuilt();
}

void JQ_SquareUI::ArenaMatchingResult(Shared<CS_PVP_ACK> vMSG)
{
    NotBuilt();
}

bool JQ_SquareUI::a_bLobbyfirstStarted() const
{
    NotBuilt();
    return false;
}

void JQ_SquareUI::StartInvitedScene(int iMapID)
{
    NotBuilt();
}

void JQ_SquareUI::OnCompleteScene(int iStageID)
{
    NotBuilt();
}

void JQ_SquareUI::AcceptInvite(int nGroupID, int nMapID, std::int64_t lTargetID)
{
    NotBuilt();
}

void JQ_SquareUI::ShowNextInviteMessage()
{
    NotBuilt();
}

void JQ_SquareUI::RaidPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::OnPlunderOutlune(bool bActive)
{
    NotBuilt();
}

void JQ_SquareUI::UpdatePlunderShortCut()
{
    NotBuilt();
}

void JQ_SquareUI::SubjugatePrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::BattlefieldPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::DayDungeonPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::KayaPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::ArenaPrepareBegin()
{
    NotBuilt();
}

std::int64_t JQ_SquareUI::a_lRTDuelTartgetID() const
{
    NotBuilt();
    return 0;
}

void JQ_SquareUI::a_lRTDuelTartgetID(std::int64_t lTargetID)
{
    NotBuilt();
}

void JQ_SquareUI::AcceptRTDuelInvite(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID)
{
    NotBuilt();
}

void JQ_SquareUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_SquareUI::ResetChallengeUI()
{
    NotBuilt();
}

Ref<JQ_ChampionSculptureCtrl> JQ_SquareUI::a_vChampionCTRL() const
{
    NotBuilt();
    return nullptr;
}

void JQ_SquareUI::SendCC_GUILD_LEAGUE(std::int64_t lTargetID)
{
    NotBuilt();
}

bool JQ_SquareUI::GetStateRTDuelMessage()
{
    NotBuilt();
    return false;
}

void JQ_SquareUI::ActiveRTDuelInviteMSG()
{
    NotBuilt();
}

UIObject JQ_SquareUI::GetPopupMenu(JQ_NpcPrepareMenu eMenu)
{
    NotBuilt();
    return nullptr;
}
