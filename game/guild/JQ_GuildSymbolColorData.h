#pragma once

#include <glm/vec4.hpp>

#include "game/data/charts/JQ_ChartData.h"

// One colour of guild symbols, shared by the mark and the frame colour lists.
class JQ_GuildSymbolColorData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // 8 bits a channel: red, green, blue, alpha.
    glm::u8vec4 a_vColor() const { return m_vColor; }

private:
    glm::u8vec4 m_vColor{0, 0, 0, 255};
};
