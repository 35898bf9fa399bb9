#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_DetailInfoType.h"

namespace engine {
class Label;
class Localize;
class Object;
class Sprite;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;
class JQ_ItemBase;

// The detail window of one owned item: name, stats with arrows against the gear worn
// on the same part, element, rated options, weapon skill, the equip, release-all, sell
// and lock buttons, and one smithy button per growth step.
class JQ_DetailinfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DetailinfoCtrl, JQ_SimpleComp)
public:
    enum class JQ_SmithType : std::uint8_t {
        grow = 0,
        mix = 1,
        adv = 2,
        trans = 3,
        reinforce = 4,
        count = 5,
    };

    static constexpr const char* m_strUpSprite = "icon_up";
    static constexpr const char* m_strDownSprite = "icon_down";

    JQ_DetailInfoType a_eType() const { return m_eType; }
    void a_eType(JQ_DetailInfoType eType) { m_eType = eType; }
    const Shared<JQ_ItemBase>& a_vItem() const { return m_vItem; }
    const Shared<JQ_ItemBase>& a_vGearItem() const { return m_vGearItem; }

    // Keeps both items and draws the one the type names: the chosen item against the
    // worn gear, or the worn gear alone.
    void ResetINFO(Shared<JQ_ItemBase> vITEM, Shared<JQ_ItemBase> vGearITEM);
    // Draws every part for that item; without an item or its row the window stays as it was.
    void ResetINFO(const Shared<JQ_ItemBase>& vITEM);

    // The lock button: toggles the lock of the shown gear through the server.
    void OnLock(Ref<engine::Object> vObj);
    // The item's lock state changed on the server: redraw the panel for it.
    void OnLockComplete(Ref<engine::Object> vObj, Shared<JQ_GearItem> vITEM);
    // The skill block: opens the item-skill popup of the shown gear.
    void OnSkillInfo(Ref<engine::Object> vObj);

    virtual Ref<engine::Localize> GetItemStatTypeName(int iIndex);
    virtual Ref<engine::Label> GetItemStat(int iIndex);
    virtual Ref<engine::Label> GetItemStatCompare(int iIndex);
    virtual Ref<engine::Sprite> GetItemStatCompareImg(int iIndex);
    virtual Ref<engine::Object> GetItemStatLock(int iIndex);
    virtual Ref<engine::Label> GetItemOptionTypeName(int iIndex);
    virtual Ref<engine::Label> GetItemOption(int iIndex);
    virtual Ref<engine::Label> GetItemOptionCompare(int iIndex);
    virtual Ref<engine::Sprite> GetItemOptionCompareImg(int iIndex);
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);
    virtual Ref<engine::Sprite> GetSmithBtnSet(JQ_SmithType eType);

private:
    // The item the type names.
    Shared<JQ_ItemBase> ShownItem() const;
    // The gear the object's item slot shows, when it is the shown item (or any gear with bShownOnly false).
    Shared<JQ_GearItem> SlotGear(const Ref<engine::Object>& vObj, bool bShownOnly) const;

    void ResetItemCtrl(const Shared<JQ_ItemBase>& vITEM);
    void ResetStat(const Shared<JQ_ItemBase>& vITEM);
    void ResetElement(const Shared<JQ_ItemBase>& vITEM);
    void ResetOption(const Shared<JQ_ItemBase>& vITEM);
    void ResetSkill(const Shared<JQ_ItemBase>& vITEM);
    void ResetButton(const Shared<JQ_ItemBase>& vITEM);
    void ResetSmithBtn(const Shared<JQ_ItemBase>& vITEM);

    Ref<engine::Label> m_vItemName;
    Ref<engine::Object> m_vEquipButton;
    Ref<engine::Object> m_vAllReleaseButton;
    Ref<engine::Object> m_vSellButton;
    Ref<engine::Object> m_vLockButton;
    Ref<engine::Localize> m_vEquipButtonText;
    Ref<engine::Localize> m_vAllReleaseButtonText;
    Ref<engine::Localize> m_vSellButtonText;
    Ref<engine::Localize> m_vLockButtonText;
    std::vector<Ref<engine::Localize>> m_vItemStatTypeName;
    std::vector<Ref<engine::Label>> m_vItemStat;
    std::vector<Ref<engine::Sprite>> m_vItemStatCompareImg;
    std::vector<Ref<engine::Label>> m_vItemStatAdd;
    std::vector<Ref<engine::Object>> m_vItemStatLockSet;
    Ref<engine::Label> m_vItemElementTypeName;
    Ref<engine::Label> m_vItemElementStat;
    Ref<engine::Sprite> m_vItemElementCompareImg;
    Ref<engine::Label> m_vItemElementAdd;
    std::vector<Ref<engine::Label>> m_vItemOptionTypeName;
    std::vector<Ref<engine::Label>> m_vItemOption;
    std::vector<Ref<engine::Sprite>> m_vItemOptionCompareImg;
    std::vector<Ref<engine::Label>> m_vItemOptionAdd;
    Ref<engine::Object> m_vSkillSet;
    Ref<engine::Localize> m_vSkillName;
    Ref<engine::Sprite> m_vSkillIcon;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Sprite>> m_vSmithBtnSet;
    Shared<JQ_ItemBase> m_vItem;
    Shared<JQ_ItemBase> m_vGearItem;
    JQ_DetailInfoType m_eType = JQ_DetailInfoType::none;
};
