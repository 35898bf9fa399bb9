#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Callback;
class Label;
class ProgressBar;
class Sprite;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;
class JQ_ItemCtrl;
enum class JQ_ItemGradeType : std::uint8_t;

// The grow panel of the inventory screen: the gear being grown, the material slots the
// player picked from the list, a preview copy of the gear and the two costs.
class JQ_GrowItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GrowItemCtrl, JQ_SimpleComp)
public:
    // The preview table: per group a name, the current value, the previewed value and an arrow.
    enum class JQ_GrowStatSetType : std::uint8_t {
        level = 0,
        levelvalue = 1,
        leveladd = 2,
        leveladdimg = 3,
        stat = 4,
        statvalue = 5,
        statadd = 6,
        stataddimg = 7,
        stat2 = 8,
        stat2value = 9,
        stat2add = 10,
        stat2addimg = 11,
        stat3 = 12,
        stat3value = 13,
        stat3add = 14,
        stat3addimg = 15,
        option0 = 16,
        option0value = 17,
        option0add = 18,
        option0addimg = 19,
        option1 = 20,
        option1value = 21,
        option1add = 22,
        option1addimg = 23,
        option2 = 24,
        option2value = 25,
        option2add = 26,
        option2addimg = 27,
        count = 28,
    };

    static constexpr int m_iGrowSlotMax = 10;
    static constexpr int m_iGradeCount = 8;

    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    // Setting the gear redraws the panel for it.
    void a_vItem(Shared<JQ_GearItem> vItem);
    // The screen adds to this list, takes from it and clears it.
    std::vector<Ref<JQ_ItemCtrl>>& a_vGrowItemList() { return m_vGrowItemList; }
    const Shared<JQ_GearItem>& a_vVirtualItem() const { return m_vVirtualItem; }
    int a_iRequireGrowGold() const { return m_iRequireGrowGold; }
    void a_iRequireGrowGold(int iGold) { m_iRequireGrowGold = iGold; }
    int a_iRequireGrowCash() const { return m_iRequireGrowCash; }
    void a_iRequireGrowCash(int iCash) { m_iRequireGrowCash = iCash; }
    bool a_bFastGrowth() const { return m_bFastGrowth; }
    void a_bFastGrowth(bool bFast) { m_bFastGrowth = bFast; }

    void ResetINFO(Shared<JQ_GearItem> vItem);
    // Redraws the material slots, the preview and the costs from the material list.
    void ResetGrowItemList();
    void EnableAllAutoRegMark(bool bEnable);
    // Ticks or unticks the grade of that check box and picks or drops its items.
    void OnAutoRegCheckBoxClick(Ref<engine::Object> val);
    // Switches between lowest-level-first and highest-level-first picking.
    void ResetSelectOneLevel();
    void ResetMaterialItem();
    // The fast-growth button is always hidden here.
    void GrowButtonEnable(bool bEnable);
    // The fly-in of the materials, then the result popup.
    void OnItemGrowthStart();
    void OnItemGrowthTweenFinished();
    // Redraws the before-and-after table.
    void ResetStatInfo();
    void SetResultPopup();

    virtual Ref<engine::Object> GetGrowStatSet(JQ_GrowStatSetType eType);
    virtual Ref<engine::Object> GetGrowSlotSet(int iSlotIndex);
    virtual Ref<engine::Sprite> GetGrowSlotBG(int iSlotIndex);
    virtual Ref<engine::Sprite> GetGrowSlotICON(int iSlotIndex);
    virtual Ref<engine::Object> GetGrowTweenBGSet(int iSlotIndex);
    virtual Ref<engine::Object> GetGrowTweenICONSet(int iSlotIndex);
    virtual Ref<engine::Object> GetGrowItemSet(int iSlotIndex);
    virtual Ref<engine::Label> GetGrowItemUpgrade(int iSlotIndex);
    virtual Ref<engine::Object> GetAutoRegistCheckBoxList(JQ_ItemGradeType eGrade);
    virtual Ref<engine::Sprite> GetAutoRegistCheckMarkList(JQ_ItemGradeType eGrade);
    virtual Ref<engine::Label> GetAutoRegistCheckLabelList(JQ_ItemGradeType eGrade);
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);

protected:
    void OnCreate() override;

    void CreateVirtualITEM(const Shared<JQ_GearItem>& vITEM);
    void CreateOriginITEM(const Shared<JQ_GearItem>& vITEM);
    void LayoutGrowSlots(int iCount);
    void ResetGrowEXP();
    // The guild skill bonus of the grown gear's kind, a percentage.
    float GetGuildBonus();
    void GrowItemEXP(std::int64_t lEXP);
    void ResetGrowValue(bool bMax);
    void ResetSekectUpgradeSortingLabel();
    void ResetLevelGroup();
    void ResetUseStatGroups();
    void ResetOptionGroups();
    // Puts a flying copy onto the gear's slot and starts its tweens.
    void StartFlight(const Ref<engine::Object>& vFlight);
    void StopFlight(const Ref<engine::Object>& vFlight);

    Ref<engine::Object> m_vItemUI;
    Ref<engine::Label> m_vItemName;
    Ref<engine::Label> m_vItemElement;
    Ref<engine::Object> m_vGrowBtn;
    Ref<engine::Object> m_vFastGrowBtn;
    Ref<engine::Label> m_vGrowListCount;
    Ref<engine::Label> m_vRequireGrowGold;
    Ref<engine::Label> m_vRequireGrowCash;
    std::vector<Ref<engine::Object>> m_vGrowStatSet;
    std::vector<Ref<engine::Object>> m_vGrowSlotSet;
    std::vector<Ref<engine::Sprite>> m_vGrowSlotBG;
    std::vector<Ref<engine::Sprite>> m_vGrowSlotICON;
    std::vector<Ref<engine::Object>> m_vGrowTweenBGSet;
    std::vector<Ref<engine::Object>> m_vGrowTweenICONSet;
    std::vector<Ref<engine::Object>> m_vGrowItemSet;
    std::vector<Ref<engine::Label>> m_vGrowItemUpgrade;
    Ref<engine::ProgressBar> m_vItemEXP;
    Ref<engine::Sprite> m_vSliderSprite;
    glm::vec4 m_vSliderColor{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<engine::Label> m_vItemEXPText;
    Ref<engine::Label> m_vItemLVText;
    std::vector<Ref<engine::Object>> m_vPopupAutoRegCheckBox;
    std::vector<Ref<engine::Sprite>> m_vPopupAutoRegCheckMark;
    std::vector<Ref<engine::Label>> m_vPopupAutoRegCheckLabel;
    std::vector<Ref<engine::Object>> m_vPopupAutoRegGradeObj;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vLock;
    Ref<engine::Label> m_vGuildBonusLabel;
    Ref<engine::Label> m_vGuildTerriPersonalRewardLabel;
    Ref<engine::Label> m_vGradeSortingLabel;
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vVirtualItem;
    Shared<JQ_GearItem> m_vResultOriginItem;
    std::vector<Ref<JQ_ItemCtrl>> m_vGrowItemList;
    int m_iRequireGrowGold = 0;
    int m_iRequireGrowCash = 0;
    Shared<engine::Callback> eventTweenFinished;
    bool m_bFastGrowth = false;
};
