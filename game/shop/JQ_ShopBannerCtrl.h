#pragma once

#include "game/foundation/JQ_Components.h"

// One banner of the shop's banner strip, or a package button of the hub: it names the
// package (its shop row id) that a tap leads to.
class JQ_ShopBannerCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopBannerCtrl, JQ_SimpleComp)
public:
    // The shop row the banner shows.
    int a_iBannerIndex() const { return m_iBannerIndex; }
    void a_iBannerIndex(int iIndex) { m_iBannerIndex = iIndex; }

    // Tap handler: on the shop screen, shows the package tab at this banner's package.
    void MovePakageTab();

private:
    int m_iBannerIndex = 0;
};
