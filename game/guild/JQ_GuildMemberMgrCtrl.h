#pragma once

#include "game/foundation/JQ_Components.h"

// The member panel of a guild view.
class JQ_GuildMemberMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildMemberMgrCtrl, JQ_SimpleComp)
};
