#include "game/hud/JQ_GamePanelCtrl.h"

#include "engine/core/Log.h"
#include "game/net/packets/CS_KICKVOTESTART_ACK.h"

ENGINE_DESCRIBE(JQ_GamePanelCtrl, METHOD(DoChangeChannel))

void JQ_GamePanelCtrl::UpdateTimer()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::PauseTimer(bool bPause)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ShowTimer(bool bShow)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetTimer()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdateUI()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetTimePerStar()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitStageResult(Shared<JQ_StageData> vStageData)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitPlayerListButton(JQ_StageType eType)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitStageInfo(Shared<JQ_StageData> vData)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitAutoPlayButton(JQ_StageType eType, bool bShow)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitFixLocationButton(JQ_StageType eStageType)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitPauseButton(JQ_StageType eType)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitAutoSetting(bool bShow)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitChannelDisplay(JQ_StageType eStageType)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::InitArenaSetting(Shared<JQ_CoreLevelData> vRating)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnSwitchAutoPlay(JQ_AutoPlayType eType)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetStageAutoHuntCheck(bool bShow)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetConsecutivelyCheck()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::CancelConseutively()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OffConsecutively()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnSwitchFixLocation(Ref<engine::Object> vSelf, Ref<engine::Object> vTarget)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::CancelFixLocation()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OpenPopupPause()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::PopupGamePause()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnClickArenaBackButton()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnExitArenaScene()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnChangeChannel()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::DoChangeChannel(int iMapID)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ClickChatIcon()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UsingPotionResponse()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::AddGold(bool bGet)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::AddItem()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ShowGainResourceLabel(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ShowGainResourceLabel(int iIndex, bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnGainRewardTween(JQ_GainType eType)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdateHPValue(Ref<JQ_PlayUI> vUI)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdateExpValue(Ref<JQ_PlayUI> vUI)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SaveResourceTimer()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SendPacket_Reward(JQ_SendResourceType eType, std::uint8_t btEnd)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SendPacket_Resource(Shared<JQ_Session> vHost, std::int64_t lGold, std::int64_t lExp,
                                           std::uint8_t btEnd, int iIndex, int nStageID)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SendPacket_Item(Shared<JQ_Session> vHost, Shared<JQ_ItemBase> vItemList)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetSavedResource(std::int64_t lExp, std::int64_t lGold)
{
    NotBuilt();
}

std::int64_t JQ_GamePanelCtrl::GetNotSavedGold()
{
    NotBuilt();
    return 0;
}

std::int64_t JQ_GamePanelCtrl::GetNotSavedExp()
{
    NotBuilt();
    return 0;
}

void JQ_GamePanelCtrl::ResetPartyMemberDATA(Ref<JQ_CharacterCtrl> vCHAR, bool isBot)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetPartyMemberUnitID(std::int64_t lUnitID)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ReCalcHPGauge(Ref<JQ_CharacterCtrl> vCHAR)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetBotUI(Ref<JQ_CharacterCtrl> vBOT, int iIndex)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetCharIcon(int iIndex)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetBotIcon(int iSelect, int iIndex)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetBotName(int iSelect, const std::string& strName)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetActiveBotInfo(int iIndex, bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::BotRivivalUI()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnClickBotResurrection(Ref<JQ_IndexCtrl> vCtrl)
{
    NotBuilt();
}

bool JQ_GamePanelCtrl::NeedZiroCheck(int iSelect)
{
    NotBuilt();
    return false;
}

void JQ_GamePanelCtrl::RivivalBotHP()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetUnitGaugeHP(Ref<JQ_UnitBase> vUnit, const std::string& strNameKEY, int iIndex)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetUnitGauge(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetRealtimeGauge(Ref<JQ_CharacterCtrl> vChar)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetRealTimeRaidGauge(int iUnitID)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::MoveToBoss(int iIndex)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnMoveToBoss0()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnMoveToBoss1()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnMoveToBoss2()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnMoveToBoss3()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnMoveToBoss4()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SetTargetPosition()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdateDamageUI(std::int64_t lDamge, std::int64_t lSerialNo)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ShowDamageLabel(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ShowDamageSlider(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ShowPlayerPointLabel(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdateTerritoryPlayerPoint()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::StartKickVote(Shared<CS_KICKVOTESTART_ACK> vMSG)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::KickFailMessage(std::int64_t lTarget)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetPlunderScoreboard(int iGuildRank, int iGuildPoint)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetCoreTimer(int iSecond)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdatePlunderShortCut()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnPlunderOutlune(bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResetReinforceChest(int iIndex, bool bActive)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnClickReinforceChest()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::Notify(JQ_NotifyType eTYPE, std::int64_t lUnitID)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnOpenBattleFieldPlayerList()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::OnOpenSubjugatePlayerList(Ref<engine::TouchCollider> vBackCollider)
{
    NotBuilt();
}

bool JQ_GamePanelCtrl::a_IsFixedLocation() const
{
    NotBuilt();
    return false;
}

Ref<engine::Label> JQ_GamePanelCtrl::a_vPlunderBuff() const
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Object> JQ_GamePanelCtrl::GetTimePerStar(eTimePerStar eType) const
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Sprite> JQ_GamePanelCtrl::GetPlunderSprite(JQ_PlunderSprite eType) const
{
    NotBuilt();
    return nullptr;
}

Ref<engine::Label> JQ_GamePanelCtrl::GetPlunderLabel(JQ_PlunderLabel eType) const
{
    NotBuilt();
    return nullptr;
}

void JQ_GamePanelCtrl::OnFrame()
{
    NotBuilt();
}

void JQ_GamePanelCtrl::SendNewItems(const Shared<JQ_Session>& vHost)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::ResendPending(const Shared<JQ_Session>& vHost, std::uint8_t btEnd)
{
    NotBuilt();
}

void JQ_GamePanelCtrl::UpdateAdventurePoint()
{
    NotBuilt();
}
