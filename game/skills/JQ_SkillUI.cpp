#include "game/skills/JQ_SkillUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SkillUI)

void JQ_SkillUI::OnAPI_SKILL_UPDATE_FAILED()
{
    NotBuilt();
}

void JQ_SkillUI::HideMenu(bool bActive)
{
    NotBuilt();
}
