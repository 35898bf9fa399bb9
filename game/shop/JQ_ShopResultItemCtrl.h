#pragma once

#include <utility>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopResultItemType.h"

class JQ_ItemBase;
class JQ_MissionCtrl;

// The card-turning popup of items just received.
class JQ_ShopResultItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ShopResultItemCtrl, JQ_Component)
public:
    static constexpr int m_iCardMAX = 10;

    // Lays out iCardCount cards (at most ten) of the source eRewardType face down.
    void ResetShopResultItem(JQ_ShopResultItemType eCardType, JQ_RewardType eRewardType,
                             SHOW_ACTION_TYPE eShowOffType, int iCardCount);
    // The back key's handling of the open popup.
    void CheckShowPopup();

    const Ref<JQ_MissionCtrl>& a_vCompleteMissionCtrl() const { return m_vCompleteMissionCtrl; }
    void a_vCompleteMissionCtrl(Ref<JQ_MissionCtrl> vCtrl) { m_vCompleteMissionCtrl = std::move(vCtrl); }
    JQ_ShopResultItemType a_eCurrentType() const { return m_eCurrentType; }
    JQ_RewardType a_eCurrentRewardType() const { return m_eCurrentRewardType; }
    int a_iCurrentCardCount() const { return m_iCurrentCardCount; }
    // The items a stage result shows on its cards.
    void a_vResultItem(std::vector<Shared<JQ_ItemBase>> vItems) { m_vResultItem = std::move(vItems); }

private:
    SHOW_ACTION_TYPE m_eShowOffType = SHOW_ACTION_TYPE::Pick;
    JQ_ShopResultItemType m_eCurrentType = JQ_ShopResultItemType::None;
    JQ_RewardType m_eCurrentRewardType = JQ_RewardType::Count;
    int m_iCurrentCardCount = 0;
    Ref<JQ_MissionCtrl> m_vCompleteMissionCtrl;
    std::vector<Shared<JQ_ItemBase>> m_vResultItem;
};
