#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_EventUIType.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TweenAlpha;
} // namespace engine

class JQ_ItemBase;
class JQ_RandomResourceItem;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_InventoryIconType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_ResourceType : std::int32_t;
enum class JQ_SubHideType : std::uint8_t;

// The item slot widget: one square cell that shows an owned or offered item, or a
// resource amount. Every part comes from the cell's template and may be missing.
class JQ_ItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_DifferType : std::int32_t {
        up = 0,
        down = 1,
        count = 2,
    };

    // Packed colours (red in the highest byte) of the upgrade-number back.
    static constexpr std::uint32_t m_uNotBookCLR = 3036676351u;
    static constexpr std::uint32_t m_uBookCLR = 875836671u;

    // Lookups usable without a slot.
    static glm::vec4 GetGradeColor(JQ_ItemGradeType eGrade);
    static std::string GetGradeName(JQ_ItemGradeType eGrade);
    static std::string GetElementTypeName(JQ_ElementType eElement);
    static std::string GetElementTypeIconName(JQ_ElementType eElement);
    static glm::vec4 GetElementTypeColor(JQ_ElementType eElement);

    // Shows the item at that icon size and remembers it.
    void ResetITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType);
    // The reduced display of an equip slot; the remembered item stays.
    void ResetInventoryITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType);
    void ResetICON(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType);
    void ResetMixITEM(Shared<JQ_ItemBase> vITEM);
    void ResetItemOptionPreviewLabel();
    void UpdateOptionLabel(bool bActive);
    void ResetSampleOptionLabel(const std::string& strText);
    void ResetOptionChange();
    void EmptyItemUI();
    // Shows a resource amount as a slot.
    void ResetRecourceItem(JQ_ResourceType eType, int iCount, bool bRotate);
    void ResetResourceItemUI(Shared<JQ_RandomResourceItem> vResource);
    void ResetStagePrepareItem(int iMIN, int iMAX);

    // Clicks, routed by the slot's role.
    void OnItemClick();
    void OnShowDetailPopup();
    void OnClickGrowItem();
    void OnClickMixItem();
    void OnClickTranscendItem();
    void OnClickSellAllItem();
    void OnClickOptionChange();
    void OnClickAncientForceItem();

    // The material mark and sale price.
    bool GetMaterialSetEnabled();
    bool GetStateMaterialSetEnabled();
    void SetMaterialSetEnabled(bool bEnabled);
    void SetMaterialSellPrice(int iPrice);
    void AncientForceEquipItem(bool bEquip);

    virtual Ref<engine::Object> GetDifferIcon(JQ_DifferType eType);
    virtual Ref<engine::Label> GetDifferValue(JQ_DifferType eType);

    // Starts the white flash after the delay.
    void SetWhiteBack(float fDelay);
    // Shows or hides the fill effect.
    void ResetOnTween(bool bActive);
    // Shows the sub part of that index and hides the others.
    void OnSubHideObject(JQ_SubHideType eType);

    // Shows or hides the auto-sell mark and, when shown, its price.
    void a_vAutoSell(bool bActive);
    const Shared<JQ_ItemBase>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_ItemBase> vItem) { m_vItem = std::move(vItem); }
    JQ_EventUIType a_eUIType() const { return m_eUIType; }
    void a_eUIType(JQ_EventUIType eType) { m_eUIType = eType; }
    const Ref<engine::Sprite>& a_vItemLock() const { return m_vItemLock; }
    const Ref<engine::Sprite>& a_vItemUpgradeBase() const { return m_vItemUpgradeBase; }
    // The first sprite under the icon holder.
    Ref<engine::Sprite> a_vItemIcon() const;

    // ---- Card backs, used by the shop result popup ----
    // Shows or hides the card back of that index.
    void ActiveBackSprite(bool bActive, int iIndex);
    // Sets the depth of every card back to -1.
    void DisableBackSprite();
    // True when every card back is hidden (also when there are none).
    bool GetActiveBackSprite();
    // Whether a resource card has been turned.
    bool a_bMaterialRotation() const { return m_bMaterialRotation; }
    void a_bMaterialRotation(bool bRotation) { m_bMaterialRotation = bRotation; }

    static const std::array<std::array<float, 3>, 8> m_fGradeColor;
    static const std::array<const char*, 8> m_strGradeName;
    static const std::array<const char*, 5> m_strElementName;
    static const std::array<const char*, 5> m_strElementIconName;
    static const std::array<const char*, 3> m_strEquipSlotName;

private:
    // The gear-set marks of gear, and the difference arrows on the equip screen.
    void ResetGearSetMarks(const Shared<JQ_ItemBase>& vITEM);
    void ResetDifference(const Shared<JQ_ItemBase>& vITEM);
    void ResetUpgrade(const Shared<JQ_ItemBase>& vITEM);
    void HideDifference();

    Ref<engine::Localize> m_vItemName;
    Ref<engine::Sprite> m_vItemBG;
    Ref<engine::Sprite> m_vItemNew;
    Ref<engine::Localize> m_vItemRarity;
    Ref<engine::Label> m_vItemUpgrade;
    Ref<engine::Sprite> m_vItemUpgradeBG;
    std::vector<Ref<engine::Sprite>> m_vItemSlotSet;
    Ref<engine::Sprite> m_vItemLock;
    Ref<engine::Label> m_vItemReinforce;
    Ref<engine::Object> m_vItemReinforceParent;
    Ref<engine::Object> m_vItemMaterialSet;
    Ref<engine::Object> m_vItemIcon;
    Ref<engine::Sprite> m_vItemUpgradeBase;
    Ref<engine::Label> m_vItemSellPrice;
    Ref<engine::Sprite> m_vItemElementIcon;
    std::vector<Ref<engine::Object>> m_vItemDifferIconSet;
    std::vector<Ref<engine::Label>> m_vItemDifferValueSet;
    std::vector<Ref<engine::Sprite>> m_vBackSprite;
    std::vector<Ref<engine::Label>> m_vItemOptionLabels;
    std::vector<glm::vec4> m_vItemOptionClrs;
    Ref<engine::TweenAlpha> m_vWhiteBack;
    Ref<engine::Object> m_vFillamount;
    Ref<engine::Sprite> m_vMaterialItemIcon;
    Ref<engine::Label> m_vMaterialItemLabel;
    std::vector<Ref<engine::Object>> m_vSelectElemental;
    Ref<engine::Object> m_vItemInfo;
    std::vector<Ref<engine::Object>> m_vSubHide;
    Ref<engine::Sprite> m_vReinforceLine;
    Ref<engine::Object> m_vAutoSellMark;
    Ref<engine::Label> m_vSellCost;
    Ref<engine::Sprite> m_vIconSprite;
    Shared<JQ_ItemBase> m_vItem;
    JQ_EventUIType m_eUIType = JQ_EventUIType::none;
    bool m_bMaterialRotation = false;
};
