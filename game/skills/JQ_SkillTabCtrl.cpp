/*
 * Forwards the skill screen's calls to the tab's content and switches the tab's own looks. Each
 * call locks the content reference anew and leaves the content out when the lock fails. Mark
 * updates and failure notices reach enabled content alone, while the three completion notices are
 * passed on whatever the enabled state.
 */
#include "game/skills/JQ_SkillTabCtrl.h"

#include "engine/scene/Callback.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_SkillComponentBase.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(JQ_SkillTabCtrl, FIELD(m_vMsgDelegate), FIELD(m_eMsgType), FIELD(m_vCanLearning),
                FIELD(m_vInActive), FIELD(m_vActive), FIELD(m_vTabComponent))

void JQ_SkillTabCtrl::InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu)
{
    if (auto vContent = m_vTabComponent.TryLock()) {
        vContent->InitSkillData(std::move(vTopmenu));
    }
}

void JQ_SkillTabCtrl::ResetComponent()
{
    auto vContent = m_vTabComponent.TryLock();
    if (!vContent) {
        return;
    }
    vContent->ResetComponent();
    // Runs after the refill, so the callback meets the new content; a tab without content returns
    // above and runs no callback.
    ExecDelegate(m_vMsgDelegate);
}

void JQ_SkillTabCtrl::a_TabActive(bool bActive)
{
    SetActive(m_vInActive, !bActive);
    SetActive(m_vActive, bActive);
    if (auto vContent = m_vTabComponent.TryLock()) {
        vContent->Enable(bActive);
    }
}

void JQ_SkillTabCtrl::UpdateTotalLearning()
{
    auto vContent = m_vTabComponent.TryLock();
    // A disabled tab's mark is left as it was.
    if (vContent && vContent->a_IsEnable()) {
        vContent->UpdateTotalLearning(m_vCanLearning);
    }
}

void JQ_SkillTabCtrl::OnAPI_SKILL_UPDATE_FAILED()
{
    auto vContent = m_vTabComponent.TryLock();
    if (vContent && vContent->a_IsEnable()) {
        vContent->OnAPI_SKILL_UPDATE_FAILED();
    }
}

void JQ_SkillTabCtrl::OnAPI_SKILL_EQUIP_COMPLETE()
{
    if (auto vContent = m_vTabComponent.TryLock()) {
        vContent->OnAPI_SKILL_EQUIP_COMPLETE();
    }
}

void JQ_SkillTabCtrl::OnAPI_SKILL_LEARN_COMPLETE()
{
    if (auto vContent = m_vTabComponent.TryLock()) {
        vContent->OnAPI_SKILL_LEARN_COMPLETE();
    }
}

void JQ_SkillTabCtrl::OnAPI_SKILL_STATUP_COMPLETE()
{
    if (auto vContent = m_vTabComponent.TryLock()) {
        vContent->OnAPI_SKILL_STATUP_COMPOLETE();
    }
}

void JQ_SkillTabCtrl::a_vMsgDelegate(const std::vector<Shared<engine::Callback>>& vDelegates)
{
    // The array is ordered by JQ_SkillMsgType: a PassiveSkillMsg tab takes entry 2.
    m_vMsgDelegate = At(vDelegates, m_eMsgType);
}
