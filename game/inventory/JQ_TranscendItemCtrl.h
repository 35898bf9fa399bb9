#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_GearItem;

// The transcend panel of the inventory screen: the target, the one material picked
// from the list and the gold cost.
class JQ_TranscendItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TranscendItemCtrl, JQ_SimpleComp)
public:
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vMatItem() const { return m_vMatItem; }
    void a_vMatItem(Shared<JQ_GearItem> vItem) { m_vMatItem = std::move(vItem); }
    bool a_bOnMatItem() const { return m_bOnMatItem; }
    void a_bOnMatItem(bool bOn) { m_bOnMatItem = bOn; }
    int a_iRequireGold() const { return m_iRequireGold; }

    // Fills the panel for the target and the material state, with the cost.
    void ResetINFO();
    // Shows the material slot's option lines while a material is picked.
    void UpdateOptionLabel();
    // Hides the button, clears the material, shows the result and animates.
    void OnItemTranscendStart();
    // Forgets the material.
    void CloseOnClear();

protected:
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vMatItem;
    bool m_bOnMatItem = false;
    int m_iRequireGold = 0;
};
