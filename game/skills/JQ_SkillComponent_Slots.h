#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/skills/JQ_SkillComponentBase.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_CharSkillBase;
class JQ_SkillGroupCtrl;
class JQ_SkillSlotItemCtrl;
struct JQ_SkillContent;
enum class JQ_SkillGroup : std::uint8_t;

// What the active and the linked skills tab share: a row of three skill groups, the
// selected skill's explanation and stat rows, and its learn, equip and stat-up
// buttons. The two tabs differ only in the points of their Traits.
class JQ_SkillComponent_Slots : public JQ_SkillComponentBase {
    ENGINE_CLASS(JQ_SkillComponent_Slots, JQ_SkillComponentBase)
public:
    static constexpr int iLearningBefore = 0;
    static constexpr int iLearningAfter = 1;
    // Positions in the detail labels, as both tabs' detail part enumerations number them.
    static constexpr int m_iHitCountPart = 0;
    static constexpr int m_iCoolDownPart = 1;

    void InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu) override;
    void ResetComponent() override;
    void UpdateTotalLearning(JQ_CanLearningMarkCtrl vCanLearning) override;
    void OnStrengthenSTATUseGold() override;
    void OnStrengthenSTATUseZiro() override;
    void OnAPI_SKILL_UPDATE_FAILED() override;
    void OnAPI_SKILL_EQUIP_COMPLETE() override;
    void OnAPI_SKILL_LEARN_COMPLETE() override;
    void OnAPI_SKILL_STATUP_COMPOLETE() override;

    // Bound in the templates.
    void OnSeletItem(Ref<JQ_SkillGroupCtrl> vItem);
    void OnSelectItemSlot1(Ref<JQ_SkillGroupCtrl> vItem);
    void OnSelectItemSlot2(Ref<JQ_SkillGroupCtrl> vItem);
    void OnSelectSTAT1();
    void OnSelectSTAT2();
    void OnSelectSTAT3();
    void OnEQUIP();
    void OnZiroLearning();
    // The odin confirmation box's answer: a skill id raises that skill's stat, 0 only
    // re-arms the stat-up buttons.
    void SendSkillUp(int iSkillID, int iStatIndex);

    const Ref<JQ_SkillGroupCtrl>& a_vCurrSKILLGROUP() const { return m_vCurrSKILLGROUP; }
    // The selected content of the selected group; none without one.
    JQ_SkillContent* SelectedContent();

protected:
    struct Traits {
        JQ_SkillGroup eFirstGroup;
        bool bGroupSelectsStat;
        bool bEquipToggles;
        bool bLinkedSlots;
        bool bZiroWhileCallRuns;
        bool bHideTabMark;
    };
    virtual const Traits& GetTraits() const = 0;
    // Draws the not-learned look; only the active tab has one.
    virtual void SetGrayLook(bool bLearned);
    // Starts the learn call for the selected skill; 0 gold, 1 odin.
    void StartLearn(std::uint8_t btUseCost);

private:
    void SelectSkillSlot(Ref<JQ_SkillGroupCtrl> vItem, int iIndex);
    void AfterSelect(Ref<JQ_SkillGroupCtrl> vItem, bool bSelectStat);
    void SelectStat(int iIndex);
    void UpdateSKILL();
    void UpdateDETAILINFO();
    Ref<engine::Label> GetDetailInfoPart(int iPart);
    // The skill at the row's current skill index in the selected group; none past it.
    Shared<JQ_CharSkillBase> CurrentSkill();
    // Runs a stat-up call and re-arms the buttons once it has ended: after a completion
    // they are on already, but an ignored retry box, a refused road or a reload
    // brings no answer of its own.
    engine::Routine StatUpRoutine(Shared<JQ_CharSkillBase> vSkill, std::uint8_t btStatIndex,
                                  std::uint8_t btCostType);

    Ref<JQ_SkillGroupCtrl> m_vCurrSKILLGROUP;
    bool m_IsLearning = false;
    Ref<engine::Localize> m_vDetailInfoBody;
    std::vector<Ref<engine::Label>> m_vDetailInfo;
    Ref<engine::Object> m_vEquipCompoent;
    Ref<engine::Sprite> m_vEquipState;
    Ref<JQ_SkillSlotItemCtrl> m_vSlotItemCtrl;
    std::vector<Ref<engine::Object>> m_vLearningComponents;
    Ref<engine::Object> m_vPerformanceUSE;
    Ref<engine::Object> m_vPerformanceNotUSE;
    Ref<engine::Localize> m_vButtonLocalize;
    Ref<engine::Object> m_vEquipCheck;
    Ref<engine::Object> m_vExplainLabel;
    Ref<engine::Object> m_vBeforeButton;
    std::vector<Ref<engine::TouchCollider>> m_vStatCollider;
    std::vector<Ref<engine::Object>> m_vLearnObject;
};
