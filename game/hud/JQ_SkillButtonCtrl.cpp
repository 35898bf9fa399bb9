#include "game/hud/JQ_SkillButtonCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SkillButtonCtrl)

void JQ_SkillButtonCtrl::OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT)
{
    NotBuilt();
}

void JQ_SkillButtonCtrl::ResetSKILL(Shared<JQ_CharSkillBase> vSKILL)
{
    NotBuilt();
    m_bCheckTARGET = false;
}
