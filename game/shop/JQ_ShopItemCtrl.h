#pragma once

#include "game/foundation/JQ_Components.h"

// A card of the shop screen.
class JQ_ShopItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopItemCtrl, JQ_SimpleComp)
public:
    // The row id of the card tapped last; a store purchase buys this row.
    static inline int m_iClickedShopID = 0;
};
