/*
 * Declares the popup that shows a purchased costume, with one flag per panel beside widget lists
 * that use the same panel index. ResetCTRL comes first and supplies the item and the callback; the
 * button handlers then set the flags that OnExit depends on.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
class PlayTween;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_CostumeItem;

// A bought costume behind two covers, its parts and its stats, which the player
// uncovers one by one or at once before the popup may close.
class JQ_CostumePurchaseResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumePurchaseResultCtrl, JQ_SimpleComp)
public:
    // The value indexes m_CheckConfirm and the per-panel widget lists. OnExit and CheckButtons
    // test entries 0 and 1 directly, so another panel needs a longer flag array and changes in
    // both methods.
    enum class JQ_ConfirmType : std::uint8_t { ChemiPart = 0, Stat = 1, count = 2 };

    // Part sprites and name keys by JQ_EquipPart, weapon 0 to ring 9.
    static constexpr std::array<const char*, 10> m_strPartIconNames = {
        "item_weapon_nobase", "item_Armor_nobase",  "item_helmet_nobase", "item_shoulder_nobase",
        "item_Cloak_nobase",  "item_Gloves_nobase", "item_shose_nobase",  "item_necklace_nobase",
        "item_earing_nobase", "item_ring_nobase",
    };
    // Must keep the length and order of m_strPartIconNames, since one range check against that
    // table guards the lookups in both.
    static constexpr std::array<const char*, 10> m_strPartName = {
        "text_key_ui_ranking_item_category_01", "text_key_ui_ranking_item_category_02",
        "text_key_ui_ranking_item_category_03", "text_key_ui_ranking_item_category_04",
        "text_key_ui_ranking_item_category_05", "text_key_ui_ranking_item_category_06",
        "text_key_ui_ranking_item_category_07", "text_key_ui_ranking_item_category_08",
        "text_key_ui_ranking_item_category_09", "text_key_ui_ranking_item_category_10",
    };

    void ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate);

    // Buttons: one panel (index = JQ_ConfirmType), both, and the close.
    void OnConfirm(int iIndex);
    void OnAllConfirm();
    void OnExit();

    bool IsConfirmed(JQ_ConfirmType eType) const;

private:
    void ResetCostumeIconSet();
    void ResetChemiPartInfo();
    void ResetStatInfo();
    void CheckButtons();

    Shared<Callback> m_vCloseDelegate;
    Shared<JQ_CostumeItem> m_vITEM;
    // Indexed by JQ_ConfirmType; both start false, so the popup refuses to close until each panel
    // has been opened.
    std::array<bool, 2> m_CheckConfirm{};
    std::vector<Ref<engine::TouchCollider>> m_vColliders;
    std::vector<Ref<engine::Object>> m_vUnConfirms;
    std::vector<Ref<engine::Object>> m_vConfirms;
    // Entry 0 is shown while a panel is still covered, entry 1 once both are open.
    std::vector<Ref<engine::Object>> m_vButtons;
    Ref<engine::Localize> m_vTITLE;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    // Row i of the part lists shows the item's applied part i, and row i of the stat lists shows
    // its used stat i.
    std::vector<Ref<engine::Sprite>> m_vPartIcons;
    std::vector<Ref<engine::Localize>> m_vPartNames;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vStatValues;
    std::vector<Ref<engine::PlayTween>> m_vPlayTween;
};
