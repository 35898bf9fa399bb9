#include "game/hud/JQ_FieldPlayerListItemCtrl.h"

#include "engine/core/Log.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_FieldPlayerListItemCtrl)

void JQ_FieldPlayerListItemCtrl::ResetITEM(JQ_Listlocation eLocation, JQ_FieldType eFieldType,
                                           Shared<Callback> vEventDelegate, Ref<JQ_CharacterCtrl> vCtrl)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::UpdateItemInfo(JQ_ItemState eSTATE)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::CalcRevivalTimer()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::UpdateSTATE(JQ_ItemState eSTATE)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetLabelColor(JQ_UserLabel eLABEL, JQ_ItemState eUSERSTATE)
{
    NotBuilt();
}

Ref<engine::Label> JQ_FieldPlayerListItemCtrl::GetItemLabel(JQ_UserLabel eLABEL)
{
    NotBuilt();
    return nullptr;
}

JQ_ClassType JQ_FieldPlayerListItemCtrl::GetCless()
{
    NotBuilt();
    return m_eStageType == JQ_StageType::count && m_eFieldType == JQ_FieldType::subjugate ? m_eClass
                                                                                          : m_eClass;
}

void JQ_FieldPlayerListItemCtrl::ResetBoardColor()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetHPGaugeColor()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetCharacterICON()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetJoinState()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::DeathCheck()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetInfo()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::SetTarget(bool bActive)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetDamagePerLabel(int iPercent, glm::vec4 vColor)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetKickButton(bool bState)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetActiveStateIcon(int iIndex, bool bActive)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::ResetFriendName(std::int64_t lFriendID, const std::string& strName,
                                                 int iLoginDate, std::int64_t lExp, std::uint8_t btClassID)
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::EnableFriendType()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::OnItemClick()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::InviteFriend()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::KickPlayer()
{
    NotBuilt();
}

void JQ_FieldPlayerListItemCtrl::OnFrame()
{
    NotBuilt();
}

int JQ_FieldPlayerListItemCtrl::TeamIndex(JQ_TeamType eTeam)
{
    NotBuilt();
    return {};
}
