#pragma once

#include <glm/vec4.hpp>

#include "game/data/charts/JQ_ChartData.h"

// One colour of guild symbols.
class JQ_GuildSymbolColorData : public JQ_ChartData {
public:
    // A colour of 8 bits a channel.
    glm::u8vec4 a_vColor() const;
};
