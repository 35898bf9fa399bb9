#include "game/guild/JQ_GuildSymbolColorData.h"

#include "engine/core/Log.h"

glm::u8vec4 JQ_GuildSymbolColorData::a_vColor() const
{
    NotBuilt();
    return glm::u8vec4(255);
}
