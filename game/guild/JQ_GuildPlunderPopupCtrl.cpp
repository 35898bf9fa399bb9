#include "game/guild/JQ_GuildPlunderPopupCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GuildPlunderPopupCtrl)

void JQ_GuildPlunderPopupCtrl::Activate()
{
    NotBuilt();
}
