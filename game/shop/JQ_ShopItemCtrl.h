#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
class Sprite;
} // namespace engine

class JQ_ShopBase;
class JQ_ShopData;

// A card of the shop screen: one shop entry with its name, contents, goods picture,
// price, event marks and, for timed rows, the countdown; a tap checks and buys it.
class JQ_ShopItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopItemCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strPurchaseCompleteKEY = "text_key_shop_purchase_complete";
    static constexpr const char* m_strFreePurchaseKEY = "text_key_shop_free_purchase";
    static constexpr const char* m_strFreePurchaseEnableKEY = "text_key_shop_free_purchase_enable";
    static constexpr const char* m_strDaysKEY = "text_key_days";
    static constexpr const char* m_strHoursKEY = "text_key_hours";
    static constexpr const char* m_strMinutesKEY = "text_key_minutes";
    static constexpr const char* m_strSecondsKEY = "text_key_seconds";
    static constexpr const char* m_strRemainTimeKEY = "text_key_remain_time";

    // The row id of the card tapped last; a store purchase buys this row.
    static inline int m_iClickedShopID = 0;
    // False when the last tap was on an odin-priced row of the gear tab: only then does a
    // gear purchase count as a paid draw.
    static bool a_bFreeTry() { return m_bFreeTry; }
    static void a_bFreeTry(bool bValue) { m_bFreeTry = bValue; }

    // Binds the card to an entry and draws it; a missing entry or row changes nothing.
    void ResetITEM(Shared<JQ_ShopBase> vShopItem);
    // Redraws the timed-row message; called every frame.
    void ResetMessage();
    // The price as a card shows it: the store's price of a store product, else the amount.
    static std::string PriceLabelText(const JQ_ShopData& vData);
    // The purchase question: what the goods row sells, and what the priced row costs in
    // words (a bundle's pick is priced by its bundle).
    static std::string PurchaseQuestion(const JQ_ShopData& vGoods, const JQ_ShopData& vPriced);
    // The tap handler: acts on the card found on the tapped object.
    void OnItemClick(Ref<engine::Object> vObj);
    void OnPopupGoShop();
    void OnAPIShopPurchase();

    const Shared<JQ_ShopBase>& a_vShopItem() const { return m_vShopItem; }

private:
    void ResetName();
    void ResetEventBonus();
    void ResetValue();
    void ResetIcon();
    void ResetPrice();
    // The countdown text of a time left, largest part first; parts that are zero are left
    // out.
    static std::string RemainTimeText(std::int64_t lTicks);

    static inline bool m_bFreeTry = true;

    Ref<engine::Label> m_vNameLabel;
    Ref<engine::Label> m_vContentsLabel;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vUpgradeStoneIcon;
    Ref<engine::Sprite> m_vCardSet;
    Ref<engine::Sprite> m_vCard;
    Ref<engine::Label> m_vPrice;
    Ref<engine::Sprite> m_vPriceIcon;
    Ref<engine::Object> m_vMessageSet;
    Ref<engine::Label> m_vMessage;
    Ref<engine::Localize> m_vFree;
    Ref<engine::Label> m_vPlusConsumerLabel;
    Ref<engine::Sprite> m_vCostumeIcon;
    Ref<engine::Sprite> m_vCostumeStoneIcon;
    Ref<engine::Label> m_vEventBonusLabel;
    Ref<engine::Label> m_vEventFinalLabel;
    glm::vec4 m_vEventLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
    Shared<JQ_ShopBase> m_vShopItem;
};
