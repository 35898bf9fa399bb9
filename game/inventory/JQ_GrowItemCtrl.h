#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

class JQ_GearItem;
class JQ_ItemCtrl;

// The grow panel of the inventory screen: the gear being grown, the material slots the
// player picked from the list, a preview copy of the gear and the two costs.
class JQ_GrowItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GrowItemCtrl, JQ_SimpleComp)
public:
    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    // Setting the gear redraws the panel for it.
    void a_vItem(Shared<JQ_GearItem> vItem);
    // The screen adds to this list, takes from it and clears it.
    std::vector<Ref<JQ_ItemCtrl>>& a_vGrowItemList() { return m_vGrowItemList; }
    const Shared<JQ_GearItem>& a_vVirtualItem() const { return m_vVirtualItem; }
    int a_iRequireGrowGold() const { return m_iRequireGrowGold; }
    void a_iRequireGrowGold(int iGold) { m_iRequireGrowGold = iGold; }
    int a_iRequireGrowCash() const { return m_iRequireGrowCash; }
    void a_iRequireGrowCash(int iCash) { m_iRequireGrowCash = iCash; }
    bool a_bFastGrowth() const { return m_bFastGrowth; }
    void a_bFastGrowth(bool bFast) { m_bFastGrowth = bFast; }

    void ResetINFO(Shared<JQ_GearItem> vItem);
    // Redraws the material slots, the preview and the costs from the material list.
    void ResetGrowItemList();
    void EnableAllAutoRegMark(bool bEnable);
    // The fly-in of the materials, then the result popup.
    void OnItemGrowthStart();

protected:
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vVirtualItem;
    std::vector<Ref<JQ_ItemCtrl>> m_vGrowItemList;
    int m_iRequireGrowGold = 0;
    int m_iRequireGrowCash = 0;
    bool m_bFastGrowth = false;
};
