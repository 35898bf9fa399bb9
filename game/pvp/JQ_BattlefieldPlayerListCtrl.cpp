#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"

#include "engine/core/Log.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"

ENGINE_DESCRIBE(JQ_BattlefieldPlayerListCtrl, FIELD(m_vLComponentList), FIELD(m_vRComponentList))
ENGINE_DESCRIBE(JQ_BFPlayerListComponentCtrl)

void JQ_BattlefieldPlayerListCtrl::ResetBattlefieldPlayerList()
{
    NotBuilt();
}

void JQ_BattlefieldPlayerListCtrl::ResetCalcDamageLabel(float fPercent, JQ_BattleFieldPlayerType eType,
                                                        std::int64_t lUserID)
{
    NotBuilt();
}

void JQ_BFPlayerListComponentCtrl::AddFriendItem(std::vector<std::int64_t> lstFriend)
{
    NotBuilt();
}

void JQ_BattlefieldPlayerListCtrl::ResetCalcDamageLabel()
{
    NotBuilt();
}

void JQ_BFPlayerListComponentCtrl::UpdateFriendList(std::int64_t lFriendID, const std::string& strFriendName,
                                                    int iLoginDate)
{
    NotBuilt();
}

void JQ_BFPlayerListComponentCtrl::UpdateFriendListInfo(std::int64_t lFriendID, std::int64_t lExp,
                                                        JQ_ClassType eClassType)
{
    NotBuilt();
}
