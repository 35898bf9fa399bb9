#include "game/units/JQ_AnimatableUnit.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_AnimatableUnit)

void JQ_AnimatableUnit::RunTO(Ref<JQ_AnimatableUnit> vGOAL)
{
    NotBuilt();
}

bool JQ_AnimatableUnit::CanControl()
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::ResetNetstick(Shared<JQ_Netstick> vNetstick)
{
    NotBuilt();
}

Shared<JQ_Netstick> JQ_AnimatableUnit::a_vNetstick() const
{
    NotBuilt();
    return nullptr;
}

void JQ_AnimatableUnit::OnCC_JOYCMD(Ref<JQ_UIBaseMMO> vHostUI, Shared<CC_JOYCMD> vMSG)
{
    NotBuilt();
}

bool JQ_AnimatableUnit::a_bIsAutoUNIT() const
{
    NotBuilt();
    return false;
}

void JQ_AnimatableUnit::a_bIsAutoUNIT(bool bIsAutoUNIT)
{
    NotBuilt();
}

void JQ_AnimatableUnit::ResetAnimation(int iAnimState, int iBlend)
{
    NotBuilt();
}

Ref<JQ_CutsceneCtrl> JQ_AnimatableUnit::a_vCutsceneCtrl() const
{
    NotBuilt();
    return nullptr;
}
