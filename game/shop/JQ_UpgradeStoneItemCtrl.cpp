/*
 * Draws one selectable good from its shop row and hands a touch on it to the callback given by its
 * owner. ResetCTRL has to bind both before OnSelectStone has anything to run.
 */
#include "game/shop/JQ_UpgradeStoneItemCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/shop/JQ_ShopData.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_UpgradeStoneItemCtrl, FIELD(m_vICON), FIELD(m_vPurchaseQuantity),
                FIELD(m_vPurchaseBonusQuantity), FIELD(m_vSelectMark), METHOD(OnSelectStone))

void JQ_UpgradeStoneItemCtrl::ResetCTRL(Shared<JQ_ShopData> vShopDATA, int iIndex, Shared<Callback> vOnClick)
{
    // Checked before any field is set, so a refused widget keeps its index of -1.
    if (!vShopDATA || !vOnClick) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vUI->DestroyUI(GetObject());
        }
        return;
    }
    m_iIndex = iIndex;
    m_vShopDATA = std::move(vShopDATA);
    m_vOnClickResponse = std::move(vOnClick);
    if (m_vICON) {
        // Read through the member, because the parameter was moved from above.
        m_vICON->SetSpriteName(m_vShopDATA->a_strIcon());
    }
    ResetFormatKEY(m_vPurchaseQuantity, m_vShopDATA->a_strName(), {m_vShopDATA->a_iCount()});
    if (m_vPurchaseBonusQuantity) {
        // A good without a bonus gets an empty text, which also wipes a bonus drawn by an earlier
        // call.
        if (m_vShopDATA->a_iBonusCount() < 1) {
            m_vPurchaseBonusQuantity->SetText({});
        } else {
            ResetFormatKEY(m_vPurchaseBonusQuantity, m_vShopDATA->a_strContents(),
                           {m_vShopDATA->a_iBonusCount()});
        }
    }
}

void JQ_UpgradeStoneItemCtrl::OnSelectStone()
{
    ExecDelegate(m_vOnClickResponse);
}
