#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_GearItem;

// The mix panel of the inventory screen: the target, the one material picked from the
// list and the gold cost.
class JQ_MixItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MixItemCtrl, JQ_SimpleComp)
public:
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vMatItem() const { return m_vMatItem; }
    void a_vMatItem(Shared<JQ_GearItem> vItem) { m_vMatItem = std::move(vItem); }
    bool a_bOnMatItem() const { return m_bOnMatItem; }
    void a_bOnMatItem(bool bOn) { m_bOnMatItem = bOn; }
    int a_iRequireGold() const { return m_iRequireGold; }
    int a_iOriginReinforce() const { return m_iOriginReinforce; }
    void a_iOriginReinforce(int iReinforce) { m_iOriginReinforce = iReinforce; }
    // The serial number of the item the last mix created; the mix reply writes it.
    static std::int64_t a_lResultNewSerialNo() { return m_lResultNewSerialNo; }
    static void a_lResultNewSerialNo(std::int64_t lValue) { m_lResultNewSerialNo = lValue; }

    // Redraws the panel for the target and the material state, with the cost.
    void ResetINFO();
    // Shows the material slot's option lines while a material is picked.
    void UpdateOptionLabel();
    // Hides the mix button and starts the mix animation.
    void OnItemMixStart();

protected:
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vMatItem;
    bool m_bOnMatItem = false;
    int m_iRequireGold = 0;
    int m_iOriginReinforce = 0;

private:
    static inline std::int64_t m_lResultNewSerialNo = 0;
};
