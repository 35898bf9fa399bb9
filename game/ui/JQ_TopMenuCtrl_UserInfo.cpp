// Another player's information on the top bar and the real-time duel invitation.

#include "engine/core/Log.h"
#include "game/ui/JQ_TopMenuCtrl.h"

void JQ_TopMenuCtrl::SetCharacterDetialInfoClose(std::vector<Shared<Callback>> vDelegates)
{
    NotBuilt();
}

void JQ_TopMenuCtrl::CloseUserInfo()
{
    NotBuilt();
}

void JQ_TopMenuCtrl::SetUserAction(bool bActive)
{
    NotBuilt();
}

void JQ_TopMenuCtrl::UserInfoActionButtonEnable(bool bActive, JQ_DetailInfoUserActionType eType)
{
    NotBuilt();
}

void JQ_TopMenuCtrl::OnTryDuelRequest_PVE(Ref<JQ_StageCtrl> vStage)
{
    NotBuilt();
}

void JQ_TopMenuCtrl::OnTryDuelRequest_PVP(Ref<JQ_StageCtrl> vStage)
{
    NotBuilt();
}

void JQ_TopMenuCtrl::SendCS_RTDuel_Invite(std::int64_t lTargetID)
{
    NotBuilt();
}

void JQ_TopMenuCtrl::InsertRTDuel()
{
    NotBuilt();
}

void JQ_TopMenuCtrl::CancelRTDuelMessage()
{
    NotBuilt();
}

bool JQ_TopMenuCtrl::GetRTDuelMessage()
{
    NotBuilt();
    return false;
}

void JQ_TopMenuCtrl::UpdateRTDuelWaiting()
{
    // Only while a wait box is up; the wait itself is built with the user information.
    if (m_vRTDuelMessageBox) {
        NotBuilt();
    }
}
