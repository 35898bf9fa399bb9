#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/costume/JQ_CostumeRemodelingType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
class Sprite;
} // namespace engine

class JQ_CostumeItem;

// The result popup of a costume level-up or advancement: the levels or the grades
// before and after, and the three stats before, after and their difference. It turns
// the screen's input back on, which the growth popups turned off for their call.
class JQ_CostumeRemodelingResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeRemodelingResultCtrl, JQ_SimpleComp)
public:
    // Column titles by JQ_CostumeRemodelingType.
    static constexpr std::array<const char*, 2> m_strBeforeKEYs = {"text_key_ui_advancement_before",
                                                                   "text_key_ui_costume_reinforce_before"};
    static constexpr std::array<const char*, 2> m_strAfterKEYs = {"text_key_ui_advancement_after",
                                                                  "text_key_ui_costume_reinforce_after"};

    JQ_CostumeRemodelingResultCtrl();

    // vITEM is the owned costume after the change; eGrade and iLevel are what it was.
    void ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate, JQ_ItemGradeType eGrade,
                   int iLevel, JQ_CostumeRemodelingType eRemodelingType);
    void OnClose();

    const Shared<JQ_CostumeItem>& a_vTemplateITEM() const { return m_vTemplateITEM; }

private:
    void CalcTemplateITEM();
    void ResetStatView();
    void ResetCostumeIconSet();

    JQ_CostumeRemodelingType m_eRemodelingType = JQ_CostumeRemodelingType::Advancement;
    Shared<Callback> m_vCloseDelegate;
    Shared<JQ_CostumeItem> m_vITEM;
    Shared<JQ_CostumeItem> m_vTemplateITEM;
    JQ_ItemGradeType m_eBeforeGrade = JQ_ItemGradeType::none;
    int m_iBeforeLevel = 1;
    Ref<engine::Label> m_vCostumeName;
    std::vector<Ref<engine::Sprite>> m_vEquipSlots;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    Ref<engine::Object> m_vLockState;
    std::vector<Ref<engine::Object>> m_vViewByModelingType;
    std::vector<Ref<engine::Label>> m_vCostumeGrade;
    std::vector<Ref<engine::Label>> m_vCostumeLevel;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vTemplateStatValues;
    std::vector<Ref<engine::Label>> m_vStatValues;
    std::vector<Ref<engine::Label>> m_vStatIntervals;
    Ref<engine::Localize> m_vBeforeTITLE;
    Ref<engine::Localize> m_vAfterTITLE;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
};
