#pragma once

#include "game/foundation/JQ_Components.h"

// The guild skill panel of a guild view.
class JQ_GuildSkillMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildSkillMgrCtrl, JQ_SimpleComp)
public:
    // Shows the guild's skill levels again.
    void ResetCTRL();
};
