#pragma once

#include "game/foundation/JQ_Components.h"

// One banner of the banner strip.
class JQ_ShopBannerCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopBannerCtrl, JQ_SimpleComp)
public:
    int a_iBannerIndex() const;
};
