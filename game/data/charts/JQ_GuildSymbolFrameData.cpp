#include "game/data/charts/JQ_GuildSymbolFrameData.h"

#include "engine/core/Log.h"

const std::string& JQ_GuildSymbolFrameData::a_strFrameSpriteName() const
{
    NotBuilt();
    static const std::string kNone;
    return kNone;
}
