#pragma once

#include "game/hud/JQ_JoyButtonCtrl.h"

// An action button bound to one of the character's skill slots.
class JQ_SkillButtonCtrl : public JQ_JoyButtonCtrl {
    ENGINE_CLASS(JQ_SkillButtonCtrl, JQ_JoyButtonCtrl)
public:
    void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT) override;
    // Binds a skill, ready to use with an empty overforce charge; none hides the button.
    void ResetSKILL(Shared<JQ_CharSkillBase> vSKILL) override;

    const Shared<JQ_CharSkillBase>& a_vSkill() const { return m_vSkill; }

private:
    Shared<JQ_CharSkillBase> m_vSkill;
    bool m_bCheckTARGET = false;
};
