#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;
class JQ_CostumeItem;
class JQ_ShopBase;

enum class JQ_GearSetType : std::uint8_t;

// One costume card: a costume in a grid or in a worn-costume slot.
class JQ_CostumeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeCtrl, JQ_SimpleComp)
public:
    // Binds the card to the character, the costume (or none) and a shop entry (or none),
    // then redraws it for the character's current gear set.
    void ResetITEM(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                   Shared<JQ_ShopBase> vShopBase);
    // Redraws the card for that gear set.
    void UpdateITEM(JQ_GearSetType eSetType);

    Shared<JQ_CostumeItem> a_vItem() const { return m_vITEM; }
    void a_vItem(Shared<JQ_CostumeItem> vITEM) { m_vITEM = std::move(vITEM); }
    void a_vBasicSelectNotify(Shared<Callback> vNotify) { m_vBasicSelectNotify = std::move(vNotify); }
    void a_vSellSelectNotify(Shared<Callback> vNotify) { m_vSellSelectNotify = std::move(vNotify); }
    void a_vElementNotify(Shared<Callback> vNotify) { m_vElementNotify = std::move(vNotify); }
    void a_vStatNotify(Shared<Callback> vNotify) { m_vStatNotify = std::move(vNotify); }
    // Turns the sale mode on or off; on decides whether the costume may be sold.
    void a_SellMode(bool bSellMode);
    // The card's sale mark is shown.
    bool IsSell() const;
    bool canSell() const { return m_CanSell; }

private:
    Shared<Callback> m_vBasicSelectNotify;
    Shared<Callback> m_vSellSelectNotify;
    Shared<Callback> m_vElementNotify;
    Shared<Callback> m_vStatNotify;
    Shared<JQ_CostumeItem> m_vITEM;
    bool m_CanSell = false;
};
