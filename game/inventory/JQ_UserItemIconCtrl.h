/*
 * Declares the block that draws an item's icon and its key figures. ResetIcon is the entry for a
 * real item and runs the private steps in turn; ActiveOptionLabel puts sample letters into the
 * same labels. The static tables turn grade and element values into text keys and sprite names.
 */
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
} // namespace engine

class JQ_ColorCtrl;
class JQ_ItemBase;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;

// The icon block of the item detail panel: icon, grade, upgrade, reinforce, element and
// the option rank letters.
class JQ_UserItemIconCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserItemIconCtrl, JQ_SimpleComp)
public:
    // Indexed by the numeric grade, so the order must follow the enum; a new grade needs its entry
    // at the same position.
    static constexpr std::array<const char*, 8> m_strGradeName = {
        "text_key_rarity1", "text_key_rarity2", "text_key_rarity3", "text_key_rarity4",
        "text_key_rarity5", "text_key_rarity6", "text_key_rarity7", "text_key_rarity8"};
    static constexpr std::array<const char*, 5> m_strElementName = {
        "text_key_element_fire", "text_key_element_ice", "text_key_element_thunder",
        "text_key_element_poison", "text_key_element_dark"};
    // Same order as m_strElementName, though the words differ: entry 2 is thunder there and
    // element_electronic here.
    static constexpr std::array<const char*, 5> m_strElementIconName = {
        "element_fire", "element_ice", "element_electronic", "element_poison", "element_dark"};

    // The grade's name key or the element's sprite; empty outside the tables.
    static std::string GetGradeName(JQ_ItemGradeType eGrade);
    static std::string GetElementTypeIconName(JQ_ElementType eElement);

    // A null item changes nothing.
    void ResetIcon(Shared<JQ_ItemBase> vITEM);
    // Shows the option letters as the item collection presents them.
    void ActiveOptionLabel(bool bActive);
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);

private:
    void EntryIcon(const Shared<JQ_ItemBase>& vITEM);
    void ResetItemRating(const Shared<JQ_ItemBase>& vITEM);
    void ResetItemUpgrade(const Shared<JQ_ItemBase>& vITEM);
    void ResetReinforce(const Shared<JQ_ItemBase>& vITEM);
    void ResetElementIcon(const Shared<JQ_ItemBase>& vITEM);
    void ResetOption(const Shared<JQ_ItemBase>& vITEM);

    Shared<JQ_ItemBase> m_vItem;
    Ref<engine::Sprite> m_vItemIconBG;
    Ref<engine::Localize> m_vItemRating;
    Ref<engine::Label> m_vItemUpgrade;
    Ref<engine::Sprite> m_vItemUpgradeBG;
    Ref<engine::Label> m_vReinforce;
    // ResetIcon destroys the children of this object, so nothing lasting may be placed under it.
    Ref<engine::Object> m_vItemIconParent;
    Ref<engine::Sprite> m_vElementIcon;
    // One label per option, filled in the order of the item's option map; options beyond the last
    // label are not shown.
    std::vector<Ref<engine::Label>> m_vOptionLabel;
    // Indexed by rating index; a missing entry counts as white.
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    Ref<engine::Sprite> m_vReinforceLine;
};
