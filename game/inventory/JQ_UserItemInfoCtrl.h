#pragma once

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

class JQ_GameObjCtrl;
class JQ_GearItem;
class JQ_ItemBase;
class JQ_ItemOptionData;
class JQ_UserItemIconCtrl;

enum class JQ_AtlasType : std::uint8_t;
enum class JQ_UserUpDownColorType : std::uint8_t;

// The detail of one item that the player does not manage himself, beside the viewer's
// own item of the same part when he wears one.
class JQ_UserItemInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserItemInfoCtrl, JQ_SimpleComp)
public:
    enum class JQ_ItemBasicStatType : std::uint8_t { Final = 0, stat1 = 1, stat2 = 2, Count = 3 };
    enum class JQ_ItemOptionStatType : std::uint8_t {
        oprion1 = 0,
        oprion2 = 1,
        oprion3 = 2,
        oprion4 = 3,
        Count = 4
    };

    JQ_UserItemInfoCtrl();

    // Shows the item; vCompareItem is given only to the viewer's own panel, whose arrows
    // then compare its item against that one.
    void ResetItemInfo(Shared<JQ_GearItem> vGearItem, std::string strNickName,
                       Shared<JQ_GearItem> vCompareItem);
    void Enable();
    void Close();
    // Compares with the viewer's own item; the layout's compare button passes no panel.
    void OnClickCompareItem(Ref<JQ_UserItemInfoCtrl> vCtrl);
    // The item collection's option letters and explanation lines.
    void ActiveOptionLabel(bool bActive);
    void ResetAtlasSampleOptionLabel(const std::vector<Shared<JQ_ItemOptionData>>& vOptionList,
                                     JQ_AtlasType eType);

    void ResetItemCtrl(Shared<JQ_ItemBase> vITEM);
    void ResetStat(Shared<JQ_ItemBase> vITEM);
    void ResetOption(Shared<JQ_ItemBase> vITEM);
    void ResetSkill(Shared<JQ_ItemBase> vITEM);
    void ResetReinforceIcon(Shared<JQ_ItemBase> vITEM);
    void ResetArrow();
    void ResetCompareInfo(Shared<JQ_GearItem> vCurrentItem, Shared<JQ_GearItem> vTargetItem);
    void ResetDefaultArrow(const std::vector<Ref<engine::Sprite>>& vArrows);

    // Entries of the layout's arrays; none (white for colours) when missing.
    virtual Ref<engine::Localize> GetItemStatTypeName(int iIndex);
    virtual Ref<engine::Label> GetItemStat(int iIndex);
    virtual Ref<engine::Object> GetItemStatLock(int iIndex);
    virtual Ref<engine::Label> GetItemOptionTypeName(int iIndex);
    virtual Ref<engine::Label> GetItemOption(int iIndex);
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);
    virtual glm::vec4 GetColor(JQ_UserUpDownColorType eType);

    const Shared<JQ_GearItem>& a_vGearItem() const { return m_vGearItem; }

private:
    // Shows an arrow up in the better colour, or down in the worse one.
    void PointArrow(const Ref<engine::Sprite>& vArrow, bool bUp);

    Shared<JQ_GearItem> m_vGearItem;
    Ref<JQ_GameObjCtrl> m_vGameObjCtrl;
    Ref<JQ_UserItemIconCtrl> m_vItemIconCtrl;
    Ref<engine::Label> m_vItemName;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vStatValues;
    std::vector<Ref<engine::Object>> m_vStatLocks;
    std::vector<glm::vec4> m_vOptionRatingColors;
    std::vector<Ref<engine::Label>> m_vOptionNames;
    std::vector<Ref<engine::Label>> m_vOptionValues;
    std::vector<Ref<engine::Localize>> m_vAtlasSampleOptionDescLabel;
    Ref<engine::Object> m_vSkillSet;
    Ref<engine::Localize> m_vSkillName;
    Ref<engine::Sprite> m_vSkillIcon;
    Ref<engine::Label> m_vReinforceLabel;
    std::vector<Ref<engine::Sprite>> m_vStatArrow;
    std::vector<Ref<engine::Sprite>> m_vOptionArrow;
    std::vector<glm::vec4> m_vUpArrowColor;
    Ref<engine::Object> m_vUserItemInfo;
    Ref<JQ_UserItemInfoCtrl> m_vMyUserInfoCtrl;
    Ref<engine::Label> m_vMyNameLabel;
};
