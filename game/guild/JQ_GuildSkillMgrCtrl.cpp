#include "game/guild/JQ_GuildSkillMgrCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GuildSkillMgrCtrl)

void JQ_GuildSkillMgrCtrl::ResetCTRL()
{
    NotBuilt();
}
