#include "game/hub/JQ_CharacterUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_CharacterUI)

void JQ_CharacterUI::OnEnterCHAR()
{
    NotBuilt();
}

void JQ_CharacterUI::OnExitCHAR(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    NotBuilt();
}
