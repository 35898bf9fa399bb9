#pragma once

#include "game/foundation/JQ_Components.h"

// The information popup of a plunder team.
class JQ_GuildTeamInfoPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTeamInfoPopupCtrl, JQ_SimpleComp)
};
