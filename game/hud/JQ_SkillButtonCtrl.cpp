/*
 * Mirrors one bound skill into the button's icon, lock and cooldown fields. ResetSKILL sets the
 * icon, the totals and the lock once at binding. OnUPDATE then copies the skill's current
 * cooldowns before it calls the base update, so the base part works with this frame's times.
 */
#include "game/hud/JQ_SkillButtonCtrl.h"

#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_SkillButtonCtrl)

void JQ_SkillButtonCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    if (m_vSkill) {
        if (m_bCheckTARGET) {
            ResetEnableIMG(vUNIT && vUNIT->HasTarget(vHostUI, m_vSkill));
        }
        m_fCoolTIME = m_vSkill->a_fReuseTime();
        m_fOverforceCoolTIME = m_vSkill->a_fOverforceCoolTime();
        a_bLockSlot(m_vSkill->a_UseTutorial());
    }
    JQ_JoyButtonCtrl::OnUPDATE(vHostUI, vUNIT);
}

void JQ_SkillButtonCtrl::ResetSKILL(Shared<JQ_CharSkillBase> vSKILL)
{
    m_bCheckTARGET = false;
    // Dropping the skill makes OnUPDATE skip its copying, so the zeroed times stay until the next
    // binding.
    if (!vSKILL) {
        GetObject()->SetActive(false);
        m_vSkill = nullptr;
        m_fTotalTIME = 0.0f;
        m_fCoolTIME = 0.0f;
        a_bLockSkilll(true);
        return;
    }
    if (auto vData = vSKILL->a_vCharSkillData()) {
        for (const auto& vImage : {m_vEnableIMG, m_vDisableIMG}) {
            if (vImage) {
                vImage->SetSpriteName(vData->a_strIconSprite());
            }
        }
    }
    m_fTotalTIME = vSKILL->GetReuseTime();
    // Binding starts the skill ready to use, with an empty overforce charge.
    m_fCoolTIME = vSKILL->ResetCoolTime();
    vSKILL->ResetOverforceCoolTime();
    m_fOverforceTotalTIME = vSKILL->GetOverforceChargingTime();
    ResetEnableIMG(true);
    a_bLockSkilll(false);
    GetObject()->SetActive(true);
    // Moved last because vSKILL is empty afterwards, and the lines above still read from it.
    m_vSkill = std::move(vSKILL);
}
