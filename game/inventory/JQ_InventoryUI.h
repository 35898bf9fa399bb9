#pragma once

#include <cstdint>

#include "game/ui/JQ_UIBase.h"

// The inventory screen.
class JQ_InventoryUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_InventoryUI, JQ_UIBase)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // Takes that serial number out of the sell-all tab's list, when the tab exists.
    virtual void RemoveSellItemList(std::int64_t lGUID);
    // Shows or hides the item scroll view.
    void OnActiveItemScrollView(bool bShow);
    // Sends the tutorial's item growth when the growth list holds an item.
    void OnTutorialItemGrow();
};
