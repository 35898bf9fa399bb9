/*
 * Declares the popup that compares an advanced costume with a lower-grade copy, and holds both
 * costumes, the close callback and the widgets they are drawn into.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
class Sprite;
} // namespace engine

class JQ_CostumeItem;

// An advancement result against the level every advancement starts from: the costume
// one grade lower at level 20 beside the costume as it is.
class JQ_CostumeAdvancementResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeAdvancementResultCtrl, JQ_SimpleComp)
public:
    // A fixed level for the copy, not taken from the costume passed to ResetCTRL.
    static constexpr int m_iBeforeLevel = 20;

    JQ_CostumeAdvancementResultCtrl();

    void ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate);
    void OnClose();

    const Shared<JQ_CostumeItem>& a_vTemplateITEM() const { return m_vTemplateITEM; }

private:
    void ResetStatView();
    void ResetCostumeIconSet();

    Shared<Callback> m_vCloseDelegate;
    Shared<JQ_CostumeItem> m_vITEM;
    // Rewritten from m_vITEM by each ResetCTRL call that brings a costume; ResetStatView draws
    // nothing while it is null.
    Shared<JQ_CostumeItem> m_vTemplateITEM;
    Ref<engine::Label> m_vCostumeName;
    std::vector<Ref<engine::Sprite>> m_vEquipSlots;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    Ref<engine::Object> m_vLockState;
    // Entry 0 shows the copy's grade and entry 1 the grade of the costume itself.
    std::vector<Ref<engine::Label>> m_vCostumeGrade;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vTemplateStatValues;
    std::vector<Ref<engine::Label>> m_vStatValues;
    std::vector<Ref<engine::Label>> m_vStatIntervals;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
};
