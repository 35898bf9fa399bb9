#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_CanLearningMarkCtrl.h"
#include "game/skills/JQ_SkillMsgType.h"

namespace engine {
class Callback;
} // namespace engine
class JQ_SkillComponentBase;
class JQ_TopMenuCtrl;

// One tab of the skill screen: its button's looks and can-learn mark, and its content.
class JQ_SkillTabCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SkillTabCtrl, JQ_SimpleComp)
public:
    void InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu);
    // Refills the content, then runs the tab's message callback.
    void ResetComponent();
    void a_TabActive(bool bActive);
    void UpdateTotalLearning();
    void OnAPI_SKILL_UPDATE_FAILED();
    void OnAPI_SKILL_EQUIP_COMPLETE();
    void OnAPI_SKILL_LEARN_COMPLETE();
    void OnAPI_SKILL_STATUP_COMPLETE();
    // Takes the entry of the array that belongs to this tab.
    void a_vMsgDelegate(const std::vector<Shared<engine::Callback>>& vDelegates);

    const Ref<JQ_SkillComponentBase>& a_vTabComponent() const { return m_vTabComponent; }
    JQ_SkillMsgType a_eMsgType() const { return m_eMsgType; }

private:
    Shared<engine::Callback> m_vMsgDelegate;
    JQ_SkillMsgType m_eMsgType = JQ_SkillMsgType::Count;
    JQ_CanLearningMarkCtrl m_vCanLearning;
    Ref<engine::Object> m_vInActive;
    Ref<engine::Object> m_vActive;
    Ref<JQ_SkillComponentBase> m_vTabComponent;
};
