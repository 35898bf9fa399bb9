#include "game/net/JQ_UIBaseMMO.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_UIBaseMMO, METHOD(ResetGuildInfo))

Ref<JQ_JoystickCtrl> JQ_UIBaseMMO::a_vJoystickCtrl() const
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_CharacterCtrl> JQ_UIBaseMMO::a_vMainChar() const
{
    NotBuilt();
    return nullptr;
}

void JQ_UIBaseMMO::MoveMAIN(Ref<JQ_AnimatableUnit> vGOAL)
{
    NotBuilt();
}

void JQ_UIBaseMMO::ResetGuildInfo()
{
    NotBuilt();
}
