#include "game/hub/JQ_SquareUI.h"

#include "engine/core/Log.h"
#include "game/net/packets/CC_GUILD_LEAGUE.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_RTDUEL_INVITE_ACK.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"

ENGINE_DESCRIBE(JQ_SquareUI, METHOD(AcceptInvite), METHOD(ShowNextInviteMessage),
                METHOD(OnRealTimeInviteAgree))

JQ_SquareUI::JQ_SquareUI() = default;

void JQ_SquareUI::OnCreate()
{
    JQ_UIBaseMMO::OnCreate();
}

void JQ_SquareUI::OnDestroy()
{
    JQ_UIBaseMMO::OnDestroy();
}

void JQ_SquareUI::OnStart()
{
    JQ_UIBaseMMO::OnStart();
}

void JQ_SquareUI::OnFrame()
{
    JQ_UIBaseMMO::OnFrame();
}

bool JQ_SquareUI::a_bUseNET()
{
    NotBuilt();
    return {};
}

bool JQ_SquareUI::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    NotBuilt();
    return false;
}

void JQ_SquareUI::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    NotBuilt();
}

void JQ_SquareUI::OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    NotBuilt();
}

void JQ_SquareUI::OnTouchBackButton()
{
    NotBuilt();
}

void JQ_SquareUI::ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    NotBuilt();
}

void JQ_SquareUI::CalcRightTopNotify()
{
    NotBuilt();
}

void JQ_SquareUI::ResetGuildInfo()
{
    NotBuilt();
}

void JQ_SquareUI::OnCC_GUILD_LEAGUE(Shared<CC_GUILD_LEAGUE> vMSG)
{
    NotBuilt();
}

void JQ_SquareUI::SendCC_GUILD_LEAGUE(std::int64_t lTargetID)
{
    NotBuilt();
}

UIObject JQ_SquareUI::GetSquareUIObject(JQ_SquareUIGroupType eType) const
{
    NotBuilt();
    return {};
}

UIObject JQ_SquareUI::GetPopupMenu(JQ_NpcPrepareMenu eMenu) const
{
    NotBuilt();
    return {};
}

Ref<JQ_ChampionSculptureCtrl> JQ_SquareUI::a_vChampionCTRL() const
{
    NotBuilt();
    return {};
}

void JQ_SquareUI::OpenOption()
{
    NotBuilt();
}

void JQ_SquareUI::DayDungeonPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::DayDungeonPrepareEnd()
{
    NotBuilt();
}

void JQ_SquareUI::RaidPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::RaidPrepareEnd()
{
    NotBuilt();
}

void JQ_SquareUI::KayaPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::KayaPrepareEnd()
{
    NotBuilt();
}

void JQ_SquareUI::SubjugatePrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::SubjugatePrepareEnd()
{
    NotBuilt();
}

void JQ_SquareUI::BattlefieldPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::BattlefieldPrepareEnd()
{
    NotBuilt();
}

void JQ_SquareUI::ArenaPrepareBegin()
{
    NotBuilt();
}

void JQ_SquareUI::ArenaPrepareEnd()
{
    NotBuilt();
}

void JQ_SquareUI::ArenaMatchingResult(Shared<CS_PVP_ACK> vMSG)
{
    NotBuilt();
}

void JQ_SquareUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_SquareUI::InitMissionMoveNPC(JQ_MissionCategoryType eCategory)
{
    NotBuilt();
}

void JQ_SquareUI::CheckContentsMove()
{
    NotBuilt();
}

void JQ_SquareUI::OpenContentsMove()
{
    NotBuilt();
}

void JQ_SquareUI::OnGotoGuild()
{
    NotBuilt();
}

void JQ_SquareUI::OnGotoGuildTerritory()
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

void JQ_SquareUI::StartInvitedScene(int iMapID)
{
    NotBuilt();
}

void JQ_SquareUI::OnCompleteScene(int iStageID)
{
    NotBuilt();
}

void JQ_SquareUI::ShowRTDuelInviteMsg(Shared<CS_RTDUEL_INVITE_ACK> vMSG)
{
    NotBuilt();
}

void JQ_SquareUI::AcceptRTDuelInvite(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID)
{
    NotBuilt();
}

void JQ_SquareUI::CompleteRTDuel_ANSWER_MSG(std::uint8_t btResult)
{
    NotBuilt();
}

void JQ_SquareUI::ActiveRTDuelInviteMSG()
{
    NotBuilt();
}

bool JQ_SquareUI::GetStateRTDuelMessage()
{
    NotBuilt();
    return false;
}

void JQ_SquareUI::CallUserinfoFunc(Ref<JQ_CharacterCtrl> vSelectCharCtrl)
{
    NotBuilt();
}

void JQ_SquareUI::UserInfoBEGIN(Ref<JQ_CharacterCtrl> vSelectCharCtrl)
{
    NotBuilt();
}

void JQ_SquareUI::ShowUserInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                               std::vector<Shared<JQ_CharSkillBase>> vSkill,
                               std::vector<Shared<JQ_CostumeItem>> m_vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                               std::string strTargetName, std::string strGuildName, int iGuildSymbol,
                               JQ_GearSetType eGearSet, JQ_ClassType eType, JQ_MenuStyle eMenuStyle,
                               bool bTopMenuAction, UIObject vDisableUI)
{
    NotBuilt();
}

void JQ_SquareUI::UserInfoEnd()
{
    NotBuilt();
}

void JQ_SquareUI::CloseFriendInfo()
{
    NotBuilt();
}

void JQ_SquareUI::CloseRaidFriendInfo()
{
    NotBuilt();
}

void JQ_SquareUI::CloseArenaUserDetailInfo()
{
    NotBuilt();
}

void JQ_SquareUI::CloseRankingInfo()
{
    NotBuilt();
}

void JQ_SquareUI::CloseHallOfHonorUserInfo(UIObject vEnableGO)
{
    NotBuilt();
}

void JQ_SquareUI::ClosePersonalRankUserInfo(UIObject vEnableGO)
{
    NotBuilt();
}

void JQ_SquareUI::OpenFriendScreenButtonSet()
{
    NotBuilt();
}

void JQ_SquareUI::FriendScreenEnd()
{
    NotBuilt();
}

void JQ_SquareUI::FindFriend()
{
    NotBuilt();
}

void JQ_SquareUI::AddFriend(std::int64_t lFriendID)
{
    NotBuilt();
}

void JQ_SquareUI::UserinfoLayer(bool bActive)
{
    NotBuilt();
}

void JQ_SquareUI::UserInfoTweener(bool bInActive)
{
    NotBuilt();
}

void JQ_SquareUI::OnSwitchParticle(JQ_TownParticleType eType)
{
    NotBuilt();
}

void JQ_SquareUI::UserActionCheck(const std::string& strName)
{
    NotBuilt();
}

void JQ_SquareUI::ResetTweenGroupUI(bool bState)
{
    NotBuilt();
}

void JQ_SquareUI::OnRelease()
{
    NotBuilt();
}
