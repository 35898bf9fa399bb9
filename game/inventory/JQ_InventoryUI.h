#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "game/ui/JQ_UIBase.h"

class JQ_ItemBase;
class JQ_ItemCtrl;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;

// The inventory screen.
class JQ_InventoryUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_InventoryUI, JQ_UIBase)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // Takes that serial number out of the sell-all tab's list, when the tab exists.
    virtual void RemoveSellItemList(std::int64_t lGUID);
    // Shows or hides the item scroll view.
    void OnActiveItemScrollView(bool bShow);
    // Sends the tutorial's item growth when the growth list holds an item.
    void OnTutorialItemGrow();

    // ---- What the item slot asks of the screen ----
    enum class JQ_InventoryType : std::uint8_t {
        equip = 0,
        grow = 1,
        mix = 2,
        advancement = 3,
        transcend = 4,
        reinforce = 5,
        sell_all = 6,
        option_change = 7,
        costume = 8,
        count = 9,
    };
    JQ_InventoryType a_eInvenType() const { return m_eInvenType; }
    // Switches the screen to the mode; onFinish runs once its list is built.
    void InitInventoryType(JQ_InventoryType eType, Shared<Callback> onFinish);
    // The colour of the grade or element swatch; white when there is none.
    virtual glm::vec4 GetRarityColorSet(JQ_ItemGradeType eGrade);
    virtual glm::vec4 GetElementColorSet(JQ_ElementType eElement);
    void OnShowDetailInfoItem(Shared<JQ_ItemBase> vITEM);
    void OnClickGrowItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickMixItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickTranscendItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickSellAllItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickOption(Ref<JQ_ItemCtrl> vItemCtrl);

private:
    JQ_InventoryType m_eInvenType = JQ_InventoryType::equip;
    // ---- end ----
};
