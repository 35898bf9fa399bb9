#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CostumeItem;
class JQ_ShopBase;

enum class JQ_GearSetType : std::uint8_t;

// One costume card: shop goods, an owned costume in a grid, or a worn-costume slot.
// Every element it drives comes from its template and may be missing.
class JQ_CostumeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeCtrl, JQ_SimpleComp)
public:
    // Index into m_vFuncUsingBG.
    enum class COSTUME_FUNC : std::uint8_t {
        PART_ON = 0,
        PART_OFF = 1,
        STAT_ON = 2,
        STAT_OFF = 3,
        COUNT = 4,
    };

    JQ_CostumeCtrl();

    // Binds the card to the character, the costume (or none) and a shop entry (or none),
    // then redraws it for the character's current gear set.
    void ResetITEM(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                   Shared<JQ_ShopBase> vShopBase);
    // Redraws the card for that gear set.
    void UpdateITEM(JQ_GearSetType eSetType);

    // Taps bound in the templates.
    // Goods card: runs the basic select with the card's own object as its first parameter.
    void OnCostumeSelect();
    // Owned card: the basic select, or in sell mode the pick for sale.
    void OnMyCostumeSelect();
    // The element switch and the stat switch of the card's gear set.
    void OnPartElementChangeSelect();
    void OnStatSelect();
    // Run when the select call's road has ended, refused or not.
    void OnElementSelectResponse();
    void OnStatSelectResponse();

    Shared<JQ_CostumeItem> a_vItem() const { return m_vITEM; }
    void a_vItem(Shared<JQ_CostumeItem> vITEM) { m_vITEM = std::move(vITEM); }
    Shared<JQ_ShopBase> a_vShopBase() const { return m_vShopBase; }
    // Shows or hides the selection frame.
    void a_vSelect(bool bSelect);
    void a_vBasicSelectNotify(Shared<Callback> vNotify) { m_vBasicSelectNotify = std::move(vNotify); }
    void a_vSellSelectNotify(Shared<Callback> vNotify) { m_vSellSelectNotify = std::move(vNotify); }
    void a_vElementNotify(Shared<Callback> vNotify) { m_vElementNotify = std::move(vNotify); }
    void a_vStatNotify(Shared<Callback> vNotify) { m_vStatNotify = std::move(vNotify); }
    // Turns the sale mode on or off; on decides whether the costume may be sold.
    void a_SellMode(bool bSellMode);
    // The card's sale mark is shown.
    bool IsSell() const;
    bool canSell() const { return m_CanSell; }
    // The price label's text; empty without a price label.
    std::string a_strBuyPrice() const;
    JQ_GearSetType a_eSetType() const { return m_eSetType; }

private:
    // Redraw parts, in the order UpdateITEM runs them.
    void ResetName();
    void ResetIcon();
    void ResetRarity();
    void ResetPrice();
    void ResetEquipSlots();
    void ResetLevel();
    void ResetElement();
    void ResetParts();
    void ResetStats();
    void ResetMarks();
    void ResetElementSwitch();
    void ResetStatSwitch();
    // The switch taps' shared guard: a costume, a gear set 0 to 2, sell mode off.
    bool CanSwitch() const;
    // Shows the marks of the sets whose flag is on, in set order, with their sprites.
    void ShowSetMarks(const std::vector<Ref<engine::Sprite>>& vMarks,
                      const std::array<bool, 3>& bFlags) const;
    Ref<engine::Object> FuncBG(COSTUME_FUNC eFunc) const;

    Shared<Callback> m_vBasicSelectNotify;
    Shared<Callback> m_vSellSelectNotify;
    Shared<Callback> m_vElementNotify;
    Shared<Callback> m_vStatNotify;
    Ref<JQ_CharacterCtrl> m_vCharCTRL;
    Shared<JQ_CostumeItem> m_vITEM;
    Shared<JQ_ShopBase> m_vShopBase;
    JQ_GearSetType m_eSetType;
    bool m_bSellMode = false;
    bool m_CanSell = false;
    // Set in the card's template.
    Ref<engine::Localize> m_vItemName;
    Ref<engine::Label> m_vPrice;
    Ref<engine::Localize> m_vRarity;
    Ref<engine::Sprite> m_vBG;
    Ref<engine::Sprite> m_vPriceIcon;
    Ref<engine::Sprite> m_vCostumeIcon;
    Ref<engine::Object> m_vSelecter;
    std::vector<Ref<engine::Sprite>> m_vEquipSlots;
    Ref<engine::Label> m_vLavel;
    Ref<engine::Sprite> m_vElementIcon;
    Ref<engine::Object> m_vNewItem;
    Ref<engine::Object> m_vLock;
    std::vector<Ref<engine::Localize>> m_vPartNames;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vStatValues;
    std::vector<Ref<engine::Sprite>> m_vUseStatEquipSlots;
    std::vector<Ref<engine::Sprite>> m_vUseChemiEquipSlots;
    Ref<engine::Object> m_vSellCostumeMark;
    Ref<engine::Label> m_vCostumeSellPrice;
    std::vector<Ref<engine::TouchCollider>> m_vCostumeUseColliders;
    std::vector<Ref<engine::Object>> m_vFuncUsingBG;
    Ref<engine::Sprite> m_vCostumeSlotHeadHit;
    std::vector<glm::vec4> m_vFontColors;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
    std::array<std::string, 10> m_strPartName;
};
