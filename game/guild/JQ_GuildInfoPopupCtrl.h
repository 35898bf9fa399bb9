#pragma once

#include "game/foundation/JQ_Components.h"

// The information popup of a guild.
class JQ_GuildInfoPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildInfoPopupCtrl, JQ_SimpleComp)
};
