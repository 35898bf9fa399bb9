#pragma once

#include "game/foundation/JQ_Components.h"

// The war state popup of a territory.
class JQ_GuildWarStatePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildWarStatePopupCtrl, JQ_SimpleComp)
};
