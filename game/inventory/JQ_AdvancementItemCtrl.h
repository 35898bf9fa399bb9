#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_GearItem;

// The advancement panel of the inventory screen: the target and the costs of its next
// grade in gold and halcon stones.
class JQ_AdvancementItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AdvancementItemCtrl, JQ_SimpleComp)
public:
    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    int a_iRequireGold() const { return m_iRequireGold; }
    int a_iRequireElementalStone() const { return m_iRequireElementalStone; }

    // Fills the panel for the target and computes the two costs.
    void ResetINFO();
    // Hides the button, shows the result and starts the animation.
    void OnItemAdvancementStart();

protected:
    Shared<JQ_GearItem> m_vItem;
    int m_iRequireGold = 0;
    int m_iRequireElementalStone = 0;
};
