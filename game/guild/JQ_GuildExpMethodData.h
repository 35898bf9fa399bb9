#pragma once

#include "game/data/charts/JQ_ChartData.h"

// The honor one act of a method gains a guild; the row id is the JQ_GuildMethodType.
class JQ_GuildExpMethodData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iGuildExp() const { return m_iGuildExp; }

private:
    int m_iGuildExp = 0;
};
