#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Object;
class Sprite;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;

// The advancement panel of the inventory screen: the target now and one grade up, and
// the costs of that step in gold and halcon stones of the target's element.
class JQ_AdvancementItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AdvancementItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_InfoTextType : std::uint8_t {
        rarity = 0,
        stat1 = 1,
        stat2 = 2,
        stat3 = 3,
        elemental = 4,
        option1 = 5,
        option2 = 6,
        option3 = 7,
        option4 = 8,
        skill = 9,
        skillimg = 10,
        newstat = 11,
        newoption = 12,
        count = 13,
    };

    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vMatItem() const { return m_vMatItem; }
    void a_vMatItem(Shared<JQ_GearItem> vItem) { m_vMatItem = std::move(vItem); }
    int a_iRequireGold() const { return m_iRequireGold; }
    int a_iRequireElementalStone() const { return m_iRequireElementalStone; }

    // Fills the panel for the target and computes the two costs; a target without an
    // item row leaves the panel as it was.
    void ResetINFO();
    // The result sequence after a confirmed advancement: hides the button, hands the
    // before and after items to the screen's result popup and moves the stone.
    void OnItemAdvancementStart();

    virtual Ref<engine::Object> GetInfoTextSet(JQ_InfoTextType eType);
    virtual Ref<engine::Object> GetInfoValueSet(JQ_InfoTextType eType);
    virtual Ref<engine::Object> GetInfoAfterValueSet(JQ_InfoTextType eType);
    // The colour of an option rating index; white past the list.
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);

    // The stone sprite of an element; empty for no element.
    static std::string GetElementIMGName(JQ_ElementType eType);

protected:
    void ResetInfoTextSet();
    void ResetInfoValueSet();
    void ResetInfoAfterValueSet();
    // One value column for an item: its pure stats, lock marks and option values.
    void FillValueColumn(const Shared<JQ_GearItem>& vItem, const std::vector<Ref<engine::Object>>& vColumn,
                         const std::vector<Ref<engine::Object>>& vLocks);
    void OnItemAdvancementFinished();
    void MoveAdvancementItem();
    void SetResultPopup();

private:
    Ref<engine::Object> m_vItemUI;
    Ref<engine::Label> m_vItemName;
    Ref<engine::Object> m_vAdvancementBtn;
    Ref<engine::Label> m_vRequireElementalStoneInfo;
    Ref<engine::Sprite> m_vRequireElementalStoneIMGInfo;
    Ref<engine::Label> m_vRequireElementalStoneNameInfo;
    Ref<engine::Label> m_vRequireGold;
    Ref<engine::Label> m_vRequireElementalStone;
    Ref<engine::Sprite> m_vRequireElementalStoneIMG;
    Ref<engine::Object> m_vMineralInfo;
    std::vector<Ref<engine::Object>> m_vInfoTextSet;
    std::vector<Ref<engine::Object>> m_vInfoValueSet;
    std::vector<Ref<engine::Object>> m_vInfoAfterValueSet;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vPureLock;
    std::vector<Ref<engine::Object>> m_vLock;

protected:
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vMatItem;
    int m_iRequireGold = 0;
    int m_iRequireElementalStone = 0;
};
