#include "game/social/JQ_ChampionSculptureCtrl.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChampionSculptureCtrl)

void JQ_ChampionSculptureCtrl::ParseHeader(const engine::Json& vDATA)
{
    NotBuilt();
}

bool JQ_ChampionSculptureCtrl::ParseRemain(const engine::Json& vDATA)
{
    NotBuilt();
    return false;
}
