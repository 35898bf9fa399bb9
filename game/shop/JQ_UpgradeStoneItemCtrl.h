#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_ShopData;

// One good of the upgrade-stone selector: an element's row with its amount and bonus.
class JQ_UpgradeStoneItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UpgradeStoneItemCtrl, JQ_SimpleComp)
public:
    // Binds and draws the good; without a row or a callback the widget removes itself.
    void ResetCTRL(Shared<JQ_ShopData> vShopDATA, int iIndex, Shared<Callback> vOnClick);
    // Touch handler: runs the widget's callback.
    void OnSelectStone();

    const Ref<engine::Object>& a_vMark() const { return m_vSelectMark; }
    int a_iIndex() const { return m_iIndex; }
    const Shared<JQ_ShopData>& a_vShopDATA() const { return m_vShopDATA; }

private:
    int m_iIndex = -1;
    Shared<JQ_ShopData> m_vShopDATA;
    Shared<Callback> m_vOnClickResponse;
    Ref<engine::Sprite> m_vICON;
    Ref<engine::Label> m_vPurchaseQuantity;
    Ref<engine::Label> m_vPurchaseBonusQuantity;
    Ref<engine::Object> m_vSelectMark;
};
