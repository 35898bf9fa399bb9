#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One frame sprite of guild emblems; the row id is the number a guild's emblem stores.
class JQ_GuildSymbolFrameData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    const std::string& a_strFrameSpriteName() const { return m_strFrameSpriteName; }

private:
    std::string m_strFrameSpriteName;
};
