#include "game/hud/JQ_GamePanelCtrl.h"

#include "engine/core/Log.h"
#include "game/net/packets/CS_KICKVOTESTART_ACK.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/pvp/JQ_KickVoteCtrl.h"

ENGINE_DESCRIBE(JQ_GamePanelCtrl, METHOD(DoChangeChannel))

Ref<JQ_KickVoteCtrl> JQ_GamePanelCtrl::a_vKickVoteCtrl() const
{
    NotBuilt();
    return nullptr;
}

void JQ_GamePanelCtrl::StartKickVote(Shared<CS_KICKVOTESTART_ACK> vMSG)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::KickFailMessage(std::int64_t lTarget)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::DoChangeChannel(int iMapID)
{
    NotBuilt();
}

Ref<JQ_PotionCtrl> JQ_GamePanelCtrl::a_vPotionCtrl() const
{
    NotBuilt();
    return nullptr;
}

float JQ_GamePanelCtrl::a_fTimer() const
{
    NotBuilt();
    return 0.0f;
}

std::int64_t JQ_GamePanelCtrl::GetNotSavedExp()
{
    NotBuilt();
    return 0;
}

std::int64_t JQ_GamePanelCtrl::GetNotSavedGold()
{
    NotBuilt();
    return 0;
}

void JQ_GamePanelCtrl::OnPlunderOutlune(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdatePlunderShortCut()
{
    NotBuilt();
}

Ref<JQ_BattleFieldTeamGaugeCtrl> JQ_GamePanelCtrl::a_vBattleFieldTeamGaugeCtrl() const
{
    NotBuilt();
    return nullptr;
}

void JQ_GamePanelCtrl::AddGold(bool bGet)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetSavedResource(std::int64_t lExp, std::int64_t lGold)
{
    m_lSavedExp = lExp;
    m_lSavedGold = lGold;
}

void JQ_GamePanelCtrl::ResetPlunderScoreboard(int iGuildRank, int iGuildPoint)
{
    NotBuilt();
}

Ref<JQ_BattlefieldPlayerListCtrl> JQ_GamePanelCtrl::a_vBattlefieldPlayerListCtrl() const
{
    NotBuilt();
    return nullptr;
}

void JQ_GamePanelCtrl::Notify(JQ_NotifyType eTYPE, std::int64_t lUnitID)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetBotUI(Ref<JQ_CharacterCtrl> vBOT, int iIndex)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitArenaSetting(Shared<JQ_CoreLevelData> vRating)
{
    NotBuilt();
}
