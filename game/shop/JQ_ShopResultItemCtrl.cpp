#include "game/shop/JQ_ShopResultItemCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/missions/JQ_MissionCtrl.h"

ENGINE_DESCRIBE(JQ_ShopResultItemCtrl)

void JQ_ShopResultItemCtrl::ResetShopResultItem(JQ_ShopResultItemType eCardType, JQ_RewardType eRewardType,
                                                SHOW_ACTION_TYPE eShowOffType, int iCardCount)
{
    m_eCurrentRewardType = eRewardType;
    m_eCurrentType = eCardType;
    m_eShowOffType = eShowOffType;
    m_iCurrentCardCount = std::min(iCardCount, m_iCardMAX);
    // The cards themselves, their backs and their flight.
    NotBuilt();
}

void JQ_ShopResultItemCtrl::CheckShowPopup()
{
    NotBuilt();
}
