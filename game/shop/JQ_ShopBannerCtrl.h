#pragma once

#include "game/foundation/JQ_Components.h"

// One banner of the banner strip.
class JQ_ShopBannerCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopBannerCtrl, JQ_SimpleComp)
public:
    // The shop row the banner shows.
    int a_iBannerIndex() const { return m_iBannerIndex; }
    void a_iBannerIndex(int iIndex) { m_iBannerIndex = iIndex; }

private:
    int m_iBannerIndex = 0;
};
