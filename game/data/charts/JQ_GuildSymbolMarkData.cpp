#include "game/data/charts/JQ_GuildSymbolMarkData.h"

#include "engine/core/Log.h"

const std::string& JQ_GuildSymbolMarkData::a_strMarkSpriteName() const
{
    NotBuilt();
    static const std::string kNone;
    return kNone;
}
