#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One mark sprite of guild emblems; the row id is the number a guild's emblem stores.
class JQ_GuildSymbolMarkData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    const std::string& a_strMarkSpriteName() const { return m_strMarkSpriteName; }

private:
    std::string m_strMarkSpriteName;
};
