#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_ReinforceCostType.h"

class JQ_GearItem;

// The reinforce panel of the inventory screen: the item on the tab and the kind of the
// last reinforce started.
class JQ_ReinforceItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ReinforceItemCtrl, JQ_Component)
public:
    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    JQ_ReinforceCostType a_eCostType() const { return m_eCostType; }

    // Redraws everything for the item; iChange is the level change just applied.
    void ResetINFO(bool bEffect, int iChange);
    // Redraws holdings and costs and picks the next level's row.
    void ResetCost();
    void OnItemReinforceFinished();

protected:
    Shared<JQ_GearItem> m_vItem;
    JQ_ReinforceCostType m_eCostType = JQ_ReinforceCostType::normal;
};
